#pragma once
// Whole-file writes that either land completely or leave the old file as it was.
#include <functional>
#include <string>
#include <string_view>

namespace qalamora {

// Writes bytes to a temporary file in the same folder, flushes it to disk and
// renames it over `fsPath`. False (and the old file untouched) on any failure.
// Scratch files that need not survive a crash may skip the flush to disk.
bool WriteFileAtomic(const std::string& fsPath, std::string_view bytes, bool durable = true);

// Test hook: called between the flushed temporary file and the rename; returning
// false makes the write fail there, as a crash at that moment would.
void SetAtomicWriteFaultHook(std::function<bool()> hook);

// Reads the whole file into `out`; false when it cannot be read.
bool ReadWholeFile(const std::string& fsPath, std::string& out);

// Program paths use "\" and "/" alike; the file system only knows "/".
std::string ToFsPath(std::string_view programPath);

}  // namespace qalamora
