#pragma once
// The command line of the desktop program, read before any window exists so
// that --help, --version and a refusal need no display.
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <string>

namespace qalamora {

struct StartRequest {
  enum class Action { Start, Help, Version, Refuse };
  Action action = Action::Start;
  std::string root;    // the program folder, without a trailing separator
  QString verse;       // as typed, already checked; empty: the saved verse
  QString screenshot;  // the run script's picture of the start-up verse
  QString message;     // why the arguments were refused
};

class CommandLine {
 public:
  CommandLine();

  // `arguments` starts with the program's name; `defaultRoot` is the folder
  // used without --root.
  StartRequest Parse(const QStringList& arguments, const std::string& defaultRoot);
  // Needs an application object, which gives the program's name.
  QString HelpText() const { return parser_.helpText(); }

 private:
  QCommandLineParser parser_;
  QCommandLineOption root_;
  QCommandLineOption screenshot_;
};

// Exit status of a refused command line.
inline constexpr int kBadArguments = 2;

}  // namespace qalamora
