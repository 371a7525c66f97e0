#pragma once
// The hadith loading window's view: the start-up picture, and the commands
// its links carry.
#include <string>
#include <string_view>

namespace qalamora {

class ProgramFolder;

// "<body topmargin=0 leftmargin=0><img src='<program folder>/tvcss/prog.gif'></body>".
std::string HadithLoadingPage(const ProgramFolder& folder);

enum class LoadingLink { None, JuzDirectory, OpenHadith, Close };

// The command of a link: the text after the first "?" of its URL.
LoadingLink LoadingLinkCommand(std::string_view url);

}  // namespace qalamora
