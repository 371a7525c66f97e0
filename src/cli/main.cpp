/*
 * Finds the program root from the executable's folder, lets a leading --root DIR override it, and
 * hands the remaining words to Run.
 */
#include <iostream>

#include "cli_commands.h"
#include "storage/program_folder.h"
#include "storage/program_root.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string root = qalamora::FindProgramRoot(qalamora::ExecutableFolder(argv[0]));
  if (args.size() >= 2 && args[0] == "--root") {
    root = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  return qalamora::cli::Run(root, args, std::cout, std::cerr);
}
