// The escaper: a table of {raw, target, rendered} rows, and hostile inputs
// that no target may let through.
#include "vorn/cmdline/escape.hpp"

#include <gtest/gtest.h>

#include <string>

#include "vorn/cmdline/unicode.hpp"
#include "vorn/cmdline/utf8.hpp"

namespace cmdline {
namespace {

using enum EscapeTarget;

struct Row {
  std::string raw;
  EscapeTarget target;
  std::string rendered;
};

const Row rows[] = {
    // One hex form for a code point wherever the target has none of its own:
    // lower case, no leading zeros.
    {"\x07", Debug, "\\u{7}"},
    {"\x07", Message, "\\u{7}"},
    {"\x07", Roff, "\\(rsu{7}"},
    {"\x07", Markdown, "\\\\u{7}"},
    {"\x1b\x7f\xc2\x85\xe2\x80\xae", Message, "\\u{1b}\\u{7f}\\u{85}\\u{202e}"},
    {"\U0010ffff", Debug, "\\u{10ffff}"},
    // JSON has a hex form of its own, in UTF-16 units.
    {"\x07\xe2\x80\xae\U000e0001", Json, "\\u0007\\u202e\\udb40\\udc01"},
    {std::string("\x01\x1f\0", 3), Json, "\\u0001\\u001f\\u0000"},

    // Short escapes differ by target.
    {std::string("\0\t\n\r\"\\", 6), Debug, "\\0\\t\\n\\r\\\"\\\\"},
    {std::string("\0\t\n\r\"\\", 6), Message, "\\u{0}\\t\\n\\r\"\\\\"},
    {"\n\t\r\b\f\"\\", Json, "\\n\\t\\r\\b\\f\\\"\\\\"},
    {"two\nlines", Markdown, "two<br>lines"},

    // Combining marks: escaped in the debug rendering only.
    {"e\xcc\x81", Debug, "e\\u{301}"},
    {"e\xcc\x81", Message, "e\xcc\x81"},
    {"\xe2\x9d\xa4\xef\xb8\x8f", Debug, "\xe2\x9d\xa4\\u{fe0f}"},

    // Bytes that are not UTF-8.
    {"x\xff" "y\xe2\x82", Debug, "x\\xFFy\\xE2\\x82"},
    {"x\xff", Message, "x\\xFF"},
    {"\xff\xe2\x82", Roff, "\\(rsxff\\(rsxe2\\(rsx82"},
    {"a\xff", Markdown, "a\\\\xFF"},
    {"a\xff" "b\xc0\xaf", Json, "a\xef\xbf\xbd" "b\xef\xbf\xbd\xef\xbf\xbd"},

    // Printable text stays as it is where no syntax reserves it.
    {"caf\xc3\xa9 \xf0\x9f\x98\x80 it's", Debug, "caf\xc3\xa9 \xf0\x9f\x98\x80 it's"},
    {"\xe2\x80\x94 </x>", Json, "\xe2\x80\x94 </x>"},
    {"plain text, 42 (x)", Roff, "plain text, 42 (x)"},
    {"plain text (x): 42", Markdown, "plain text (x): 42"},

    // roff syntax.
    {"--reply-to", Roff, "\\-\\-reply\\-to"},
    {"a\\b", Roff, "a\\(rsb"},
    {".TH x", Roff, "\\&.TH x"},
    {"x\n.y\n z", Roff, "x\n\\&.y\n\\& z"},
    {"a.b\tc", Roff, "a.b\tc"},
    {"'br", Roff, "\\(aqbr"},
    {"say \"hi\"", Roff, "say \\(dqhi\\(dq"},
    {"`live start <new_id>`", Roff, "\\(galive start <new_id>\\(ga"},
    {"ID \xe2\x80\x94 must", Roff, "ID \\(em must"},
    {"~^", Roff, "\\(ti\\(ha"},
    {"caf\xc3\xa9 \xf0\x9f\x98\x80", Roff, "caf\\[u00E9] \\[u1F600]"},
    {"a\u200bb\u2028", Roff, "a\\(rsu{200b}b\\(rsu{2028}"},

    // Running roff text: a name between backquotes in the code style, a
    // backquote without a partner as itself.
    {"runs `live start <new_id>`.", RoffText, "runs \\fBlive start <new_id>\\fR."},
    {"an `auto`/`prompt-new` spec", RoffText, "an \\fBauto\\fR/\\fBprompt\\-new\\fR spec"},
    {"`.x` a\\b \xff", RoffText, "\\fB.x\\fR a\\(rsb \\(rsxff"},
    {"a ` alone", RoffText, "a \\(ga alone"},
    {"`` empty", RoffText, "\\(ga\\(ga empty"},
    {"`two\nlines` `x` `", RoffText, "\\fBtwo\nlines\\fR \\fBx\\fR \\(ga"},
    {".x\n y", RoffText, "\\&.x\n\\& y"},

    // Markdown syntax: inline anywhere, block starts at the start only.
    {"one <EVENT> line", Markdown, "one \\<EVENT\\> line"},
    {"Notification|idle_prompt", Markdown, "Notification\\|idle\\_prompt"},
    {"an `auto`/`pick` spec", Markdown, "an \\`auto\\`/\\`pick\\` spec"},
    {"*x* __y__ ~~z~~", Markdown, "\\*x\\* \\_\\_y\\_\\_ \\~\\~z\\~\\~"},
    {"kind is \"resolve\"", Markdown, "kind is \"resolve\""},
    {"a\\b", Markdown, "a\\\\b"},
    {"[x](y) ![i](j)", Markdown, "\\[x\\](y) !\\[i\\](j)"},
    {"&amp; &#35; $VORN", Markdown, "\\&amp; \\&#35; \\$VORN"},
    {"# not a heading", Markdown, "\\# not a heading"},
    {"- not a list", Markdown, "\\- not a list"},
    {"+ not a list", Markdown, "\\+ not a list"},
    {"> not a quote", Markdown, "\\> not a quote"},
    {"18. not a list", Markdown, "18\\. not a list"},
    {"1) not a list", Markdown, "1\\) not a list"},
    {"fire-and-forget 18.7 #3", Markdown, "fire-and-forget 18.7 #3"},
    {"42", Markdown, "42"},

    // A form to paste between single quotes: a backslash is itself there.
    {"--to=-it's", ShellQuoted, "--to=-it'\\''s"},
    {"a\\b ''", ShellQuoted, "a\\b '\\'''\\''"},
    {"\x1b\xff", ShellQuoted, "\\u{1b}\\xFF"},

    // zsh's _describe: ':' and '\' escaped, an escape's backslash doubled.
    {"a\\b:c", ZshWord, "a\\\\b\\:c"},
    {"--all", ZshWord, "--all"},
    {"\x07\xff", ZshWord, "\\\\u{7}\\\\xFF"},

    // A completion menu keeps an item on its line.
    {"two\nlines\tand\rtab", CompletionMenu, "two lines and tab"},
    {"d: e\\f \x1b", CompletionMenu, "d: e\\f \\u{1b}"},

    // A code span shows punctuation as it is, but '|' would end the cell.
    {"a|b `c` \\* <x>", MarkdownCode, "a\\|b `c` \\* <x>"},
    {"two\nlines", MarkdownCode, "two\\u{a}lines"},

    // A fuzzer's dictionary is printable ASCII, bytes in lower-case hex.
    {"a\"b\\ ~", FuzzDictionary, "a\\\"b\\\\ ~"},
    {std::string("\x01\0\x7f", 3), FuzzDictionary, "\\x01\\x00\\x7f"},
    {"caf\xc3\xa9 \xff", FuzzDictionary, "caf\\xc3\\xa9 \\xff"},
};

constexpr EscapeTarget all_targets[] = {Debug,    Message,     Roff,    RoffText,       Markdown,
                                        Json,     ShellQuoted, ZshWord, CompletionMenu, MarkdownCode,
                                        FuzzDictionary};

std::string_view name_of(EscapeTarget target) {
  switch (target) {
    case Debug: return "Debug";
    case Message: return "Message";
    case Roff: return "Roff";
    case RoffText: return "RoffText";
    case Markdown: return "Markdown";
    case Json: return "Json";
    case ShellQuoted: return "ShellQuoted";
    case ZshWord: return "ZshWord";
    case CompletionMenu: return "CompletionMenu";
    case MarkdownCode: return "MarkdownCode";
    case FuzzDictionary: return "FuzzDictionary";
  }
  return "?";
}

TEST(Escape, EachTargetWritesItsForm) {
  for (const Row& row : rows) {
    EXPECT_EQ(escaped(row.raw, row.target), row.rendered) << name_of(row.target) << ", raw: " << row.raw;
  }
}

TEST(Escape, QuotedStringsAreEscapedBetweenDoubleQuotes) {
  std::string out = "id: ";
  append_quoted(out, "say \"hi\"\n", Debug);
  EXPECT_EQ(out, "id: \"say \\\"hi\\\"\\n\"");
  out.clear();
  append_quoted(out, "", Json);
  EXPECT_EQ(out, "\"\"");
}

// A writer that breaks escaped text into lines of its own protects each line
// where it starts, as the escaper does after a line break.
TEST(Escape, AWrappedLineIsProtectedWhereItStarts) {
  const Row lines[] = {
      {".TH x", Roff, "\\&.TH x"},
      {" x", Roff, "\\& x"},
      {"\\fB.x\\fR", Roff, "\\fB.x\\fR"},
      {"- x", Markdown, "\\- x"},
      {"12. x", Markdown, "12\\. x"},
      {".x", Json, ".x"},
  };
  for (const Row& line : lines) {
    std::string out = "before\n";
    append_wrapped_line(out, line.raw, line.target);
    EXPECT_EQ(out, "before\n" + line.rendered) << name_of(line.target) << ", line: " << line.raw;
  }
}

struct Hostile {
  std::string text;
  const char* why;
};

const Hostile hostile_inputs[] = {
    {"\x1b[31mred\x1b[0m", "terminal colour sequences would restyle what follows"},
    {"\x1b]0;title\x07", "an operating system command would retitle the terminal"},
    {"abc\rxyz", "a carriage return would overwrite the start of the line"},
    {"x\x08\x08y", "backspaces would erase what was shown"},
    {"user\xe2\x80\xae" "fdp.exe", "a right-to-left override would reorder the text"},
    {"a\xe2\x80\x8b" "b\xef\xbb\xbf", "zero-width characters would hide a difference"},
    {"one\xe2\x80\xa8two", "a line separator would break the line"},
    {std::string("n\0l", 3), "a NUL would end a C string"},
    {"\xc0\x80\xed\xa0\x80\xf4\x90\x80\x80", "overlong, surrogate and out-of-range forms are not UTF-8"},
    {"\xe2\x82", "a sequence cut short at the end"},
    {"\xf3\xa0\x80\x81tag", "a tag character is invisible"},
    {"\xc2\x9b" "31m", "a C1 control sequence introducer"},
};

// Every code point of `text`, which must be UTF-8, is printable or `allowed`.
void expect_shown_visibly(std::string_view text, std::u32string_view allowed, const std::string& context) {
  for (std::size_t at = 0; at < text.size();) {
    const CodePoint c = decode_utf8(text, at);
    ASSERT_NE(c.length, 0u) << context << ": not UTF-8 at byte " << at;
    EXPECT_TRUE(is_printable(c.value) || allowed.contains(c.value))
        << context << ": U+" << std::hex << static_cast<unsigned>(c.value) << " written as it is";
    at += c.length;
  }
}

TEST(Escape, NoTargetLetsAHostileInputThrough) {
  for (const Hostile& hostile : hostile_inputs) {
    for (const EscapeTarget target : all_targets) {
      // roff keeps line breaks and tabs, which mean the same there.
      const std::u32string_view allowed = target == Roff || target == RoffText ? U"\n\t" : U"";
      expect_shown_visibly(escaped(hostile.text, target), allowed,
                           std::string(name_of(target)) + ", " + hostile.why);
    }
  }
}

// The debug rendering reads back: every escape it writes is one a reader of
// the rendering can undo, so two different texts never render alike.
TEST(Escape, DifferentTextsRenderDifferently) {
  const std::string texts[] = {"\\u{7}", "\x07", "\\x41", "A", "\\\"", "\"", "\xc3\xa9", "e\xcc\x81", "\xff",
                               "\\xFF"};
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      if (a != b) {
        EXPECT_NE(escaped(a, Debug), escaped(b, Debug)) << a << " | " << b;
        EXPECT_NE(escaped(a, Message), escaped(b, Message)) << a << " | " << b;
      }
    }
  }
}

}  // namespace
}  // namespace cmdline
