#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "cli_commands.h"

namespace {

// The program folder is the folder that holds the executable.
std::string OwnFolder(const char* argv0) {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return self.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string root = OwnFolder(argv[0]);
  if (args.size() >= 2 && args[0] == "--root") {
    root = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  return qalamora::cli::Run(root, args, std::cout, std::cerr);
}
