/*
 * Turns a book-and-number reference into a hadith key through the book's paging.ini, and checks
 * the reference dialog's input before such a recall. CheckSufranGoto builds the "<book>:<number>"
 * text that RecallHadith then reads in colon form.
 */
#include "hadith/hadith_recall.h"

#include "hadith/hadith_store.h"
#include "storage/cinifile.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "text/number_rules.h"
#include "text/string_edit.h"

namespace qalamora {
namespace {

ReferenceCheck Refused(Notice notice, bool focus = false) { return {"", std::move(notice), focus}; }

}  // namespace

HadithRecall RecallHadith(const ProgramFolder& folder, std::string_view reference, bool colonForm) {
  std::string text(reference);
  // For "*b:12" in colon form, ":" becomes "_" and every "*" is removed, giving book "b" and
  // number "12". Key 12 of section page in b's paging.ini then names the entry, say "340", so the
  // key is "b_340".
  if (colonForm) ReplaceAll(text, ":", "_");
  if (text.starts_with('*')) std::erase(text, '*');
  const std::string book = GetBefore(text, "_");
  const std::string number = GetAfter(text, "_");
  const std::string entry = ReadIniValue(folder, PagingFilePath(book), "page", number);
  // A number with no paging line refuses the recall with kRealTagError.
  if (entry.empty()) return {"", "", kRealTagError};
  return {book + "_" + entry,
          "Sufran Page View: " + ReadIniValue(folder, kBookListFile, book, "kitab") +
              ", Ref. No: " + number,
          std::nullopt};
}

std::vector<ComboItem> SufranGotoBooks(const ProgramFolder& folder) {
  std::vector<ComboItem> items;
  for (const std::string& book : IniSections(folder, kBookListFile))
    items.push_back(
        {ReadIniValue(folder, kBookListFile, book, "kitab"), RoundedNumber(book).value_or(0)});
  return items;
}

bool IsReferenceBoxKey(int keyAscii) {
  return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8;
}

ReferenceCheck CheckSufranGoto(const ProgramFolder& folder, std::string_view number,
                               const ComboItem& book) {
  if (number.empty())
    return Refused({"Reference nombor is empty.", "Empty", NoticeIcon::Information});
  const std::optional<double> value = NumericValue(number);
  if (!value)
    return Refused(
        {"Sorry, non numeric string detected.", "Invalid Entry", NoticeIcon::Exclamation}, true);
  // The checks run in order: empty, then not numeric (which also refocuses the box), then below 1
  // or with a leading zero such as "05", then above the book's comul count, so "12" against comul
  // "10" is refused.
  if (*value < 1 || number.starts_with('0'))
    return Refused(
        {"Invalid reference no. has been submitted.", "Invalid", NoticeIcon::Exclamation});
  const std::string section = std::to_string(book.data);
  const double highest =
      HadithNumber(ReadIniValue(folder, kBookListFile, section, "comul")).value_or(0);
  if (*value > highest)
    return Refused({"You have inserted a ref. value which is larger than total of the '" +
                        book.text + "' have.",
                    "Unrecognized Reference", NoticeIcon::Exclamation});
  return {section + ":" + std::string(number), std::nullopt, false};
}

}  // namespace qalamora
