/*
 * Checks the small page shown while hadith load and the links on it. The picture path is built
 * from the program folder, with '#' and the quote percent-encoded so they cannot end the address
 * or the attribute. A link maps to a command only when the text after '?' equals a command name
 * exactly. A name in the path or an extra character gives None.
 */
#include "hadith/hadith_loading_page.h"

#include <gtest/gtest.h>

#include "storage/program_folder.h"

using namespace qalamora;

TEST(HadithLoadingPage, PictureOfTheProgramFolder) {
  EXPECT_EQ(HadithLoadingPage(ProgramFolder("/opt/qalamora")),
            "<body topmargin=0 leftmargin=0><img src='/opt/qalamora/tvcss/prog.gif'></body>");
  // A folder whose name would end the address or its quoted attribute.
  EXPECT_EQ(HadithLoadingPage(ProgramFolder("/home/a #1's")),
            "<body topmargin=0 leftmargin=0><img src='/home/a %231%27s/tvcss/prog.gif'></body>");
}

TEST(HadithLoadingPage, LinkCommands) {
  const struct {
    const char* url;
    LoadingLink command;
  } cases[] = {
      {"file:///x/temp/page.htm?navjuz", LoadingLink::JuzDirectory},
      {"about:blank?navhad", LoadingLink::OpenHadith},
      {"?close", LoadingLink::Close},
      {"file:///x/temp/page.htm?navjuz2", LoadingLink::None},
      {"file:///x/temp/navhad.htm", LoadingLink::None},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadingLinkCommand(c.url), c.command) << c.url;
}
