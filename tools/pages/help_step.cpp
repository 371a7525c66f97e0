// The help pages and their contents file, from tools/assets/help/.
#include <filesystem>

#include "common/content_steps.h"
#include "common/shipped_file.h"
#include "common/source_text.h"
#include "storage/atomic_file.h"

namespace qalamora::data {
namespace {
namespace fs = std::filesystem;

// Text files pass through ReadSourceText and all others are copied byte for byte. The choice rests
// on the extension alone and is case-sensitive, so ".HTM" is copied as binary.
bool IsText(const fs::path& file) {
  const std::string ext = file.extension().string();
  return ext == ".htm" || ext == ".html" || ext == ".ini" || ext == ".css";
}

// Any result except kFailed counts as written.
bool Ship(const DataContext& ctx, const std::string& target, const std::string& bytes) {
  if (WriteShippedFile(target, bytes) != ShippedWrite::kFailed) return true;
  ctx.err << "cannot write " << target << "\n";
  return false;
}

}  // namespace

// Mirrors every regular file below tools/assets/help at the same relative path below /help.
bool BuildHelpPages(const DataContext& ctx) {
  const fs::path source = fs::path(ctx.source) / "assets" / "help";
  std::error_code error;
  // Screenshots go here; the help pages refer to them as "images/...".
  fs::create_directories(ToFsPath(ctx.root + "/help/images"), error);
  // If the images folder cannot be made, the step stops before any file is copied.
  if (error) {
    ctx.err << "cannot create " << ctx.root << "/help/images\n";
    return false;
  }
  bool ok = true;
  // "&& ok" comes last so that every file is still tried after one fails. If the source folder
  // cannot be opened, the loop runs zero times and the error is caught below.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source, error)) {
    if (!entry.is_regular_file()) continue;
    // generic_string gives forward slashes, which match the "/" joins of the target path.
    const std::string relative = fs::relative(entry.path(), source).generic_string();
    const std::string target = ctx.root + "/help/" + relative;
    std::string bytes;
    if (IsText(entry.path())) {
      ok = ReadSourceText(entry.path().string(), bytes, ctx.err) && Ship(ctx, target, bytes) && ok;
    } else {
      ok = ReadWholeFile(entry.path().string(), bytes) && Ship(ctx, target, bytes) && ok;
    }
  }
  // An error while opening or walking the source folder fails the step even when every copied file
  // succeeded.
  if (error) {
    ctx.err << "cannot read " << source.string() << "\n";
    return false;
  }
  return ok;
}

}  // namespace qalamora::data
