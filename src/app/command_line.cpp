/*
 * Builds the option set once in the constructor and turns one argument list into a StartRequest,
 * so the caller knows whether to start, print help or the version, or refuse before any window is
 * made. Parse checks in a fixed order: parser errors, then help and version, then the --root
 * folder, the number of positional verses, and whether QuickRecall accepts the one verse. The
 * first failure becomes a Refuse request that carries its message.
 */
#include "command_line.h"

#include <QDir>
#include <QFileInfo>

#include "quran/verse_recall.h"
#include "ui/widgets/program_text.h"

namespace qalamora {
namespace {

// Every refusal goes through here, so the Refuse action and its message are always set together.
StartRequest Refused(const QString& message) {
  StartRequest request;
  request.action = StartRequest::Action::Refuse;
  request.message = message;
  return request;
}

}  // namespace

CommandLine::CommandLine()
    : root_(QStringLiteral("root"),
            QStringLiteral("Use the program folder DIR (data, help, pictures) instead of the "
                           "installed one."),
            QStringLiteral("DIR")),
      screenshot_(QStringLiteral("screenshot"),
                  QStringLiteral("Save a picture of the window showing the start-up verse to "
                                 "FILE, print its path and end."),
                  QStringLiteral("FILE")) {
  parser_.setApplicationDescription(
      QStringLiteral("Qalamora: a study reader for the Quran and the books of hadith.\n"
                     "Started while its window is open, it brings that window to the front."));
  // Not addHelpOption(): its --help-all lists Qt's own options, which this
  // program does not take.
  parser_.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                       QStringLiteral("Displays this help.")));
  parser_.addVersionOption();
  parser_.addOption(root_);
  // Hidden from the --help text because only the run script uses it; it is still parsed like any
  // other option.
  screenshot_.setFlags(QCommandLineOption::HiddenFromHelp);
  parser_.addOption(screenshot_);
  parser_.addPositionalArgument(
      QStringLiteral("verse"),
      QStringLiteral("The verse to open, verse first: 255:2 or 18:yaasin."),
      QStringLiteral("[verse]"));
}

StartRequest CommandLine::Parse(const QStringList& arguments, const std::string& defaultRoot) {
  if (!parser_.parse(arguments)) return Refused(parser_.errorText());
  StartRequest request;
  if (parser_.isSet(QStringLiteral("help"))) request.action = StartRequest::Action::Help;
  // Version is tested after help, so when both are given the version is printed.
  if (parser_.isSet(QStringLiteral("version"))) request.action = StartRequest::Action::Version;
  if (request.action != StartRequest::Action::Start) return request;

  request.root = defaultRoot;
  if (parser_.isSet(root_)) {
    const QString dir = parser_.value(root_);
    // A --root that does not exist or is not a folder is refused here. An accepted one is stored
    // as an absolute path.
    if (!QFileInfo(dir).isDir()) return Refused(QStringLiteral("No such folder: %1").arg(dir));
    request.root = QDir(dir).absolutePath().toStdString();
  }
  const QStringList positional = parser_.positionalArguments();
  if (positional.size() > 1)
    return Refused(QStringLiteral("One verse at most, not %1: %2")
                       .arg(positional.size())
                       .arg(positional.join(QLatin1Char(' '))));
  if (positional.size() == 1) {
    request.verse = positional.front();
    // The verse is only checked here, and request.verse keeps the text as typed. The window runs
    // QuickRecall on it again after it starts.
    const VerseTarget target = QuickRecall(ToProgramTextMarked(request.verse));
    if (!target.accepted())
      return Refused(QStringLiteral("Not a verse: %1 (%2)")
                         .arg(positional.front(), ToQString(target.notice->text)));
  }
  request.screenshot = parser_.value(screenshot_);
  return request;
}

}  // namespace qalamora
