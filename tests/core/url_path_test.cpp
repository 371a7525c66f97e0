#include "text/url_path.h"

#include <gtest/gtest.h>

#include "quran/page_skeleton.h"

namespace qalamora {
namespace {

TEST(UrlPath, EncodesWhatWouldBreakAFileUrl) {
  const std::pair<const char*, const char*> rows[] = {
      {"/home/reader/qalamora", "/home/reader/qalamora"},      // plain ASCII unchanged
      {"/home/my reader/q-1_(2)", "/home/my reader/q-1_(2)"},  // so are spaces and brackets
      {"C:\\Qalamora\\prog", "C:/Qalamora/prog"},              // the program's own separators
      {"/home/Jos\xC3\xA9", "/home/Jos%C3%A9"},                // UTF-8 bytes
      {"/home/\xD9\x82\xD9\x84\xD9\x85", "/home/%D9%82%D9%84%D9%85"},  // an Arabic name
      {"/a#b?c%d'e\"f<g>h", "/a%23b%3Fc%25d%27e%22f%3Cg%3Eh"},         // URL and attribute specials
  };
  for (const auto& [path, url] : rows) EXPECT_EQ(UrlPath(path), url) << path;
}

TEST(UrlPath, VersePictureNamesTheFileInAnyFolder) {
  EXPECT_EQ(VersePicture("/home/Jos\xC3\xA9 #1's", "2_255"),
            "<p align='center'><img border='0' src='/home/Jos%C3%A9 %231%27s/pngs/2_255.png'></p>");
}

}  // namespace
}  // namespace qalamora
