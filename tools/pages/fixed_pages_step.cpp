// The fixed pages and the start-up picture of the program folder.
#include <cstdio>

#include "common/content_steps.h"
#include "common/shipped_file.h"
#include "common/source_text.h"
#include "pictures/startup_picture.h"
#include "storage/data_files.h"
#include "text/windows1256.h"

namespace qalamora::data {
namespace {

struct FixedPage {
  const char* source;       // below the repository's tools/ folder
  std::string_view target;  // program path
};

const FixedPage kFixedPages[] = {
    {"assets/pages/arakeys.htm", kKeyboardPage},
    {"assets/pages/lookup_table.htm", kLookupTablePage},
    {"assets/pages/template.htm", kPrintTemplateFile},
};

// The keyboard page encodes its query itself; it learns the code page from
// this table of the characters of bytes 0x80 to 0xFF, written as JavaScript escapes.
constexpr std::string_view kCodePageMark = "{{CP1256_HIGH}}";

std::string CodePageTable() {
  std::string table;
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04X",
                  static_cast<unsigned>(Windows1256ToUnicode(static_cast<unsigned char>(byte))));
    table += escape;
  }
  return table;
}

bool Report(const DataContext& ctx, const std::string& path, ShippedWrite result) {
  if (result == ShippedWrite::kFailed) ctx.err << "cannot write " << path << "\n";
  return result != ShippedWrite::kFailed;
}

}  // namespace

bool BuildFixedPages(const DataContext& ctx) {
  bool ok = true;
  for (const FixedPage& page : kFixedPages) {
    std::string bytes;
    if (!ReadSourceText(ctx.source + "/" + page.source, bytes, ctx.err)) {
      ok = false;
      continue;
    }
    for (size_t at = bytes.find(kCodePageMark); at != std::string::npos;
         at = bytes.find(kCodePageMark, at))
      bytes.replace(at, kCodePageMark.size(), CodePageTable());
    const std::string target = ctx.root + std::string(page.target);
    ok = Report(ctx, target, WriteShippedFile(target, bytes)) && ok;
  }
  return ok;
}

bool BuildStartupPicture(const DataContext& ctx) {
  const std::string target = ctx.root + std::string(kProgressPicture);
  return Report(ctx, target, WriteShippedFile(target, EncodeGif(DrawStartupPicture())));
}

}  // namespace qalamora::data
