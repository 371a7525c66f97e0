// qalamora: the desktop program. Its program folder is the folder that holds
// the executable, or the shipped folder of an installed program (--root
// chooses another). One window per reader and program folder.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "command_line.h"
#include "screenshot.h"
#include "single_instance.h"
#include "storage/program_folder.h"
#include "storage/program_root.h"
#include "storage/software_info.h"
#include "ui/main_window/frm_quran.h"
#include "ui/main_window/quran_tab.h"
#include "ui/widgets/event_yield.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/qt_prompter.h"
#include "ui/widgets/view_factory.h"
#include "view/qt/web_engine_start.h"
#include "view/qt/web_html_view.h"

namespace {

QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// Help, version or a refusal: printed without a window, so without a display.
int Answer(int argc, char** argv, const qalamora::CommandLine& commandLine,
           const qalamora::StartRequest& request) {
  const QCoreApplication core(argc, argv);
  switch (request.action) {
    case qalamora::StartRequest::Action::Help:
      std::fputs(qPrintable(commandLine.HelpText()), stdout);
      return 0;
    case qalamora::StartRequest::Action::Version:
      std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                  qPrintable(QCoreApplication::applicationVersion()));
      return 0;
    default:
      std::fprintf(stderr, "qalamora: %s\nTry 'qalamora --help' for more information.\n",
                   qPrintable(request.message));
      return qalamora::kBadArguments;
  }
}

void BringToFront(qalamora::frmQuran& window, const QString& verseReference) {
  if (window.isMinimized()) window.showNormal();
  window.raise();
  window.activateWindow();
  if (!verseReference.isEmpty()) window.QuickRecall(qalamora::ToProgramTextMarked(verseReference));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("Qalamora"));
  QCoreApplication::setApplicationVersion(
      QString::fromStdString(qalamora::GetSoftwareInfo("version")));
  qalamora::CommandLine commandLine;
  const qalamora::StartRequest request = commandLine.Parse(
      ArgumentsOf(argc, argv), qalamora::FindProgramRoot(qalamora::ExecutableFolder(argv[0])));
  if (request.action != qalamora::StartRequest::Action::Start)
    return Answer(argc, argv, commandLine, request);

  qalamora::PrepareWebEngine();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // Qt reads no options of its own here: every argument has been checked above.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(QALAMORA_APP_ID));
  // Found in the icon theme once installed; a build tree has none and keeps the default.
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(QALAMORA_APP_ID)));
  qalamora::InstallEventYield();

  // The picture of the run script is a window of its own, whatever else runs.
  const bool oneWindow = request.screenshot.isEmpty();
  qalamora::SingleInstance instance(qalamora::SingleInstance::ServerName(request.root));
  if (oneWindow && instance.HandOver(request.verse)) return 0;
  if (oneWindow && !instance.Listen() && instance.HandOver(request.verse)) return 0;

  const qalamora::ProgramFolder folder(request.root);
  qalamora::QtPrompter prompter;
  qalamora::frmQuran window(folder, prompter, qalamora::WebViewFactory(folder));
  QObject::connect(&instance, &qalamora::SingleInstance::requested, &window,
                   [&window](const QString& reference) { BringToFront(window, reference); });
  window.Start();
  if (!request.verse.isEmpty()) window.QuickRecall(qalamora::ToProgramTextMarked(request.verse));
  if (!request.screenshot.isEmpty())
    qalamora::ScreenshotWhenShown(window,
                                  dynamic_cast<qalamora::WebHtmlView*>(window.quran->verseView()),
                                  request.screenshot);
  window.show();
  return QApplication::exec();
}
