/*
 * Holds a small JSON value type with a strict parser and a pretty-printing writer. JsonValue keeps
 * booleans and numbers as their text, strings as decoded bytes, array items in a vector, and
 * object members as name–value pairs in insertion order. ParseJson runs a recursive-descent Parser
 * over the whole text and reports the first error with its line and column. The parser accepts
 * only whole numbers and rejects repeated member names and nesting past 64 levels. WriteJson
 * prints a value back with two-space indentation and a final newline.
 */
#include "records/json_value.h"

#include <unordered_set>

#include "text/number_rules.h"
#include "text/windows1256.h"

namespace qalamora {

JsonValue JsonValue::Boolean(bool b) {
  JsonValue v;
  v.kind_ = Kind::Bool;
  // Storing the literal text lets Write print Bool and Number values unchanged.
  v.text_ = b ? "true" : "false";
  return v;
}

JsonValue JsonValue::Number(long long n) {
  JsonValue v;
  v.kind_ = Kind::Number;
  v.text_ = std::to_string(n);
  return v;
}

JsonValue JsonValue::String(std::string text) {
  JsonValue v;
  v.kind_ = Kind::String;
  v.text_ = std::move(text);
  return v;
}

JsonValue JsonValue::Array() {
  JsonValue v;
  v.kind_ = Kind::Array;
  return v;
}

JsonValue JsonValue::Object() {
  JsonValue v;
  v.kind_ = Kind::Object;
  return v;
}

// Linear search from the front: the first member with the name wins, and nullptr means none.
const JsonValue* JsonValue::find(std::string_view name) const {
  for (const auto& [key, value] : members_)
    if (key == name) return &value;
  return nullptr;
}

// The returned reference points into items_ and stays valid only until the next push, which may
// reallocate.
JsonValue& JsonValue::push(JsonValue item) {
  items_.push_back(std::move(item));
  return items_.back();
}

// set appends even when the name already exists, and find would then still return the first. Only
// the parser refuses repeats.
JsonValue& JsonValue::set(std::string name, JsonValue value) {
  members_.emplace_back(std::move(name), std::move(value));
  return members_.back().second;
}

namespace {

constexpr int kMaxDepth = 64;

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // One value must fill the text, with only blanks after it, so "1 2" fails at the "2".
  JsonParse run() {
    JsonValue value;
    if (!parseValue(value, 0)) return {std::nullopt, error_};
    skipBlanks();
    if (pos_ != text_.size()) {
      fail("unexpected text after the end");
      return {std::nullopt, error_};
    }
    return {std::move(value), ""};
  }

 private:
  bool fail(std::string_view what) {
    int line = 1, column = 1;
    for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
        ++column;
      }
    }
    error_ = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
             std::string(what);
    return false;
  }

  void skipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }

  bool literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return fail("unknown word");
    pos_ += word.size();
    return true;
  }

  bool parseValue(JsonValue& out, int depth) {
    // Depth grows by one per array or object level, and depths 0 to 64 pass. This keeps the
    // recursion bounded on hostile nesting.
    if (depth > kMaxDepth) return fail("nested too deeply");
    skipBlanks();
    if (pos_ == text_.size()) return fail("unexpected end of file");
    const char c = text_[pos_];
    if (c == '{') return parseObject(out, depth);
    if (c == '[') return parseArray(out, depth);
    if (c == '"') {
      std::string s;
      if (!parseString(s)) return false;
      out = JsonValue::String(std::move(s));
      return true;
    }
    // The first letter only chooses the literal; literal then demands the full word, so "tru" or
    // "nil" fail as unknown words.
    if (c == 't' || c == 'f') {
      const bool b = c == 't';
      if (!literal(b ? "true" : "false")) return false;
      out = JsonValue::Boolean(b);
      return true;
    }
    if (c == 'n') {
      if (!literal("null")) return false;
      out = JsonValue();
      return true;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return parseNumber(out);
    return fail("unexpected character");
  }

  bool parseNumber(JsonValue& out) {
    const size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    const size_t digits = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    // An optional minus must be followed by 1 to 18 digits, so "-" alone and a 19-digit number
    // both fail.
    if (pos_ == digits || pos_ - digits > 18) return fail("not a whole number");
    // A fraction or exponent is refused here rather than being left as trailing text, so "1.5"
    // fails at the ".".
    if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E'))
      return fail("not a whole number");
    // At most 18 digits: always a long long.
    out = JsonValue::Number(*WholeNumber<long long>(text_.substr(start, pos_ - start)));
    return true;
  }

  bool hex4(char32_t& cp) {
    // Checking that four characters remain keeps the loop from reading past the end.
    if (text_.size() - pos_ < 4) return fail("short \\u escape");
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = text_[pos_++];
      cp <<= 4;
      if (h >= '0' && h <= '9') {
        cp |= static_cast<char32_t>(h - '0');
      } else if (h >= 'a' && h <= 'f') {
        cp |= static_cast<char32_t>(h - 'a' + 10);
      } else if (h >= 'A' && h <= 'F') {
        cp |= static_cast<char32_t>(h - 'A' + 10);
      } else {
        // Steps back so the error column points at the bad digit, not the one after it.
        --pos_;
        return fail("bad \\u escape");
      }
    }
    return true;
  }

  bool parseString(std::string& out) {
    ++pos_;  // the opening quote
    while (true) {
      if (pos_ >= text_.size()) return fail("unterminated string");
      const char c = text_[pos_];
      if (c == '"') {
        ++pos_;
        break;
      }
      // Bytes at or above 0x20 are copied as they are, so multi-byte UTF-8 passes through
      // unchanged. Control bytes must arrive escaped.
      if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string");
      if (c != '\\') {
        out += c;
        ++pos_;
        continue;
      }
      if (++pos_ >= text_.size()) return fail("unterminated string");
      const char e = text_[pos_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          char32_t cp = 0;
          if (!hex4(cp)) return false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            char32_t low = 0;
            if (text_.substr(pos_, 2) != "\\u") return fail("lone surrogate");
            pos_ += 2;
            if (!hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return fail("lone surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return fail("lone surrogate");
          }
          out += EncodeUtf8(std::u32string(1, cp));
          break;
        }
        default:
          // Steps back so the error points at the escape letter.
          --pos_;
          return fail("unknown escape");
      }
    }
    return true;
  }

  bool parseArray(JsonValue& out, int depth) {
    ++pos_;
    out = JsonValue::Array();
    skipBlanks();
    // An empty array is handled before the loop, which needs a value first. So "[]" passes, and
    // "[1,]" fails at the "]".
    if (pos_ < text_.size() && text_[pos_] == ']') {
      ++pos_;
      return true;
    }
    while (true) {
      JsonValue item;
      if (!parseValue(item, depth + 1)) return false;
      out.push(std::move(item));
      skipBlanks();
      if (pos_ >= text_.size()) return fail("unexpected end of file");
      if (text_[pos_] == ']') {
        ++pos_;
        return true;
      }
      if (text_[pos_] != ',') return fail("expected \",\" or \"]\"");
      ++pos_;
    }
  }

  bool parseObject(JsonValue& out, int depth) {
    ++pos_;
    out = JsonValue::Object();
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '}') {
      ++pos_;
      return true;
    }
    // A name given twice would leave the reader to guess which value is meant.
    std::unordered_set<std::string> names;
    while (true) {
      skipBlanks();
      if (pos_ >= text_.size() || text_[pos_] != '"') return fail("expected a member name");
      const size_t nameAt = pos_;
      std::string name;
      if (!parseString(name)) return false;
      if (!names.insert(name).second) {
        // The position moves back to the name's opening quote so the error points at the repeated
        // name.
        pos_ = nameAt;
        return fail("the member name \"" + name + "\" is given twice");
      }
      skipBlanks();
      if (pos_ >= text_.size() || text_[pos_] != ':') return fail("expected \":\"");
      ++pos_;
      JsonValue value;
      if (!parseValue(value, depth + 1)) return false;
      out.set(std::move(name), std::move(value));
      skipBlanks();
      if (pos_ >= text_.size()) return fail("unexpected end of file");
      if (text_[pos_] == '}') {
        ++pos_;
        return true;
      }
      if (text_[pos_] != ',') return fail("expected \",\" or \"}\"");
      ++pos_;
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
  std::string error_;
};

void WriteString(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          // Bytes from 0x80 up are copied raw, and "/" is not escaped.
          out += c;
        }
    }
  }
  out += '"';
}

void Write(std::string& out, const JsonValue& value, int indent) {
  // pad is the child indent, two spaces past the parent's. Writing {"a":[1]} gives "{", then
  // two-space "\"a\": [", then four-space "1", then two-space "]", then "}", each on its own line.
  const std::string pad(static_cast<size_t>(indent + 2), ' ');
  switch (value.kind()) {
    case JsonValue::Kind::Null:
      out += "null";
      return;
    case JsonValue::Kind::Bool:
    case JsonValue::Kind::Number:
      out += value.text();
      return;
    case JsonValue::Kind::String:
      WriteString(out, value.text());
      return;
    case JsonValue::Kind::Array:
      if (value.items().empty()) {
        out += "[]";
        return;
      }
      out += "[\n";
      for (size_t i = 0; i < value.items().size(); ++i) {
        out += pad;
        Write(out, value.items()[i], indent + 2);
        out += i + 1 < value.items().size() ? ",\n" : "\n";
      }
      out += std::string(static_cast<size_t>(indent), ' ') + "]";
      return;
    case JsonValue::Kind::Object:
      if (value.members().empty()) {
        out += "{}";
        return;
      }
      out += "{\n";
      for (size_t i = 0; i < value.members().size(); ++i) {
        out += pad;
        WriteString(out, value.members()[i].first);
        out += ": ";
        Write(out, value.members()[i].second, indent + 2);
        out += i + 1 < value.members().size() ? ",\n" : "\n";
      }
      out += std::string(static_cast<size_t>(indent), ' ') + "}";
      return;
  }
}

}  // namespace

JsonParse ParseJson(std::string_view text) { return Parser(text).run(); }

std::string WriteJson(const JsonValue& value) {
  std::string out;
  Write(out, value, 0);
  out += "\n";
  return out;
}

}  // namespace qalamora
