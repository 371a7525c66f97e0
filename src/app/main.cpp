// qalamora: the desktop program. Its program folder is the folder that holds
// the executable.
#include <QApplication>

#include "screenshot.h"
#include "storage/program_folder.h"
#include "ui/main_window/frm_quran.h"
#include "ui/main_window/quran_tab.h"
#include "ui/widgets/event_yield.h"
#include "ui/widgets/qt_prompter.h"
#include "ui/widgets/view_factory.h"
#include "view/qt/web_engine_start.h"
#include "view/qt/web_html_view.h"

int main(int argc, char** argv) {
  qalamora::PrepareWebEngine();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Qalamora"));
  qalamora::InstallEventYield();

  const qalamora::ProgramFolder folder(qalamora::ExecutableFolder(argv[0]));
  qalamora::QtPrompter prompter;
  qalamora::frmQuran window(folder, prompter, qalamora::WebViewFactory(folder));
  window.Start();
  // "--screenshot FILE": the run script's picture of the start-up verse.
  const QStringList args = QApplication::arguments();
  if (const qsizetype at = args.indexOf(QStringLiteral("--screenshot"));
      at > 0 && at + 1 < args.size())
    qalamora::ScreenshotWhenShown(
        window, dynamic_cast<qalamora::WebHtmlView*>(window.quran->verseView()), args[at + 1]);
  window.show();
  return QApplication::exec();
}
