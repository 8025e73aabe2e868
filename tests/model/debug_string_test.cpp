// The single-line debug rendering: whole renderings of model values, the form
// of each kind of value, and the escaping of string contents there and in
// error messages.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conformance_vectors.hpp"
#include "not_utf8_path.hpp"
#include "parse_outcome.hpp"
#include "row_name.hpp"
#include "vorn/model.hpp"

namespace vorn::cli {
namespace {

// A value and its whole rendering.
struct RenderingCase {
  std::string name;
  // Always a top-level command; a live command is wrapped in Live first.
  Commands value;
  // The complete expected text, compared for equality, so spacing, field order and punctuation all
  // count.
  std::string rendered;
};

// Prints the case by name; GoogleTest would otherwise dump the bytes of the struct. It is found
// through the namespace of its argument.
void PrintTo(const RenderingCase& c, std::ostream* out) { *out << c.name; }

class Rendering : public ::testing::TestWithParam<RenderingCase> {};

TEST_P(Rendering, MatchesSingleLineForm) {
  EXPECT_EQ(debug_string(GetParam().value), GetParam().rendered);
}

// A value that a conformance vector's command line parses to, whose
// rendering is the vector's outcome.
RenderingCase of_vector(const test::ConformanceRow& row, Commands value) {
  // The name and outcome are copied into strings, so the case does not depend on how long the row
  // lives. The value was passed by copy and can be moved on.
  return {std::string(row.name), std::move(value), std::string(row.outcome)};
}

// The expected text is looked up in the vectors rather than repeated here, so the renderer is held
// to the same outcome as the vector. Fields not named in an initialiser, such as deferred in Send,
// keep their defaults, and these must agree with the vector's text.
INSTANTIATE_TEST_SUITE_P(
    Vectors, Rendering,
    ::testing::Values(
        of_vector(test::conformance_row("parse_send"), Send{.target = "target", .from = "from", .reply_to = {}}),
        of_vector(test::conformance_row("parse_poll_minimal"),
                  Poll{.id = "myid", .mode = "listen", .timeout = 500, .session_id = {}, .pulse_interval = {}}),
        of_vector(test::conformance_row("parse_stop_all"), Stop{.id = {}, .all = true}),
        of_vector(test::conformance_row("parse_live_list_psyches"), Live{live::ListPsyches{}}),
        of_vector(test::conformance_row("parse_live_start_period"), Live{live::Start{.id = "waffle", .period = 600}}),
        of_vector(test::conformance_row("parse_live_amend_signoff"),
                  Live{live::AmendSignoff{.self_id = "quill", .message = {"extra", "work", "done"}}})),
    vorn::test::row_name);

// The whole renderings of the commands that no conformance vector gives (nor
// the escapes below: BootSpine), stated here once: each command's name, then
// its fields by name in their order.
INSTANTIATE_TEST_SUITE_P(
    Unvectored, Rendering,
    ::testing::Values(
        RenderingCase{"whoami", Whoami{}, "Whoami"},
        RenderingCase{"signoff", Signoff{"me", "yes"}, R"(Signoff { id: "me", has_psyche: Some("yes") })"},
        RenderingCase{"plugin_session_start", PluginSessionStart{}, "PluginSessionStart"},
        RenderingCase{"new_alarm", NewAlarm{"a1", "5m", std::nullopt, {"wake", "up"}},
                      R"(NewAlarm { self_id: "a1", time_spec: "5m", message_file: None, message: ["wake", "up"] })"},
        RenderingCase{"hook_subagent_start", HookSubagentStart{}, "HookSubagentStart"},
        RenderingCase{"hook_subagent_stop", HookSubagentStop{}, "HookSubagentStop"},
        RenderingCase{"list_working", ListWorking{"a1"}, R"(ListWorking { self_id: Some("a1") })"},
        RenderingCase{"psyche_wrapper", PsycheWrapper{"a1", 60, 2, "main"},
                      R"(PsycheWrapper { self_id: "a1", period: 60, gen: 2, session_name: "main" })"},
        RenderingCase{"spine_wrapper", SpineWrapper{"s1", "t1"}, R"(SpineWrapper { spine_id: "s1", touch_id: "t1" })"},
        RenderingCase{"touch_wrapper", TouchWrapper{"s1", "t1"}, R"(TouchWrapper { spine_id: "s1", touch_id: "t1" })"},
        RenderingCase{"hook_check", HookCheck{}, "HookCheck"},
        RenderingCase{"hook_idle", HookIdle{}, "HookIdle"},
        RenderingCase{"hook_prompt", HookPrompt{}, "HookPrompt"},
        RenderingCase{"echo_commune", EchoCommune{"u1", "a1", "p1"},
                      R"(EchoCommune { session_uuid: "u1", self_id: "a1", psyche_id: "p1" })"},
        RenderingCase{"live_signoff", Live{live::Signoff{"me", "yes", "bye"}},
                      R"(Live { command: Signoff { id: "me", has_psyche: Some("yes"), message: Some("bye") } })"},
        RenderingCase{"live_fork", Live{live::Fork{"a", "b", 5}},
                      R"(Live { command: Fork { src: "a", new_id: "b", period: Some(5) } })"},
        RenderingCase{"live_pick_spec", Live{live::PickSpec{"name"}},
                      R"(Live { command: PickSpec { resolve: Some("name") } })"}),
    vorn::test::row_name);

// 18446744073709551615, the largest value a period can hold; a renderer going through a signed or
// narrower type would print something else.
constexpr auto u64_max = std::numeric_limits<std::uint64_t>::max();
// 4294967295, the limit of the 32-bit gen field.
constexpr auto u32_max = std::numeric_limits<std::uint32_t>::max();

// A live command on its own is rendered as it is inside `Live`.
TEST(Rendering, LiveCommandsOnTheirOwn) {
  // A command without fields is its bare name, with no braces.
  EXPECT_EQ(debug_string(LiveCommands{live::List{}}), "List");
  for (const LiveCommands& command : {LiveCommands{live::Signoff{"me", "yes", "bye"}},
                                      LiveCommands{live::Fork{"a", "b", u64_max}}}) {
    // The inner text is produced by the renderer itself, so this checks only that the two forms
    // agree. The absolute form of such commands is fixed by the Rendering cases.
    EXPECT_EQ("Live { command: " + debug_string(command) + " }", debug_string(Live{command}));
  }
}

// The form of each kind of value, checked on a field that holds it: the
// rendering has the field, "name: value", whole.
struct FieldForm {
  std::string name;
  Commands value;
  // Each entry is a whole "name: value" pair, without the separators around it.
  std::vector<std::string> fields;
};

void PrintTo(const FieldForm& c, std::ostream* out) { *out << c.name; }

// Looks for the field with its separators on both sides, which gives four combinations: first or
// later, followed by another field or last. That keeps "period: 6" from matching inside "period:
// 60", and "id: ..." from matching the tail of "self_id: ...".
testing::AssertionResult has_field(const std::string& rendering, const std::string& field) {
  for (const std::string_view before : {"{ ", ", "}) {
    for (const std::string_view after : {", ", " }"}) {
      if (rendering.find(std::string(before) + field + std::string(after)) != std::string::npos) {
        return testing::AssertionSuccess();
      }
    }
  }
  // The message carries the whole rendering, since a bare false would not show what was there
  // instead.
  return testing::AssertionFailure() << "no field " << field << " in " << rendering;
}

class FieldForms : public ::testing::TestWithParam<FieldForm> {};

TEST_P(FieldForms, AreRenderedInTheirField) {
  const std::string rendering = debug_string(GetParam().value);
  // Non-fatal, so every field that is wrong in one rendering is reported in the same run.
  for (const std::string& field : GetParam().fields) EXPECT_TRUE(has_field(rendering, field));
}

// These are the edges of each kind: zero and the empty text must still appear as Some when
// optional, since None is kept for absent values. Lists are shown empty and with a single element,
// and integers at their limits.
INSTANTIATE_TEST_SUITE_P(
    Model, FieldForms,
    ::testing::Values(
        FieldForm{"optional_empty_text", Reboot{""}, {R"(id: Some(""))"}},
        FieldForm{"integer_limits", PsycheWrapper{"a", u64_max, u32_max, ""},
                  {"period: 18446744073709551615", "gen: 4294967295", R"(session_name: "")"}},
        FieldForm{"optional_integer_limit", Live{live::Fork{"a", "b", u64_max}}, {"period: Some(18446744073709551615)"}},
        FieldForm{"integer_zero", Live{live::PulseWait{0}}, {"seconds: 0"}},
        FieldForm{"optional_integer_zero", Live{live::Revive{"a", 0}}, {"period: Some(0)"}},
        FieldForm{"empty_list", Live{live::ContextSave{"a1", {}}}, {"summary: []"}},
        FieldForm{"one_element_list", Live{live::AmendSignoff{"q", {"x"}}}, {R"(message: ["x"])"}},
        FieldForm{"path_with_invalid_utf8", NewAlarm{"a", "1h", test::not_utf8_path, {}},
                  {R"(message_file: Some(")" + std::string(test::not_utf8_path_escaped) + R"("))"}},
        FieldForm{"escapes_inside_fields", Send{"a\"b", "c\\d\n", "it's", true},
                  {R"(target: "a\"b")", R"(from: Some("c\\d\n"))", R"(reply_to: Some("it's"))", "deferred: true"}}),
    vorn::test::row_name);

// Escapes are checked through the rendering of a one-field variant, and
// through the message that quotes the same text as an unknown subcommand.
std::string render_text(std::string raw) { return debug_string(LiveCommands{live::BootSpine{std::move(raw)}}); }

struct EscapeCase {
  // A std::string, so it can hold a NUL and bytes that are not valid UTF-8.
  std::string raw;
  std::string rendered;    // between the quotes
  std::string in_message;  // as an error message quotes it
  // Besides being printed on failure, it becomes the name of the test, so no two reasons may be
  // equal once their punctuation is replaced.
  std::string reason;
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.reason; }

// Each case runs through two tests, one for the debug rendering and one for the error message, so
// one row states how both treat the same text.
class Escape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escape, RendersBetweenQuotes) {
  // BootSpine has a single text field, so everything between the two quotes comes from the raw
  // text.
  EXPECT_EQ(render_text(GetParam().raw), "BootSpine { id: \"" + GetParam().rendered + "\" }")
      << GetParam().reason;
}

// Messages escape only what is not printable (and the backslash), with the
// same hex form; NUL and the double quote have no short escape there, and
// combining marks stay as they are.
TEST_P(Escape, QuotedInAnErrorMessage) {
  // The text is set between "ab" and "cd", so even the empty case gives a name, 'abcd', that is no
  // command. It also means that a combining mark follows a letter here, and that a sequence cut
  // off at the end of the text is followed by 'c' instead.
  EXPECT_EQ(outcome_of({"vorn", "ab" + GetParam().raw + "cd"}),
            "UnknownSubcommand: unrecognized subcommand 'ab" + GetParam().in_message + "cd'")
      << GetParam().reason;
}

// Leaves out both quotes and the backslash, which have cases of their own, so one constant can
// serve as input and as both expected texts.
constexpr const char* printable_ascii = "plain ASCII ~!@#$%^&*()_+{}|:<>?`-=[];,./ 0123";

INSTANTIATE_TEST_SUITE_P(
    Text, Escape,
    ::testing::Values(
        EscapeCase{"", "", "", "empty text"},
        EscapeCase{printable_ascii, printable_ascii, printable_ascii,
                   "printable ASCII and the plain space render as themselves"},
        EscapeCase{std::string("a\0b", 3), R"(a\0b)", R"(a\u{0}b)",
                   "NUL has a short escape in the rendering"},
        EscapeCase{"\t\n\r", R"(\t\n\r)", R"(\t\n\r)",
                   "tab, line feed, carriage return have short escapes"},
        EscapeCase{"\"", R"(\")", "\"",
                   "the double quote is escaped in the rendering"},
        EscapeCase{"\\", R"(\\)", R"(\\)",
                   "the backslash is escaped"},
        EscapeCase{"it's", "it's", "it's",
                   "the single quote is not escaped"},
        EscapeCase{"\x07", R"(\u{7})", R"(\u{7})",
                   "other C0 controls: hex without leading zeros"},
        EscapeCase{"\x1b[0m", R"(\u{1b}[0m)", R"(\u{1b}[0m)",
                   "escape character"},
        EscapeCase{"\x7f", R"(\u{7f})", R"(\u{7f})",
                   "DEL is a control"},
        EscapeCase{"\u0085", R"(\u{85})", R"(\u{85})",
                   "C1 control (NEL)"},
        EscapeCase{"\u00e9t\u00e9", "\u00e9t\u00e9", "\u00e9t\u00e9",
                   "precomposed letters are printable"},
        EscapeCase{"\u65e5\u672c \u2014 \u00bd", "\u65e5\u672c \u2014 \u00bd", "\u65e5\u672c \u2014 \u00bd",
                   "CJK, em dash, fraction are printable"},
        EscapeCase{"\u0301", R"(\u{301})", "\u0301",
                   "a combining mark alone"},
        EscapeCase{"e\u0301", R"(e\u{301})", "e\u0301",
                   "a combining mark after a letter is escaped in the rendering too"},
        EscapeCase{"\u0300", R"(\u{300})", "\u0300",
                   "the first code point of the combining range"},
        EscapeCase{"\u200b", R"(\u{200b})", R"(\u{200b})",
                   "zero width space is a format character"},
        EscapeCase{"\ufeff", R"(\u{feff})", R"(\u{feff})",
                   "byte order mark is a format character"},
        EscapeCase{"\u061c", R"(\u{61c})", R"(\u{61c})",
                   "Arabic letter mark is a format character"},
        EscapeCase{"x\u202ey", R"(x\u{202e}y)", R"(x\u{202e}y)",
                   "right-to-left override is a format character"},
        EscapeCase{"\u00ad", R"(\u{ad})", R"(\u{ad})",
                   "soft hyphen is a format character"},
        EscapeCase{"\u0378", R"(\u{378})", R"(\u{378})",
                   "unassigned code point"},
        EscapeCase{"\U0010ffff", R"(\u{10ffff})", R"(\u{10ffff})",
                   "the last code point is a noncharacter"},
        EscapeCase{"\ue000", R"(\u{e000})", R"(\u{e000})",
                   "private use, basic plane"},
        EscapeCase{"\U000f0000", R"(\u{f0000})", R"(\u{f0000})",
                   "private use, supplementary plane"},
        EscapeCase{"a\u00a0b", R"(a\u{a0}b)", R"(a\u{a0}b)",
                   "no-break space is a space separator other than U+0020"},
        EscapeCase{"\u3000", R"(\u{3000})", R"(\u{3000})",
                   "ideographic space"},
        EscapeCase{"\u2028\u2029", R"(\u{2028}\u{2029})", R"(\u{2028}\u{2029})",
                   "line and paragraph separators"},
        EscapeCase{"\U0001f600", "\U0001f600", "\U0001f600",
                   "an emoji is printable"},
        EscapeCase{"\U0001fae9", "\U0001fae9", "\U0001fae9",
                   "a face assigned in Unicode 16.0 is printable"},
        EscapeCase{"\U0001f469\u200d\U0001f4bb", "\U0001f469\\u{200d}\U0001f4bb", "\U0001f469\\u{200d}\U0001f4bb",
                   "in a ZWJ sequence only the joiner (a format character) is escaped"},
        EscapeCase{"\u2764\ufe0f", "\u2764\\u{fe0f}", "\u2764\ufe0f",
                   "a variation selector extends a grapheme"},
        EscapeCase{"x\xFFy", R"(x\xFFy)", R"(x\xFFy)",
                   "0xFF never occurs in UTF-8"},
        EscapeCase{"\xE2\x82" "A", R"(\xE2\x82A)", R"(\xE2\x82A)",
                   "truncated sequence, decoding resumes at the next byte"},
        EscapeCase{"ab\xE2\x82", R"(ab\xE2\x82)", R"(ab\xE2\x82)",
                   "sequence truncated by the end of the text"},
        EscapeCase{"\xF0\x9F\x98!", R"(\xF0\x9F\x98!)", R"(\xF0\x9F\x98!)",
                   "truncated four-byte sequence"},
        EscapeCase{"\xC3", R"(\xC3)", R"(\xC3)",
                   "lone lead byte"},
        EscapeCase{"\x80\xBF", R"(\x80\xBF)", R"(\x80\xBF)",
                   "lone continuation bytes"},
        EscapeCase{"\xC0\x80", R"(\xC0\x80)", R"(\xC0\x80)",
                   "overlong NUL"},
        EscapeCase{"\xC1\xBF", R"(\xC1\xBF)", R"(\xC1\xBF)",
                   "overlong two-byte form"},
        EscapeCase{"\xE0\x80\xAF", R"(\xE0\x80\xAF)", R"(\xE0\x80\xAF)",
                   "overlong three-byte form"},
        EscapeCase{"\xF0\x82\x82\xAC", R"(\xF0\x82\x82\xAC)", R"(\xF0\x82\x82\xAC)",
                   "overlong four-byte form"},
        EscapeCase{"\xED\xA0\x80", R"(\xED\xA0\x80)", R"(\xED\xA0\x80)",
                   "encoded surrogate U+D800"},
        EscapeCase{"\xED\x9F\xBF", R"(\u{d7ff})", R"(\u{d7ff})",
                   "U+D7FF, just below the surrogates, decodes; it is unassigned"},
        EscapeCase{"\xED\x9E\xA3", "\xED\x9E\xA3", "\xED\x9E\xA3",
                   "U+D7A3, the last Hangul syllable, is printable"},
        EscapeCase{"\xF4\x90\x80\x80", R"(\xF4\x90\x80\x80)", R"(\xF4\x90\x80\x80)",
                   "above U+10FFFF"},
        EscapeCase{"\xF5\x80\x80\x80", R"(\xF5\x80\x80\x80)", R"(\xF5\x80\x80\x80)",
                   "0xF5 and above never lead a sequence"},
        EscapeCase{"\xC3\xA9\xFF\"", R"(é\xFF\")", R"(é\xFF")",
                   "valid text around an invalid byte is kept"}),
    [](const auto& test) {
      // The reason, as an identifier, names the case.
      std::string name = test.param.reason;
      // Taken by reference so that the name itself is changed: "C1 control (NEL)" becomes
      // "C1_control__NEL_". GoogleTest accepts only letters, digits and underscores here.
      for (char& c : name) {
        // The cast matters because isalnum is undefined for negative values other than EOF, and
        // char may be signed.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      // Must be unique within the suite; GoogleTest stops the program on a duplicate parameter
      // name.
      return name;
    });

// No byte from 0x80 up is a complete UTF-8 sequence by itself: it is a continuation byte, a lead
// byte without its followers, or a byte UTF-8 does not use. So the whole upper half can be checked
// with one rule.
TEST(Escape, EveryLoneNonAsciiByteIsAHexEscape) {
  constexpr std::string_view hex = "0123456789ABCDEF";
  // An int, because an unsigned char would wrap from 0xFF to 0 and the loop would not end.
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    // The high four bits give the first digit and the low four the second: 0xC3 gives C and 3,
    // hence \xC3. Two digits are always written.
    const std::string expected = std::string("\\x") + hex[byte >> 4] + hex[byte & 0xF];
    // The count of 1 builds a string of exactly this byte, with nothing after it that could
    // complete a sequence.
    EXPECT_EQ(render_text(std::string(1, static_cast<char>(byte))), "BootSpine { id: \"" + expected + "\" }")
        << "byte " << byte;
  }
}

}  // namespace
}  // namespace vorn::cli
