/*
 * Builds the loading window's start-up picture page and maps its link URLs to commands.
 */
#include "hadith/hadith_loading_page.h"

#include "storage/data_files.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "text/url_path.h"

namespace qalamora {

std::string HadithLoadingPage(const ProgramFolder& folder) {
  return "<body topmargin=0 leftmargin=0><img src='" + UrlPath(folder.Root()) +
         std::string(kProgressPicture) + "'></body>";
}

LoadingLink LoadingLinkCommand(std::string_view url) {
  // A URL without "?" carries no command; otherwise the whole text after the first "?" must match
  // a command word exactly, so "page?close" gives Close but "page?close&x" gives None.
  if (url.find('?') == std::string_view::npos) return LoadingLink::None;
  const std::string command = GetAfter(url, "?");
  if (command == "navjuz") return LoadingLink::JuzDirectory;
  if (command == "navhad") return LoadingLink::OpenHadith;
  if (command == "close") return LoadingLink::Close;
  return LoadingLink::None;
}

}  // namespace qalamora
