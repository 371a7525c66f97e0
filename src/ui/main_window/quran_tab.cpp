/*
 * Builds the Quran part of the main window. The surah and juz trees and go-to controls go on the
 * Quran tab, the history list on the history tab, and the verse frame, navigation label and six
 * buttons straight on the client. ConnectCommands ties the trees, history, recall link and verse
 * view's links to QuranTab's handlers. The reading position lives in session_, which
 * ShowRememberedVerse starts from the program folder. That step selects the verse in the trees, so
 * FillNavigators comes first.
 */
#include "ui/main_window/quran_tab.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "quran/captions.h"
#include "quran/verse_nodes.h"
#include "ui/widgets/cut_text_tip.h"
#include "ui/widgets/fitted_label.h"
#include "ui/widgets/named.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/tab_frame.h"
#include "ui/widgets/verse_box.h"
#include "ui/widgets/verse_tree.h"
#include "verse_view/show_verse.h"

namespace qalamora {
// The client widget is the QObject parent; tabs_ is used for placing and showing controls.
QuranTab::QuranTab(const ProgramFolder& folder, Prompter& prompter, const HtmlViewFactory& views,
                   QWidget* client, TabFrame* tabs, int quranTab, int historyTab)
    : QObject(client), folder_(folder), prompter_(prompter), tabs_(tabs) {
  BuildControls(views, client, quranTab, historyTab);
  ConnectCommands();
}

void QuranTab::BuildControls(const HtmlViewFactory& views, QWidget* client, int quranTab,
                             int historyTab) {
  TreeView1 = Named(new VerseTree, "TreeView1");
  TreeView5 = Named(new VerseTree, "TreeView5");
  Label5 = Named(new QLabel(QStringLiteral("<a href='recall'>Verse Pointer</a>")), "Label5");
  Label5->setToolTip(QStringLiteral("Quick Verse Recall"));
  Label2 = Named(new QLabel(QStringLiteral("Surah")), "Label2");
  Combo1 = Named(new QComboBox, "Combo1");
  Label3 = Named(new QLabel(QStringLiteral("Verse")), "Label3");
  Text1 = Named(new VerseBox, "Text1");
  Command1 = Named(new QPushButton(QStringLiteral("&Go")), "Command1");
  for (QWidget* control : std::initializer_list<QWidget*>{TreeView1, TreeView5, Label5, Label2,
                                                          Combo1, Label3, Text1, Command1})
    tabs_->place(control, quranTab);
  // Both trees share the Quran tab, and the juz tree starts hidden so the surah tree is what the
  // reader sees.
  tabs_->setControlShown(TreeView5, false);
  List2 = Named(new QListWidget, "List2");
  ShowCutTextOnHover(List2);
  tabs_->place(List2, historyTab);

  // The verse frame is a child of the client, not of a tab, so it stays in view whichever tab is
  // chosen.
  Frame2 = Named(new QGroupBox(client), "Frame2");
  // The factory returns both the widget to place and the view to drive; verseView_ keeps the view
  // for every later page.
  const ViewParts verse = views(Frame2);
  WebBrowser1 = Named(verse.widget, "WebBrowser1");
  verseView_ = verse.view;
  // A right-click then emits customContextMenuRequested instead of opening the default menu.
  WebBrowser1->setContextMenuPolicy(Qt::CustomContextMenu);

  Label1 = Named(new FittedLabel(client), "Label1");
  Command2 = Named(new QPushButton(QStringLiteral("<< Surah"), client), "Command2");
  Command3 = Named(new QPushButton(QStringLiteral("< Verse"), client), "Command3");
  Command4 = Named(new QPushButton(QStringLiteral("Verse >"), client), "Command4");
  Command5 = Named(new QPushButton(QStringLiteral("Surah >>"), client), "Command5");
  // Previous / next verse, copy and print act on what the frame shows: the
  // main window wires them.
  Command6 = Named(new QPushButton(QStringLiteral("&Copy"), client), "Command6");
  Command7 = Named(new QPushButton(QStringLiteral("&Print"), client), "Command7");
  Command2->setToolTip(QStringLiteral("Previous surah"));
  Command3->setToolTip(QStringLiteral("Previous verse"));
  Command4->setToolTip(QStringLiteral("Next verse"));
  Command5->setToolTip(QStringLiteral("Next surah"));
}

void QuranTab::ConnectCommands() {
  connect(Command1, &QPushButton::clicked, this, &QuranTab::Go);
  connect(Text1, &QLineEdit::returnPressed, this, &QuranTab::Go);
  connect(Label5, &QLabel::linkActivated, this, &QuranTab::AskQuickRecall);
  connect(Command2, &QPushButton::clicked, this, &QuranTab::PreviousSurah);
  connect(Command5, &QPushButton::clicked, this, &QuranTab::NextSurah);
  // Each connection captures its own tree, so the handler knows whether the surah or the juz tree
  // was used.
  for (VerseTree* tree : {TreeView1, TreeView5}) {
    connect(tree, &QTreeWidget::itemClicked, this,
            [this, tree](QTreeWidgetItem* item) { TreeNodeClicked(tree, item); });
    connect(tree, &VerseTree::chosenByKeyboard, this,
            [this, tree](QTreeWidgetItem* item) { TreeNodeClicked(tree, item); });
  }
  connect(List2, &QListWidget::itemDoubleClicked, this, &QuranTab::HistoryDoubleClicked);
  // A URL containing '?' is a verse link: navigation is cancelled and VerseLinkClicked handles it.
  // Any other URL loads as usual.
  verseView_->BeforeNavigate = [this](const std::string& url, bool& cancel) {
    if (url.find('?') == std::string::npos) return;
    cancel = true;
    VerseLinkClicked(url);
  };
}

void QuranTab::FillNavigators() {
  TreeView1->Fill(createQuranDir());
  TreeView5->Fill(CreateJuzNode(folder_));
}

void QuranTab::ShowRememberedVerse() {
  // The session is replaced from storage, and the shown verse adds one history entry.
  session_ = StartQuranSession(folder_);
  const ShownVerse shown = CallVerseAuto(folder_, session_, *verseView_);
  Frame2->setTitle(ToQString(shown.frameCaption));
  List2->addItem(ToQString(shown.historyEntry));
  SelectInTrees(session_.currentKey);
  ShowNavigationPath();
  ControlVerseButton();
  SetWindowCaption(MainWindowCaption(shown.frameCaption));
}

void QuranTab::FillSurahList() {
  // Each entry keeps its data alongside the text; the first surah is selected.
  for (const ComboItem& item : CreateSurahCombo()) Combo1->addItem(ToQString(item.text), item.data);
  Combo1->setCurrentIndex(0);
}

// Focuses whichever tree ActiveTree returns, the surah or the juz one.
void QuranTab::FocusNavigator() { ActiveTree()->setFocus(); }

void QuranTab::SetWindowCaption(const std::string& caption) {
  Frame2->window()->setWindowTitle(ToQString(caption));
}

}  // namespace qalamora
