#pragma once
// A small JSON reader and writer for the records file: objects keep their
// member order, numbers keep their text. Reading reports the first fault with
// its line and column.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qalamora {

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  using Members = std::vector<std::pair<std::string, JsonValue>>;

  JsonValue() = default;
  static JsonValue Boolean(bool b);
  static JsonValue Number(long long n);
  static JsonValue String(std::string text);
  static JsonValue Array();
  static JsonValue Object();

  Kind kind() const { return kind_; }
  bool isString() const { return kind_ == Kind::String; }
  // The text of a string or a number, "true"/"false" of a boolean.
  const std::string& text() const { return text_; }
  const std::vector<JsonValue>& items() const { return items_; }
  const Members& members() const { return members_; }
  // The first member named `name`, or nullptr.
  const JsonValue* find(std::string_view name) const;

  JsonValue& push(JsonValue item);
  JsonValue& set(std::string name, JsonValue value);

 private:
  Kind kind_ = Kind::Null;
  std::string text_;
  std::vector<JsonValue> items_;
  Members members_;
};

struct JsonParse {
  std::optional<JsonValue> value;
  std::string error;  // "line 3, column 7: ..." when value is empty
};
JsonParse ParseJson(std::string_view text);

// Two-space indented; strings as UTF-8, control characters escaped.
std::string WriteJson(const JsonValue& value);

}  // namespace qalamora
