#pragma once
// A program folder of its own for each test, in a fresh temporary directory,
// with a helper that writes INI files from a table.
#include <string>
#include <utility>
#include <vector>

namespace qalamora::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& root() const { return root_; }
  // Absolute file-system path of a relative program path ("\data\x.ini").
  std::string fs(const std::string& relative) const;

  // Writes raw bytes, creating folders as needed.
  void write(const std::string& relative, const std::string& bytes) const;
  std::string read(const std::string& relative) const;
  bool exists(const std::string& relative) const;

  using Keys = std::vector<std::pair<std::string, std::string>>;
  using Sections = std::vector<std::pair<std::string, Keys>>;
  // An INI file with CRLF line endings, sections and keys in the given order.
  void writeIni(const std::string& relative, const Sections& sections) const;

 private:
  std::string root_;
};

}  // namespace qalamora::test
