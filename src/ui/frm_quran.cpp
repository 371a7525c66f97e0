/*
 * Builds the main window and runs its start-up. The constructor creates and wires the widgets,
 * menus, toolbar and pop-ups; before that it reads the screen's logical DPI, because control
 * geometry is given in design-time twips. Start must be called once afterwards. It sets the
 * application font, fills both verse trees and restores the saved session and its verse. Only then
 * does it register the anchored layout, fill the surah list and size the window. The verse view
 * comes from the HtmlViewFactory, which yields both the widget placed in the verse frame and the
 * HtmlView that verses are written into.
 */
#include "ui/frm_quran.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>

#include "quran/captions.h"
#include "quran/show_verse.h"
#include "quran/verse_nodes.h"
#include "storage/software_info.h"
#include "ui/program_text.h"
#include "ui/quran_layout.h"
#include "ui/tab_frame.h"
#include "ui/twips.h"
#include "ui/verse_box.h"
#include "ui/verse_tree.h"
#include "view/qt/font_aliases.h"

namespace qalamora {
namespace {

template <typename W>
W* Named(W* widget, const char* name) {
  // Sets the object name from a Latin-1 literal and hands the widget back, so a control can be
  // created and named in one expression.
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Indexes follow the order of the addTab calls in BuildControls. TabChanged and ShowQuranTab use 0
// directly, so the Quran tab has to stay first.
enum Tab { kQuranTab = 0, kHadithTab = 1, kLookupTab = 2, kHistoryTab = 3 };

}  // namespace

frmQuran::frmQuran(const ProgramFolder& folder, Prompter& prompter, HtmlViewFactory views,
                   QWidget* parent)
    : QMainWindow(parent), folder_(folder), prompter_(prompter), views_(std::move(views)) {
  setObjectName(QStringLiteral("frmQuran"));
  setWindowTitle(ToQString(GetSoftwareInfo("softwarename")));
  // dpi_ keeps its default of 96 when there is no primary screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) dpi_ = screen->logicalDotsPerInch();
  // ConnectCommands dereferences the controls, actions and menus made by the four build steps, so
  // it has to run last.
  BuildControls();
  BuildMenus();
  BuildToolbar();
  BuildVersePopup();
  ConnectCommands();
}

void frmQuran::BuildControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);

  Frame1 = Named(new QGroupBox(client), "Frame1");
  SSTab1 = Named(new TabFrame(Frame1), "SSTab1");
  SSTab1->addTab(QStringLiteral("Quran"));
  SSTab1->addTab(QStringLiteral("&Hadith"));
  SSTab1->addTab(QStringLiteral("Lookup"));
  SSTab1->addTab(QStringLiteral("History"));
  // The hadith reader and the lookup come with their own modules.
  SSTab1->setTabEnabled(kHadithTab, false);
  SSTab1->setTabEnabled(kLookupTab, false);

  // The Quran tab's controls are created without a parent and reach the tab frame only through
  // place, by tab index.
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
    SSTab1->place(control, kQuranTab);
  // The juz tree starts hidden, which matches mnSurahDir starting checked in BuildMenus.
  SSTab1->setControlShown(TreeView5, false);
  List2 = Named(new QListWidget, "List2");
  SSTab1->place(List2, kHistoryTab);

  Frame2 = Named(new QGroupBox(client), "Frame2");
  // verseView_ is dereferenced by Start and by the commands without a null check, so the factory
  // has to return a view.
  const ViewParts verse = views_(Frame2);
  WebBrowser1 = Named(verse.widget, "WebBrowser1");
  verseView_ = verse.view;
  // With a custom menu policy the widget emits customContextMenuRequested, and ConnectCommands
  // answers it with mnVersePopup.
  WebBrowser1->setContextMenuPolicy(Qt::CustomContextMenu);

  Label1 = Named(new QLabel(client), "Label1");
  Command2 = Named(new QPushButton(QStringLiteral("<< Surah"), client), "Command2");
  Command3 = Named(new QPushButton(QStringLiteral("< Verse"), client), "Command3");
  Command4 = Named(new QPushButton(QStringLiteral("Verse >"), client), "Command4");
  Command5 = Named(new QPushButton(QStringLiteral("Surah >>"), client), "Command5");
  Command6 = Named(new QPushButton(QStringLiteral("&Copy"), client), "Command6");
  Command7 = Named(new QPushButton(QStringLiteral("&Print"), client), "Command7");
  Command2->setToolTip(QStringLiteral("Previous surah"));
  Command3->setToolTip(QStringLiteral("Previous verse"));
  Command4->setToolTip(QStringLiteral("Next verse"));
  Command5->setToolTip(QStringLiteral("Next surah"));
  ProgressBar1 = Named(new QProgressBar(client), "ProgressBar1");
  Label8 = Named(new QLabel(client), "Label8");
  // The progress bar and its label start hidden.
  ShowProgress(false);

  // Twips are 1/1440 inch, so at 96 DPI a design width of 1440 twips becomes 96 pixels.
  PlaceDesignGeometry(client, dpi_);
  client->resize(TwipsToPixels(kDesignClientWidth, dpi_), TwipsToPixels(kDesignClientHeight, dpi_));
}

void frmQuran::Start() {
  // 1. The window font, for the windows opened later too.
  QFont tahoma = QApplication::font();
  tahoma.setFamilies({WidgetFontFamily(QStringLiteral("Tahoma"))});
  QApplication::setFont(tahoma);
  // 2. The verse view was attached while the controls were made; 3. the navigators.
  TreeView1->Fill(createQuranDir());
  TreeView5->Fill(CreateJuzNode(folder_));
  // 4. What the last exit remembered.
  session_ = StartQuranSession(folder_);
  // 5. The saved verse.
  const ShownVerse shown = CallVerseAuto(folder_, session_, *verseView_);
  Frame2->setTitle(ToQString(shown.frameCaption));
  List2->addItem(ToQString(shown.historyEntry));
  SelectInTrees(session_.currentKey);
  ControlVerseButton();
  setWindowTitle(ToQString(MainWindowCaption(shown.frameCaption)));
  // Lets pending events run, so the verse and its captions are painted before the remaining steps.
  QCoreApplication::processEvents();
  // 6. The navigator the reader left.
  if (session_.juzMode) JuzDirectory();
  // 7. The anchored layout, from the design-time geometry.
  RegisterQuranAnchors(anchors_, centralWidget(), dpi_);
  // 8. The surah list and the first tab.
  for (const ComboItem& item : CreateSurahCombo()) Combo1->addItem(ToQString(item.text), item.data);
  // Index 0 is set explicitly so that Go has a surah even if the reader never touches the list.
  Combo1->setCurrentIndex(0);
  SSTab1->setCurrentIndex(kQuranTab);
  // The client area keeps its design size, and the menu bar and toolbar heights are added on top.
  // For this reason BuildToolbar has to have run before Start.
  resize(centralWidget()->size() +
         QSize(0, menuBar()->sizeHint().height() + Toolbar1->sizeHint().height()));
}

void frmQuran::ShowProgress(bool on) {
  ProgressBar1->setVisible(on);
  Label8->setVisible(on);
}

}  // namespace qalamora
