#pragma once
// The hadith page's look (config.ini section "textset") as the text settings
// dialog frmOptionHadith reads, checks and writes it.
#include <optional>
#include <string>
#include <vector>

#include "notice.h"

namespace qalamora {

class ProgramFolder;

struct HadithTextSettings {
  std::string sanad, matan, bg, notes, gentext, textsize;
  bool operator==(const HadithTextSettings&) const = default;
};

// The dialog's controls, for the focus after a refused Save.
enum class HadithSettingField { None, Sanad, Matan, Tahqiq, Background, General, Size };

// The font sizes the size box lists: "16" to "24".
std::vector<std::string> HadithTextSizes();

// On load: the stored values; the size "4" when the stored size is "0".
HadithTextSettings LoadHadithTextSettings(const ProgramFolder& folder);

// Teal chain and notes, green body, size 17, white background, black text.
HadithTextSettings DefaultHadithTextSettings();

// A chosen colour as the boxes hold it: "#RRGGBB", uppercase.
std::string HadithColourText(int red, int green, int blue);

struct HadithSettingsCheck {
  std::optional<Notice> notice;  // the first failure, in the dialog's order
  HadithSettingField focus = HadithSettingField::None;
};
HadithSettingsCheck CheckHadithTextSettings(const HadithTextSettings& settings);

// Writes matan, notes, bg, sanad, gentext and textsize as typed. False when a
// write fails.
bool SaveHadithTextSettings(const ProgramFolder& folder, const HadithTextSettings& settings);

inline const Notice kHadithSettingsSaved{"Text seeting was successfully saved.", "Save Done",
                                         NoticeIcon::Information};
inline const Notice kRestoreHadithDefault{
    "Are you sure to restore the text setting default for Sufran?.", "Restore Default",
    NoticeIcon::Question};

}  // namespace qalamora
