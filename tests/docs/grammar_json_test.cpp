// grammar.json as the build wrote it, read back and compared node for node
// with the definition, each command's help_when_empty with what the parser
// does with a command line that ends there; and JSON strings that read back
// as the text written.
// (validate_grammar.py checks the file against its schema.)
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "json_reader.hpp"
#include "json_text.hpp"
#include "vorn/cli.hpp"
#include "vorn/grammar.hpp"

namespace {

using docs_test::JsonArray;
using docs_test::JsonObject;
using docs_test::JsonValue;

// What a node must hold when the writer is right; the test's own table, so
// that a wrong name in the writer's cannot hide.
std::string type_keyword(cmdline::ValueType type) {
  switch (type) {
    case cmdline::ValueType::String: return "string";
    case cmdline::ValueType::U64: return "u64";
    case cmdline::ValueType::U32: return "u32";
    case cmdline::ValueType::Path: return "path";
    case cmdline::ValueType::Flag: return "flag";
  }
  return "?";
}

std::vector<std::string> keys_of(const JsonObject& object) {
  std::vector<std::string> keys;
  for (const auto& member : object) keys.push_back(member.first);
  return keys;
}

const JsonValue& member(const JsonObject& object, const std::string& key) {
  static const JsonValue missing{std::string("<missing>")};
  for (const auto& [name, value] : object) {
    if (name == key) return value;
  }
  return missing;
}

// A text as the JSON of an absent-or-present text: null or the string.
JsonValue text_or_null(std::string_view text, bool present) {
  return present ? JsonValue{std::string(text)} : JsonValue{nullptr};
}

std::string shown(const JsonValue& value) {
  if (std::holds_alternative<std::nullptr_t>(value.value)) return "null";
  if (const auto* b = std::get_if<bool>(&value.value)) return *b ? "true" : "false";
  if (const auto* s = std::get_if<std::string>(&value.value)) return '"' + *s + '"';
  return "<array, object or number>";
}

#define EXPECT_JSON(actual, expected) EXPECT_TRUE((actual) == (expected)) << shown(actual) << " != " << shown(expected)

void expect_arg(const JsonValue& json, const cmdline::Arg& arg) {
  SCOPED_TRACE("argument " + std::string(arg.id()));
  const auto* object = std::get_if<JsonObject>(&json.value);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(keys_of(*object), (std::vector<std::string>{"id", "positional", "long", "short", "value_name", "type",
                                                        "required", "default", "trailing", "help"}));
  EXPECT_JSON(member(*object, "id"), JsonValue{std::string(arg.id())});
  EXPECT_JSON(member(*object, "positional"), JsonValue{arg.is_positional()});
  EXPECT_JSON(member(*object, "long"), text_or_null(arg.long_name(), !arg.long_name().empty()));
  EXPECT_JSON(member(*object, "short"), text_or_null(std::string(1, arg.short_name()), arg.short_name() != 0));
  EXPECT_JSON(member(*object, "value_name"), text_or_null(arg.value_name(), !arg.is_flag()));
  EXPECT_JSON(member(*object, "type"), JsonValue{type_keyword(arg.type())});
  EXPECT_JSON(member(*object, "required"), JsonValue{arg.is_required()});
  EXPECT_JSON(member(*object, "default"), text_or_null(arg.default_value(), arg.has_default() && !arg.is_flag()));
  EXPECT_JSON(member(*object, "trailing"), JsonValue{arg.is_trailing()});
  EXPECT_JSON(member(*object, "help"), text_or_null(arg.help(), !arg.help().empty()));
}

// The commands that must be given a subcommand, by their paths: the test's
// own list, so that a command losing the setting cannot hide.
const std::set<std::string> needing_a_subcommand{"vorn live"};

// Whether the command line that names a command ({"vorn", "live"}) and gives
// it nothing is refused with its help, as the parser answers it.
bool refused_with_help_when_bare(const std::vector<std::string>& words) {
  const auto parsed = vorn::cli::parse_command_line(words);
  return !parsed && parsed.error().kind() == cmdline::ErrorKind::HelpOnEmpty;
}

// `words` name the command: {"vorn", "live"}.
void expect_command(const JsonValue& json, const cmdline::Command& command, const std::vector<std::string>& words) {
  std::string path;
  for (const std::string& word : words) path += (path.empty() ? "" : " ") + word;
  SCOPED_TRACE(path);
  const auto* object = std::get_if<JsonObject>(&json.value);
  ASSERT_NE(object, nullptr);
  const bool is_root = path == "vorn";
  std::vector<std::string> keys{"name", "about", "hidden", "subcommand_required", "help_when_empty", "aliases", "args",
                                "subcommands"};
  if (command.has_version()) keys.insert(keys.begin() + 1, "version");
  if (is_root) keys.insert(keys.begin(), "schema_version");
  EXPECT_EQ(keys_of(*object), keys);
  if (is_root) {
    EXPECT_JSON(member(*object, "schema_version"), JsonValue{JsonValue::Number{"2"}});
  }
  EXPECT_JSON(member(*object, "name"), JsonValue{std::string(command.name())});
  if (command.has_version()) {
    EXPECT_JSON(member(*object, "version"), JsonValue{std::string(command.version())});
  }
  EXPECT_JSON(member(*object, "about"), text_or_null(command.about(), !command.about().empty()));
  EXPECT_JSON(member(*object, "hidden"), JsonValue{command.is_hidden()});
  EXPECT_JSON(member(*object, "subcommand_required"), JsonValue{needing_a_subcommand.contains(path)});
  // What the command line that ends here does, for hidden commands too.
  EXPECT_JSON(member(*object, "help_when_empty"), JsonValue{refused_with_help_when_bare(words)});

  // Every alias is understood but never shown, so each is marked hidden.
  JsonArray aliases;
  for (const auto alias : command.aliases()) {
    aliases.push_back(JsonValue{JsonObject{{"name", JsonValue{std::string(alias)}}, {"hidden", JsonValue{true}}}});
  }
  EXPECT_JSON(member(*object, "aliases"), JsonValue{aliases});

  const auto* args = std::get_if<JsonArray>(&member(*object, "args").value);
  ASSERT_NE(args, nullptr);
  ASSERT_EQ(args->size(), command.args().size());
  for (std::size_t i = 0; i < args->size(); ++i) expect_arg((*args)[i], command.args()[i]);

  const auto* subcommands = std::get_if<JsonArray>(&member(*object, "subcommands").value);
  ASSERT_NE(subcommands, nullptr);
  ASSERT_EQ(subcommands->size(), command.subcommands().size());
  for (std::size_t i = 0; i < subcommands->size(); ++i) {
    const cmdline::Command& sub = command.subcommands()[i];
    std::vector<std::string> sub_words = words;
    sub_words.emplace_back(sub.name());
    expect_command((*subcommands)[i], sub, sub_words);
  }
}

TEST(GrammarJson, DescribesEveryCommandAndArgumentOfTheDefinition) {
  std::ifstream in(GRAMMAR_JSON, std::ios::binary);
  ASSERT_TRUE(in) << "cannot read " << GRAMMAR_JSON;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto json = docs_test::read_json(text);
  ASSERT_TRUE(json) << GRAMMAR_JSON << " is not JSON: " << json.error();

  expect_command(*json, vorn::cli::build_command().root(), {"vorn"});
}

// Texts that a JSON string must carry unchanged, each with what it tries.
const std::pair<const char*, const char*> round_trips[] = {
    {"say \"resolve\" now", "inner double quotes"},
    {"a\\b\\\\", "backslashes"},
    {"line\nbreak\ttab\rreturn\b\f", "controls with short escapes"},
    {"\x01\x1f\x7f", "controls without one, and DEL"},
    {"Source agent ID \xe2\x80\x94 must", "the em dash, as UTF-8"},
    {"\xf0\x9f\x98\x80 U+1F600", "a character outside the BMP"},
    {"</script><EVENT>|`x`", "markup and table characters, which JSON leaves alone"},
    {"", "the empty text"},
};

TEST(JsonString, ReadsBackAsTheTextWritten) {
  for (const auto& [text, what] : round_trips) {
    const auto json = docs_test::read_json(vorn::gen::json_string(text));
    ASSERT_TRUE(json) << what << ": " << json.error();
    EXPECT_JSON(*json, JsonValue{std::string(text)}) << " (" << what << ")";
  }
}

TEST(JsonString, WritesBytesThatAreNotUtf8AsTheReplacementCharacter) {
  EXPECT_EQ(vorn::gen::json_string("a\xff" "b\xc0\xaf"), "\"a\xef\xbf\xbd" "b\xef\xbf\xbd\xef\xbf\xbd\"");
}

}  // namespace
