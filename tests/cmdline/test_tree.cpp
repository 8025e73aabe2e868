/*
 * Builds a command tree that covers the parser's features, runs word lists against it and turns
 * the outcome into one line of text that a test can compare. A parse yields either matches or an
 * error, and an overload of the renderer takes each. For matches, the renderer walks the
 * definition and the matches down together, one command level at a time, taking values out as it
 * goes, so a set of matches can be rendered once. The definition decides the order of the fields
 * and the type under which each value is taken.
 */
#include "test_tree.hpp"

#include <filesystem>

#include "vorn/cmdline/path_text.hpp"

namespace cmdline::test {

// Tests compare whole rendered lines, so adding an argument with a default, or a flag, to a
// command here changes the expected text wherever that command is parsed. In `leaf`, for example,
// `mode`, `timeout` and `all` appear even when the command line gives just the id.
Command test_tree(Arena& arena) {
  return Command("prog", arena)
      .about("Test program for the parser")
      .version("1.2.3")
      .help_when_empty()
      .subcommands(
          Command("send", arena)
              .about("Send a message")
              .hidden_alias("deliver")
              .args({
                  Arg::positional("target").value_name("TARGET").required().help("Who receives it"),
                  Arg::positional("from").value_name("FROM"),
                  Arg::option("reply_to").long_name("reply-to").value_name("REPLY_TO").help("Answer this message"),
                  Arg::flag("deferred").long_name("deferred").short_name('d').help("Deliver later"),
              }),
          Command("types", arena)
              .about("One switch per value type")
              .args({
                  Arg::option("text").long_name("text"),
                  Arg::option("big").long_name("big").type(ValueType::U64),
                  Arg::option("small").long_name("small").type(ValueType::U32),
                  Arg::option("file").long_name("file").type(ValueType::Path),
              }),
          Command("leaf", arena)
              .about("Every kind of argument")
              .args({
                  Arg::positional("id").required().help("The identifier"),
                  Arg::positional("mode").value_name("MODE").default_value("listen"),
                  Arg::positional("words").value_name("WORDS").trailing(),
                  Arg::option("timeout").long_name("timeout").type(ValueType::U64).default_value("500")
                      .help("How long to wait"),
                  Arg::option("message").long_name("message").short_name('m').help("Text to send"),
                  Arg::flag("all").long_name("all").short_name('a').help("Act on everything"),
                  Arg::option("count").short_name('c').type(ValueType::U32).help("How many"),
                  Arg::option("file").long_name("file").type(ValueType::Path),
              }),
          Command("live", arena)
              .about("Live subcommands")
              .subcommand_required()
              .help_when_empty()
              .subcommands(
                  Command("start", arena).about("Start an agent").arg(Arg::positional("name").required()),
                  Command("stop", arena).about("Stop an agent").arg(Arg::flag("force").long_name("force").short_name('f')),
                  Command("secret", arena).about("Hidden live command").hidden()),
          Command("hook", arena).about("Hidden hook handler").hidden(),
          Command("mixed", arena)
              .about("A positional before subcommands")
              .arg(Arg::positional("first"))
              .subcommand(Command("sub", arena).about("Nested")),
          Command("pick", arena)
              .about("Choose one colour")
              .grouped_args("Colour", {
                  Arg::flag("red").long_name("red"),
                  Arg::flag("blue").long_name("blue"),
                  Arg::option("shade").long_name("shade"),
              }));
}

std::expected<Matches, ParseError> parse_words(const Command& root, const std::vector<std::string>& words) {
  // The parser expects the program's name as the first word, so the callers' lists start at the
  // first real argument.
  std::vector<std::string> args{"prog"};
  args.insert(args.end(), words.begin(), words.end());
  return parse(root, args);
}

namespace {

// The branches are chosen at compile time, since std::to_string has no overload for strings or
// paths. The bool branch has to come before the last one: std::to_string(true) would compile and
// give "1".
template <class T>
std::string format_value(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return '"' + value + '"';
  } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
    // The prefix keeps a path apart from a string with the same text: path"a" against "a".
    return "path\"" + word_from_path(value) + '"';
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else {
    return std::to_string(value);
  }
}

// Appends " id=value" for one argument, or nothing when the matches hold no value for it. `T` must
// be the type that goes with arg.type(), because taking a value as another type ends the process.
template <class T>
void render_values(std::string& out, Matches& matches, const Arg& arg) {
  auto values = matches.take_all<T>(arg.id());
  if (!values) return;
  out += " " + std::string(arg.id()) + "=";
  // The brackets follow the definition and not the number of values, so a trailing list with the
  // single value 5 still reads [5].
  if (arg.is_trailing()) out += '[';
  for (std::size_t i = 0; i < values->size(); ++i) out += (i > 0 ? "," : "") + format_value<T>((*values)[i]);
  if (arg.is_trailing()) out += ']';
}

}  // namespace

// Takes the matches by value, so that the variable can be replaced by the matches of the next
// level down as the loop descends.
std::string render(const Command& root, Matches matches) {
  std::string out;
  const Command* command = &root;
  for (;;) {
    std::string fields;
    for (const Arg& arg : command->args()) {
      // Links each ValueType to the C++ type its values are stored as; a new ValueType needs a
      // case here, or its values would be left out of the line.
      switch (arg.type()) {
        case ValueType::String: render_values<std::string>(fields, matches, arg); break;
        case ValueType::U64: render_values<std::uint64_t>(fields, matches, arg); break;
        case ValueType::U32: render_values<std::uint32_t>(fields, matches, arg); break;
        case ValueType::Path: render_values<std::filesystem::path>(fields, matches, arg); break;
        case ValueType::Flag: render_values<bool>(fields, matches, arg); break;
      }
    }
    // Each field brings a leading space, and substr drops the first one: " one=4 rest=[5,6,7]"
    // becomes "nums(one=4 rest=[5,6,7])". The check for empty is needed because substr(1) on an
    // empty string throws.
    out += std::string(command->name()) + "(" + fields.substr(fields.empty() ? 0 : 1) + ")";
    auto sub = matches.take_subcommand();
    if (!sub) return out;
    command = command->find_subcommand(sub->first);
    // A name that the definition lacks is written into the line, so the comparison fails with
    // readable text and the null pointer is not followed.
    if (command == nullptr) return out + " unknown-subcommand(" + std::string(sub->first) + ")";
    matches = std::move(sub->second);
    out += ' ';
  }
}

// Lets a test pass the result of a parse straight in and compare success and failure in the same
// way, as one string.
std::string render(const Command& root, std::expected<Matches, ParseError> result) {
  if (!result) return "error " + std::string(to_string(result.error().kind())) + ": " + result.error().message();
  return render(root, std::move(*result));
}

}  // namespace cmdline::test
