/*
 * Recursive descent turns a text into an owned tree in one pass, each step reading at a shared
 * byte position that only moves forward. Control starts in document(), and value() picks a branch
 * by the next character; arrays and objects call value() again one level deeper. A failure comes
 * back as an error string and passes up unchanged through the callers, so the first problem found
 * is the one reported.
 */
#include "json_reader.hpp"

#include <charconv>

namespace docs_test {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::expected<JsonValue, std::string> document() {
    auto value = this->value(0);
    skip_space();
    // An error from value() is kept as it is; leftover text counts only after a successful parse.
    if (value && pos_ != text_.size()) return fail("text after the value");
    return value;
  }

 private:
  // Bounds the recursion, and so the stack. The outermost value has depth 0, so 64 arrays around a
  // number pass, while 65 fail at the number.
  static constexpr int max_depth = 64;

  std::unexpected<std::string> fail(std::string_view why) const {
    return std::unexpected("at byte " + std::to_string(pos_) + ": " + std::string(why));
  }

  void skip_space() {
    while (pos_ < text_.size() && std::string_view(" \t\r\n").contains(text_[pos_])) ++pos_;
  }

  bool take(std::string_view word) {
    if (!text_.substr(pos_).starts_with(word)) return false;
    pos_ += word.size();
    return true;
  }

  std::expected<JsonValue, std::string> value(int depth) {
    if (depth > max_depth) return fail("nested too deeply");
    skip_space();
    if (pos_ == text_.size()) return fail("a value is missing");
    // Only a prefix is matched: "nullx" leaves the x for the caller, which rejects it as trailing
    // text or a missing separator.
    if (take("null")) return JsonValue{nullptr};
    if (take("true")) return JsonValue{true};
    if (take("false")) return JsonValue{false};
    switch (text_[pos_]) {
      case '"': {
        auto text = string();
        if (!text) return std::unexpected(text.error());
        return JsonValue{std::move(*text)};
      }
      case '[': return array(depth);
      case '{': return object(depth);
      default: return number();
    }
  }

  std::expected<JsonValue, std::string> number() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && std::string_view("+-.0123456789eE").contains(text_[pos_])) ++pos_;
    if (pos_ == start) return fail("not a JSON value");
    // The text stays unconverted, so 1 and 1.0 compare as different numbers.
    return JsonValue{JsonValue::Number{std::string(text_.substr(start, pos_ - start))}};
  }

  std::expected<JsonValue, std::string> array(int depth) {
    ++pos_;
    JsonArray items;
    skip_space();
    // An empty array ends here, before the loop, so each comma must be followed by a value: "[1,]"
    // fails.
    if (take("]")) return JsonValue{std::move(items)};
    while (true) {
      auto item = value(depth + 1);
      if (!item) return item;
      items.push_back(std::move(*item));
      skip_space();
      if (take("]")) return JsonValue{std::move(items)};
      if (!take(",")) return fail("expected ',' or ']'");
    }
  }

  std::expected<JsonValue, std::string> object(int depth) {
    ++pos_;
    JsonObject members;
    skip_space();
    if (take("}")) return JsonValue{std::move(members)};
    while (true) {
      // Needed after a comma, because the quote is tested directly, without value() skipping space
      // first.
      skip_space();
      if (pos_ == text_.size() || text_[pos_] != '"') return fail("expected a member name");
      auto key = string();
      if (!key) return std::unexpected(key.error());
      skip_space();
      if (!take(":")) return fail("expected ':'");
      auto member = value(depth + 1);
      if (!member) return member;
      // Duplicate names are all kept, in the order read.
      members.emplace_back(std::move(*key), std::move(*member));
      skip_space();
      if (take("}")) return JsonValue{std::move(members)};
      if (!take(",")) return fail("expected ',' or '}'");
    }
  }

  std::expected<unsigned, std::string> hex4() {
    unsigned code = 0;
    const char* begin = text_.data() + pos_;
    // The length test comes first so that from_chars stays inside the text; comparing its end
    // pointer rejects a run such as "12g4", where it stops early.
    if (text_.size() - pos_ < 4 || std::from_chars(begin, begin + 4, code, 16).ptr != begin + 4) {
      return fail("a \\u escape needs four hex digits");
    }
    pos_ += 4;
    return code;
  }

  // The top bits go in the lead byte and six in each following byte: 0xe9 becomes c3 a9.
  static void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xc0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xe0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    }
  }

  // A \u escape after its backslash and 'u', a surrogate pair taken whole.
  std::expected<char32_t, std::string> unicode_escape() {
    auto high = hex4();
    if (!high) return std::unexpected(high.error());
    if (*high < 0xd800 || *high > 0xdfff) return static_cast<char32_t>(*high);
    if (*high > 0xdbff || !take("\\u")) return fail("a lone surrogate");
    auto low = hex4();
    if (!low) return std::unexpected(low.error());
    if (*low < 0xdc00 || *low > 0xdfff) return fail("a lone surrogate");
    // Each half carries ten bits: d83d and de00 give 0x10000 + 0xf400 + 0x200 = 0x1f600.
    return static_cast<char32_t>(0x10000 + ((*high - 0xd800) << 10) + (*low - 0xdc00));
  }

  std::expected<std::string, std::string> string() {
    ++pos_;
    std::string out;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return out;
      // Without the cast, bytes of UTF-8 text would be negative where char is signed, and be
      // refused here.
      if (static_cast<unsigned char>(c) < 0x20) return fail("a control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ == text_.size()) break;
      const char escape = text_[pos_++];
      constexpr std::string_view from = "\"\\/bfnrt";
      // Matches `from` index by index: n is at 5 in both, so the two must change together.
      constexpr std::string_view to = "\"\\/\b\f\n\r\t";
      if (const std::size_t i = from.find(escape); i != std::string_view::npos) {
        out += to[i];
      } else if (escape == 'u') {
        auto code = unicode_escape();
        if (!code) return std::unexpected(code.error());
        append_utf8(out, *code);
      } else {
        return fail("an unknown escape");
      }
    }
    return fail("an unterminated string");
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::expected<JsonValue, std::string> read_json(std::string_view text) { return Reader(text).document(); }

}  // namespace docs_test
