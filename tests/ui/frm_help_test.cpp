// The help window's contents tree and pages, and the web link.
#include "ui/dialogs/frm_help.h"

#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "support/fake_html_view.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "support/ui_test_main.h"
#include "ui/widgets/web_link.h"

using namespace qalamora;
using test::FakeHtmlView;

namespace {

// A program folder with a contents file given by the test, a start page holding a relative image
// path, and a second page; views supplies fake HTML views that record the files they load.
struct HelpFolder {
  explicit HelpFolder(const std::string& contents) {
    dir.write("/help/root.ini", contents);
    dir.write("/help/index.htm", "start <img src='images/a.png'>");
    dir.write("/help/two.htm", "page two");
  }
  test::TempFolder dir;
  // Declared after dir, so dir.root() is ready when folder is built; members initialize in
  // declaration order.
  ProgramFolder folder{dir.root()};
  test::FakeViews views;
};

// The window writes the page it shows to temp/help.htm, so reading that file tells what was shown.
std::string Shown(const HelpFolder& help) { return help.dir.read("/temp/help.htm"); }

}  // namespace

class FrmHelpTest : public QObject {
  Q_OBJECT

 private slots:
  void contentsTreeFromTheContentsFile() {
    // Four sections become four chapters, and each numbered key of title and file under a section
    // becomes a child page; section Two has no pages.
    HelpFolder help(
        "[One]\r\n1=Welcome,index.htm\r\n2=Two,two.htm\r\n[Two]\r\n[Three]\r\n"
        "1=Again,index.htm\r\n[Four]\r\n1=Late,two.htm\r\n");
    frmHelp window(help.folder, help.views.factory());
    QTreeWidget* tree = window.TreeView1;
    QCOMPARE(tree->topLevelItemCount(), 4);
    const QStringList titles = {"One", "Two", "Three", "Four"};
    for (int i = 0; i < 4; ++i) {
      QTreeWidgetItem* chapter = tree->topLevelItem(i);
      QCOMPARE(chapter->text(0), titles[i]);
      QVERIFY(chapter->font(0).bold());
      // A chapter's data is "root_" plus its 1-based position; a page's data is its file name.
      QCOMPARE(chapter->data(0, Qt::UserRole).toString(), QString("root_%1").arg(i + 1));
      QCOMPARE(chapter->isExpanded(), i < 3);  // chapters 4 and later start collapsed
    }
    QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->child(1)->text(0), QString("Two"));
    QCOMPARE(tree->topLevelItem(0)->child(1)->data(0, Qt::UserRole).toString(), QString("two.htm"));
    QVERIFY(!tree->topLevelItem(0)->child(1)->font(0).bold());

    // Opening shows the start page, its images pointing into the help folder.
    auto* view = static_cast<FakeHtmlView*>(window.WebBrowser1);
    // Opening loads exactly one file, the temp copy, whose relative image path is rewritten to an
    // absolute path under the help folder.
    QCOMPARE(view->files, std::vector<std::string>{help.dir.root() + "/temp/help.htm"});
    QCOMPARE(Shown(help), "start <img src='" + help.dir.root() + "/help/images/a.png'>");

    // A chapter changes nothing; a page is shown.
    window.NodeChosen(tree->topLevelItem(1));
    QCOMPARE(view->files.size(), size_t(1));
    window.NodeChosen(tree->topLevelItem(3)->child(0));
    QCOMPARE(view->files.size(), size_t(2));
    QCOMPARE(Shown(help), std::string("page two"));
  }

  void noChaptersStillShowsTheStartPage() {
    // Only a comment line gives no chapters, yet the start page is still loaded once.
    HelpFolder help("; nothing yet\r\n");
    frmHelp window(help.folder, help.views.factory());
    QCOMPARE(window.TreeView1->topLevelItemCount(), 0);
    QCOMPARE(static_cast<FakeHtmlView*>(window.WebBrowser1)->files.size(), size_t(1));
    QVERIFY(Shown(help).starts_with("start"));
  }

  void webLinkWithoutXdgOpenSaysSo() {
    QTemporaryDir empty;
    // PATH points at an empty folder so xdg-open cannot be found; it is restored before the
    // checks, so a failed check leaves PATH as it was.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", empty.path().toLocal8Bit());
    test::ScriptedPrompter prompter;
    const bool opened = OpenWebAddress(prompter, "https://example.org/");
    qputenv("PATH", path);
    QVERIFY(!opened);
    // One prompt, with the exclamation icon, naming both the missing tool and the address.
    QCOMPARE(prompter.shown.size(), size_t(1));
    QVERIFY(prompter.shown[0].text.contains("xdg-open"));
    QVERIFY(prompter.shown[0].text.contains("https://example.org/"));
    QCOMPARE(prompter.shown[0].icon, PromptIcon::Exclamation);
  }

  void webLinkHandsTheAddressToXdgOpen() {
    QTemporaryDir bin;
    const QString record = bin.filePath("opened.txt");
    // A shell script named xdg-open that writes its first argument to opened.txt.
    QFile script(bin.filePath("xdg-open"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\necho \"$1\" > '" + record + "'\n").toLocal8Bit());
    script.close();
    // The owner must have execute permission for the script to run when found on PATH.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit());
    test::ScriptedPrompter prompter;
    // The address with ? and & must reach the script as one argument, unchanged.
    const bool opened = OpenWebAddress(prompter, "https://example.org/?a=1&b=2");
    qputenv("PATH", path);
    QVERIFY(opened);
    QVERIFY(prompter.shown.empty());
    const auto written = [&record] {
      QFile file(record);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // QTRY because the launched process may write its file after OpenWebAddress returns.
    QTRY_COMPARE(written(), QByteArray("https://example.org/?a=1&b=2\n"));
  }
};

QALAMORA_UI_TEST_MAIN(FrmHelpTest)
#include "frm_help_test.moc"
