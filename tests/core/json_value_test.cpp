/*
 * Checks that ParseJson and WriteJson agree. ParseJson returns a JsonParse holding either a value
 * or an error that starts with the line and column where reading stopped. A parsed value written
 * by WriteJson and parsed again yields the same string, and the writer keeps members in insertion
 * order.
 */
#include "records/json_value.h"

#include <gtest/gtest.h>

namespace qalamora {
namespace {

TEST(JsonValue, ReadsWhatItWritesAndRefusesWhatIsNotJson) {
  struct Case {
    const char* name;
    std::string text;
    std::string errorOrString;  // the error's start, or the string member "s" read back
    bool ok;
  };
  const std::string deep = std::string(66, '[') + std::string(66, ']');
  const Case cases[] = {
      {"escapes", R"({"s": "a\"b\\c\/d\n\t\u0041\u00e9"})", "a\"b\\c/d\n\tA\xC3\xA9", true},
      {"surrogate pair", R"({"s": "\ud83d\ude00"})", "\xF0\x9F\x98\x80", true},
      {"raw UTF-8", "{\"s\": \"\xD8\xB1\"}", "\xD8\xB1", true},
      {"lone high surrogate", R"({"s": "\ud83d"})", "line 1, column 14: lone surrogate", false},
      {"lone low surrogate", R"({"s": "\ude00"})", "line 1, column 14: lone surrogate", false},
      {"raw line break in a string", "{\"s\": \"a\nb\"}", "line 1, column 9: control character",
       false},
      {"unknown escape", R"({"s": "\q"})", "line 1, column 9: unknown escape", false},
      {"unterminated", R"({"s": "abc)", "line 1, column 11: unterminated string", false},
      {"fraction", R"({"n": 1.5})", "line 1, column 8: not a whole number", false},
      {"text after the end", "{} x", "line 1, column 4: unexpected text after the end", false},
      {"missing colon", "{\n  \"a\" 1}", "line 2, column 7: expected \":\"", false},
      {"nested too deeply", deep, "line 1, column 66: nested too deeply", false},
      {"empty", "", "line 1, column 1: unexpected end of file", false},
      {"member name given twice", "{\"s\": \"a\",\n \"s\": \"b\"}",
       "line 2, column 2: the member name \"s\" is given twice", false},
      {"same name in two objects", R"({"o": {"s": 1}, "s": "x"})", "x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const JsonParse parsed = ParseJson(c.text);
    ASSERT_EQ(parsed.value.has_value(), c.ok) << parsed.error;
    if (!c.ok) {
      EXPECT_EQ(parsed.error.substr(0, c.errorOrString.size()), c.errorOrString) << parsed.error;
      continue;
    }
    // Every accepted case holds a top-level string member named s.
    const JsonValue* s = parsed.value->find("s");
    ASSERT_TRUE(s && s->isString());
    EXPECT_EQ(s->text(), c.errorOrString);
    // Written and read again, the value is the same.
    const JsonParse again = ParseJson(WriteJson(*parsed.value));
    ASSERT_TRUE(again.value) << again.error;
    EXPECT_EQ(again.value->find("s")->text(), c.errorOrString);
  }
}

TEST(JsonValue, WritesControlCharactersEscapedAndKeepsMemberOrder) {
  JsonValue root = JsonValue::Object();
  root.set("z", JsonValue::String(std::string("a\x01\"", 3)));
  root.set("a", JsonValue::Array()).push(JsonValue::Number(-7));
  root.set("m", JsonValue());
  EXPECT_EQ(WriteJson(root),
            "{\n  \"z\": \"a\\u0001\\\"\",\n  \"a\": [\n    -7\n  ],\n"
            "  \"m\": null\n}\n");
}

}  // namespace
}  // namespace qalamora
