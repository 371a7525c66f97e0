#pragma once
// The main window's own messages to the reader, across its parts (frmQuran,
// QuranTab): fixed ones as notices, and those that name a verse or a file as
// functions. Messages the core hands out come with their own notices.
#include <QString>
#include <string>

#include "notice.h"

namespace qalamora::frm_quran_messages {

inline const Notice kTextCopied{"The text has been copied to clipboard.", "Copy Text",
                                NoticeIcon::Information};
inline const Notice kLoadSurahNodes{"Are sure to load Surah Nodes into your panel?", "Surah Nodes",
                                    NoticeIcon::Question};
inline const Notice kNightReadingNotSaved{
    "The night reading setting could not be saved; it holds for this session only.",
    "Night Reading", NoticeIcon::Exclamation};
inline const Notice kNoSystemMark{"No verse is marked yet. Mark one with Software Marking.",
                                  "Software Mark", NoticeIcon::Information};
inline const Notice kFloatTextNotKept{
    "The topic or description holds a character the program cannot keep.", "Float Linkage",
    NoticeIcon::Exclamation};

// The start-up message when the reader's folder cannot be made.
inline Notice StorageProblem(const std::string& problem) {
  return {problem, "Qalamora", NoticeIcon::Exclamation};
}

// Verse links: `verse` is the verse's name, as LinkVerseName gives it.
inline constexpr const char* kLinkTitle = "Verse Link";
inline const Notice kChooseVerseFirst{"Please choose a verse first.", kLinkTitle,
                                      NoticeIcon::Information};
inline const Notice kVerseNotFlagged{"Sorry, the verse could not be flagged.", kLinkTitle,
                                     NoticeIcon::Exclamation};
inline const Notice kLinkCaptionNotKept{"The caption holds a character the program cannot keep.",
                                        kLinkTitle, NoticeIcon::Exclamation};
inline Notice VerseFlagged(const std::string& verse) {
  return {verse +
              " is flagged for linkage. Go to another verse and choose \"Link to the flagged "
              "verse\".",
          kLinkTitle, NoticeIcon::Information};
}
inline QString LinkWithPrompt(const QString& verse) {
  return QStringLiteral("Please enter the verse to link ") + verse +
         QStringLiteral(" with, for example 255:2 or 34:yaasin.");
}
inline QString LinkCaptionPrompt(const QString& from, const QString& to) {
  return QStringLiteral("Please insert a caption for the link of ") + from +
         QStringLiteral(" with ") + to + QStringLiteral(" (optional, up to 200 characters).");
}

// Backup and restore name files by their paths, which a notice's program text cannot hold.
inline QString BackupTitle() { return QStringLiteral("Backup Data"); }
inline QString RestoreTitle() { return QStringLiteral("Restore Data"); }
inline QString BackupIsFolder(const QString& file) {
  return file + QStringLiteral(" is a folder. Please choose a file name.");
}
inline QString BackupReplaceQuestion(const QString& file) {
  return file + QStringLiteral(" already exists. Do you want to replace it?");
}
inline QString BackedUp(const QString& where) {
  return QStringLiteral("Your records have been backed up.\n\n") + where;
}
inline QString RestoredFrom(const QString& file, const QString& report) {
  return QStringLiteral("Records merged from ") + file +
         QStringLiteral(" (nothing of yours was changed or removed):\n\n") + report;
}

}  // namespace qalamora::frm_quran_messages
