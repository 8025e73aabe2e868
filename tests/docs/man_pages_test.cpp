// The man pages as the build wrote them, checked by mandoc and rendered by
// groff: a page for exactly the commands that help shows, no warnings, short
// whatis entries, the sections a reader looks for, and each page showing its
// command's about text and every argument once, backquoted names in bold; the
// root page saying what the program does, and its commands whole at 80
// columns. Also roff escaping, checked by rendering hostile texts with groff
// itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "parse_outcome.hpp"
#include "roff_text.hpp"
#include "run_program.hpp"
#include "shells.hpp"
#include "vorn/cmdline/help.hpp"
#include "vorn/cmdline/summary.hpp"
#include "vorn/cmdline/unicode.hpp"
#include "vorn/grammar.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view groff_program = GROFF_PROGRAM;
constexpr std::string_view mandoc_program = MANDOC_PROGRAM;
constexpr std::string_view lexgrog_program = LEXGROG_PROGRAM;
const fs::path man_dir = MAN_DIR;

#define SKIP_WITHOUT(program, name, package)                                                   \
  if (program.empty())                                                                         \
  GTEST_SKIP() << name " is not installed (Debian package " package "), so the man pages are " \
                  "not checked with it; scripts/ci-install-packages.sh tests installs it"
#define SKIP_WITHOUT_GROFF() SKIP_WITHOUT(groff_program, "groff", "groff-base")

vorn::test::Outcome run(std::string_view program, std::vector<std::string> args) {
  args.insert(args.begin(), fs::path(program).filename().string());
  auto outcome = vorn::test::run_program(std::string(program), args);
  if (!outcome) {
    ADD_FAILURE() << "cannot run " << program;
    return {};
  }
  return *outcome;
}

vorn::test::Outcome groff(std::vector<std::string> args) { return run(groff_program, std::move(args)); }

// The page as plain UTF-8 text, one paragraph per line: no bold or underline,
// no hyphenation, a line long enough that no text is broken. Each page is
// rendered once for all the tests that read it.
std::string rendered(const fs::path& page) {
  static std::map<fs::path, std::string> pages;
  if (const auto found = pages.find(page); found != pages.end()) return found->second;
  const auto outcome = groff({"-man", "-Tutf8", "-P-cbou", "-rLL=2000n", page.string()});
  EXPECT_EQ(outcome.status, 0) << page << ": " << outcome.err;
  if (outcome.status != 0) return outcome.out;
  return pages[page] = outcome.out;
}

struct Page {
  std::string file;
  const cmdline::Command* command;
};

// The pages there must be: the root, each top-level subcommand that help
// shows, and each subcommand of those; `hidden` gets the pages of the hidden
// top-level subcommands, which must not be there.
std::vector<Page> expected_pages(const cmdline::Command& root, std::vector<std::string>& hidden) {
  std::vector<Page> pages{{"vorn.1", &root}};
  for (const cmdline::Command& sub : root.subcommands()) {
    const std::string name = "vorn-" + std::string(sub.name());
    if (sub.is_hidden()) {
      hidden.push_back(name + ".1");
      continue;
    }
    pages.push_back({name + ".1", &sub});
    for (const cmdline::Command& leaf : sub.subcommands()) {
      pages.push_back({name + "-" + std::string(leaf.name()) + ".1", &leaf});
    }
  }
  return pages;
}

class ManPages : public testing::Test {
 protected:
  cmdline::Definition definition = vorn::cli::build_command();
  const cmdline::Command& root = definition.root();
  std::vector<std::string> hidden;
  std::vector<Page> pages = expected_pages(root, hidden);

  std::vector<std::string> all_files() const {
    std::vector<std::string> files;
    for (const Page& page : pages) files.push_back((man_dir / page.file).string());
    return files;
  }
};

TEST_F(ManPages, ExistForExactlyTheCommandsThatHelpShows) {
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(man_dir)) found.insert(entry.path().filename().string());
  std::set<std::string> expected;
  for (const Page& page : pages) expected.insert(page.file);
  EXPECT_EQ(found, expected);
  EXPECT_EQ(pages.size(), 1u + 16u + 15u);
  EXPECT_EQ(hidden.size(), 12u);
  for (const std::string& file : hidden) EXPECT_FALSE(found.contains(file)) << file;
}

TEST_F(ManPages, RenderWithoutWarnings) {
  SKIP_WITHOUT_GROFF();
  // One run per output device over all pages; a warning names its page.
  const std::vector<std::string> files = all_files();
  for (const auto& device : {"-Tps", "-Tutf8"}) {
    std::vector<std::string> args{device, "-man", "-ww", "-z"};
    args.insert(args.end(), files.begin(), files.end());
    const auto outcome = groff(args);
    EXPECT_EQ(outcome.status, 0) << device;
    EXPECT_EQ(outcome.err, "") << device;
  }
}

// A help or about text as a page shows it: the names between backquotes in
// `names`, and in `shown` without their backquotes.
struct ShownText {
  std::string shown;
  std::vector<std::string> names;
};

ShownText shown_text(std::string_view text) {
  ShownText result;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find('`', at);
    const std::size_t close = open == std::string_view::npos ? open : text.find('`', open + 1);
    if (close == std::string_view::npos) {
      result.shown += text.substr(at);
      break;
    }
    result.names.emplace_back(text.substr(open + 1, close - open - 1));
    result.shown += std::string(text.substr(at, open - at)) + result.names.back();
    at = close + 1;
  }
  return result;
}

// What a page must show of its command: the about text, and each argument's
// switches, value name, help text and default.
std::vector<std::string> excerpts_of(const cmdline::Command& command) {
  std::vector<std::string> excerpts{shown_text(command.about()).shown, "--help"};
  for (const cmdline::Arg& arg : command.args()) {
    if (!arg.long_name().empty()) excerpts.push_back("--" + std::string(arg.long_name()));
    if (arg.short_name() != 0) excerpts.push_back(std::string{'-', arg.short_name(), ','});
    if (!arg.is_flag()) excerpts.emplace_back(arg.value_name());
    if (!arg.help().empty()) excerpts.push_back(shown_text(arg.help()).shown);
    if (arg.has_default()) excerpts.push_back("default: " + std::string(arg.default_value()));
  }
  return excerpts;
}

TEST_F(ManPages, ShowTheAboutTextAndEveryArgument) {
  SKIP_WITHOUT_GROFF();
  for (const Page& page : pages) {
    const std::string text = rendered(man_dir / page.file);
    for (const std::string& excerpt : excerpts_of(*page.command)) {
      EXPECT_NE(text.find(excerpt), std::string::npos) << page.file << " does not show: " << excerpt;
    }
  }
}

TEST_F(ManPages, RootPageGivesVersionExitStatusAndEnvironmentButNoHiddenCommand) {
  SKIP_WITHOUT_GROFF();
  const std::string text = rendered(man_dir / "vorn.1");
  for (const std::string_view excerpt : {"--version", "1.9.11", "EXIT STATUS", "ENVIRONMENT", "NO_COLOR",
                                         "CLICOLOR_FORCE", "COLUMNS", "VORN_COMPLETE", "vorn-live(1)"}) {
    EXPECT_NE(text.find(excerpt), std::string::npos) << excerpt;
  }
  for (const cmdline::Command& sub : root.subcommands()) {
    if (sub.is_hidden()) {
      EXPECT_EQ(text.find(sub.about()), std::string::npos) << sub.name();
    }
  }
}

TEST_F(ManPages, PassMandocLintWithoutAMessage) {
  SKIP_WITHOUT(mandoc_program, "mandoc", "mandoc");
  std::vector<std::string> args{"-T", "lint"};
  const std::vector<std::string> files = all_files();
  args.insert(args.end(), files.begin(), files.end());
  const auto outcome = run(mandoc_program, args);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out + outcome.err, "");
}

// What whatis and apropos show for each page: its name, " - ", and a
// description of at most 80 columns.
TEST_F(ManPages, WhatisDescriptionsFitIn80Columns) {
  SKIP_WITHOUT(lexgrog_program, "lexgrog", "man-db");
  for (const Page& page : pages) {
    const auto outcome = run(lexgrog_program, {(man_dir / page.file).string()});
    EXPECT_EQ(outcome.status, 0) << page.file;
    // "<path>: "<name> - <description>"\n"
    const std::string name = fs::path(page.file).stem().string();
    const std::size_t start = outcome.out.find(": \"" + name + " - ");
    ASSERT_NE(start, std::string::npos) << outcome.out;
    const std::size_t from = start + name.size() + 6;
    const std::string description = outcome.out.substr(from, outcome.out.rfind('"') - from);
    EXPECT_FALSE(description.empty()) << page.file;
    EXPECT_LE(cmdline::display_width(description), 80u) << page.file << ": " << description;
  }
}

// The page as groff lays it out for a terminal of `columns` columns, without
// bold or underline.
std::string rendered_at(const fs::path& page, int columns) {
  const auto outcome = groff({"-man", "-Tutf8", "-P-cbou", "-rLL=" + std::to_string(columns) + "n", page.string()});
  EXPECT_EQ(outcome.status, 0) << page << ": " << outcome.err;
  return outcome.out;
}

// The page's lines, their indentation and trailing spaces removed.
std::set<std::string> lines_of(const std::string& text) {
  std::set<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos) lines.insert(line.substr(first, line.find_last_not_of(' ') - first + 1));
  }
  return lines;
}

// The page in bold as groff shows it on a terminal by overstriking, each run
// of bold characters marked by a '*' before and after it; a space between
// two bold characters is part of the run.
std::string bold_marked(const fs::path& page) {
  const std::string text = groff({"-man", "-Tutf8", "-P-cu", "-rLL=2000n", page.string()}).out;
  std::string marked;
  bool in_bold = false;
  for (std::size_t i = 0; i < text.size();) {
    const bool bold = i + 2 < text.size() && text[i + 1] == '\b' && text[i + 2] == text[i];
    const bool space_in_run = in_bold && text[i] == ' ' && i + 3 < text.size() && text[i + 2] == '\b';
    if (bold != in_bold && !space_in_run) {
      marked += '*';
      in_bold = bold;
    }
    marked += text[i];
    i += bold ? 3 : 1;
  }
  return marked;
}

// The rendered page by section: each title (NAME, EXIT STATUS) with the
// lines under it, their indentation removed.
std::map<std::string, std::string> sections_of(const std::string& text) {
  std::map<std::string, std::string> sections;
  std::string* current = nullptr;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = std::string_view(text).substr(start, end - start);
    start = end + 1;
    const bool title = !line.empty() && line.front() != ' ' &&
                       line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ ") == std::string::npos;
    if (title) {
      current = &sections[std::string(line)];
    } else if (current != nullptr && !line.empty() && line.front() == ' ') {
      *current += std::string(line.substr(line.find_first_not_of(' '))) + "\n";
    }
  }
  return sections;
}

TEST_F(ManPages, EveryPageHasNameSynopsisOptionsExitStatusAndSeeAlso) {
  SKIP_WITHOUT_GROFF();
  for (const Page& page : pages) {
    const auto sections = sections_of(rendered(man_dir / page.file));
    for (const char* title : {"NAME", "SYNOPSIS", "OPTIONS", "EXIT STATUS", "SEE ALSO"}) {
      EXPECT_TRUE(sections.contains(title)) << page.file << " has no " << title;
    }
    // The front end's environment and the examples are the root page's alone.
    const bool is_root = page.command == &root;
    EXPECT_EQ(sections.contains("ENVIRONMENT"), is_root) << page.file;
    EXPECT_EQ(sections.contains("EXAMPLES"), is_root) << page.file;
    // So is -V/--version: the root alone has a version.
    const std::string options = sections.contains("OPTIONS") ? sections.at("OPTIONS") : "";
    EXPECT_NE(options.find("-h, --help\n"), std::string::npos) << page.file;
    EXPECT_EQ(options.find("--version") != std::string::npos, is_root) << page.file;
    EXPECT_EQ(options.find("-V") != std::string::npos, is_root) << page.file;
  }
}

TEST_F(ManPages, RootPageNamesEveryVariableOfTheFrontEnd) {
  SKIP_WITHOUT_GROFF();
  const auto sections = sections_of(rendered(man_dir / "vorn.1"));
  const std::string environment = sections.contains("ENVIRONMENT") ? sections.at("ENVIRONMENT") : "";
  // Each a term of its own: at the start of a line, its text after it or below.
  const std::string lines = "\n" + environment;
  for (const std::string variable : {"COLUMNS", "TERM", "NO_COLOR", "CLICOLOR", "CLICOLOR_FORCE", "VORN_COMPLETE"}) {
    const bool is_term = lines.contains("\n" + variable + "\n") || lines.contains("\n" + variable + " ");
    EXPECT_TRUE(is_term) << variable;
  }
  EXPECT_NE(environment.find("source <(VORN_COMPLETE=bash vorn)"), std::string::npos);
}

TEST_F(ManPages, SeeAlsoNamesTheRootParentSiblingsAndChildren) {
  SKIP_WITHOUT_GROFF();
  struct Case {
    const char* file;
    std::vector<std::string> named;
    std::vector<std::string> not_named;
  };
  const Case cases[] = {
      {"vorn.1", {"vorn-setup(1)", "vorn-live(1)", "vorn-doctor(1)"}, {"vorn(1)", "vorn-live-fork(1)"}},
      {"vorn-send.1", {"vorn(1)", "vorn-setup(1)", "vorn-live(1)"}, {"vorn-send(1)", "vorn-live-fork(1)"}},
      {"vorn-live.1", {"vorn(1)", "vorn-send(1)", "vorn-live-start(1)", "vorn-live-fork(1)"}, {"vorn-live(1)"}},
      {"vorn-live-fork.1", {"vorn(1)", "vorn-live(1)", "vorn-live-start(1)"}, {"vorn-send(1)", "vorn-live-fork(1)"}},
  };
  for (const Case& c : cases) {
    const auto sections = sections_of(rendered(man_dir / c.file));
    const std::string see_also = sections.contains("SEE ALSO") ? sections.at("SEE ALSO") : "";
    // "vorn(1), vorn-send(1), ..." in one paragraph.
    const std::string listed = " " + see_also.substr(0, see_also.find('\n')) + ",";
    for (const std::string& page : c.named) {
      EXPECT_NE(listed.find(" " + page + ","), std::string::npos) << c.file << " names no " << page;
    }
    for (const std::string& page : c.not_named) {
      EXPECT_EQ(listed.find(" " + page + ","), std::string::npos) << c.file << " names " << page;
    }
  }
}

// NAME gives a summary of at most a line; DESCRIPTION gives the whole about
// text only where the summary leaves some of it out, never the summary again.
TEST_F(ManPages, DescriptionDoesNotRepeatTheName) {
  SKIP_WITHOUT_GROFF();
  for (const Page& page : pages) {
    const auto sections = sections_of(rendered(man_dir / page.file));
    const std::string name = sections.contains("NAME") ? sections.at("NAME") : "";
    const std::size_t dash = name.find(" - ");
    ASSERT_NE(dash, std::string::npos) << page.file << ": " << name;
    const std::string summary = name.substr(dash + 3);
    if (!sections.contains("DESCRIPTION")) continue;
    const std::string description = "\n" + sections.at("DESCRIPTION");
    EXPECT_EQ(description.find("\n" + summary), std::string::npos) << page.file << " repeats " << summary;
  }
  const auto new_alarm = sections_of(rendered(man_dir / "vorn-new-alarm.1"));
  const std::string_view about = root.find_subcommand("new-alarm")->about();
  EXPECT_EQ(new_alarm.at("NAME"), "vorn-new-alarm - " + cmdline::summary(about) + "\n");
  EXPECT_NE(new_alarm.at("DESCRIPTION").find(about), std::string::npos);
}

// COMMANDS lists what help lists under "Commands", in its order, the
// built-in help subcommand included.
TEST_F(ManPages, CommandsListWhatHelpLists) {
  SKIP_WITHOUT_GROFF();
  for (const Page& page : pages) {
    const std::string path = fs::path(page.file).stem().string();
    const cmdline::HelpPage help = cmdline::help_page(*page.command, path);
    const auto listed = std::ranges::find(help.sections, "Commands", &cmdline::HelpSection::title);
    const auto sections = sections_of(rendered(man_dir / page.file));
    ASSERT_EQ(sections.contains("COMMANDS"), listed != help.sections.end()) << page.file;
    if (listed == help.sections.end()) continue;
    const std::string commands = "\n" + sections.at("COMMANDS");
    std::size_t at = 0;
    for (const cmdline::HelpRow& row : listed->rows) {
      const std::string name = cmdline::plain_text(row.name);
      const std::size_t found = std::min(commands.find("\n" + name + " ", at), commands.find("\n" + name + "\n", at));
      ASSERT_NE(found, std::string::npos) << page.file << " does not list " << name << " where help does";
      at = found + 1;
    }
  }
}

// `vorn live` needs a subcommand; the page says so, and no other page does.
TEST_F(ManPages, LivePageSaysASubcommandIsRequired) {
  SKIP_WITHOUT_GROFF();
  for (const Page& page : pages) {
    const auto sections = sections_of(rendered(man_dir / page.file));
    const std::string description = sections.contains("DESCRIPTION") ? sections.at("DESCRIPTION") : "";
    const bool says_required = description.contains("requires one of the commands below");
    EXPECT_EQ(says_required, page.file == "vorn-live.1") << page.file;
  }
  const auto live = sections_of(rendered(man_dir / "vorn-live.1"));
  EXPECT_EQ(live.at("SYNOPSIS"), "vorn live <COMMAND>\n");
}

// Each default is given once, where the help text gives it or else in the
// argument's facts; a flag has no type line; a value to give is written
// <NAME> or [NAME] everywhere, synopsis included, the name in italics.
TEST_F(ManPages, ShowEachDefaultOnceAndEveryPlaceholderAlike) {
  SKIP_WITHOUT_GROFF();
  for (const Page& page : pages) {
    const std::string text = rendered(man_dir / page.file);
    std::map<std::string, int> defaults;
    for (const cmdline::Arg& arg : page.command->args()) {
      if (arg.has_default()) ++defaults["default: " + std::string(arg.default_value())];
    }
    for (const auto& [fact, count] : defaults) {
      int shown = 0;
      for (std::size_t at = text.find(fact); at != std::string::npos; at = text.find(fact, at + 1)) ++shown;
      EXPECT_EQ(shown, count) << page.file << ": " << fact;
    }
    EXPECT_EQ(text.find("Type: flag"), std::string::npos) << page.file;

    std::ifstream in(man_dir / page.file, std::ios::binary);
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (std::size_t at = source.find("\\fI"); at != std::string::npos; at = source.find("\\fI", at + 1)) {
      const char before = at > 0 ? source[at - 1] : '\n';
      EXPECT_TRUE(before == '<' || before == '[') << page.file << ": an italic name outside brackets at " << at;
    }
  }
  const auto poll = sections_of(rendered(man_dir / "vorn-poll.1"));
  EXPECT_EQ(poll.at("SYNOPSIS"), "vorn poll [OPTIONS] <ID> [MODE]\n");
  EXPECT_NE(poll.at("OPTIONS").find("--timeout <TIMEOUT>\n"), std::string::npos);
}

TEST_F(ManPages, RootPageShowsEverySetUpCommandWholeOnALineAt80Columns) {
  SKIP_WITHOUT_GROFF();
  const std::set<std::string> lines = lines_of(rendered_at(man_dir / "vorn.1", 80));
  for (const vorn::app::Shell& shell : vorn::app::shells) {
    EXPECT_TRUE(lines.contains(std::string(shell.setup_line))) << shell.name << ": " << shell.setup_line;
    // A command to run first is a command line too (a command name alone is running text).
    if (shell.after.contains(' ')) {
      EXPECT_TRUE(lines.contains(std::string(shell.after))) << shell.name << ": " << shell.after;
    }
  }
}

// The root page says first what this program does: it prints the command a
// command line parses to, as the page shows whole for its example.
TEST_F(ManPages, RootPageDescriptionSaysThatTheProgramPrintsTheCommandAndRunsNothing) {
  SKIP_WITHOUT_GROFF();
  const std::set<std::string> lines = lines_of(rendered_at(man_dir / "vorn.1", 80));
  EXPECT_TRUE(lines.contains("vorn send bob"));
  EXPECT_TRUE(lines.contains(outcome_of({"vorn", "send", "bob"})));
  const auto sections = sections_of(rendered(man_dir / "vorn.1"));
  const std::string description = sections.contains("DESCRIPTION") ? sections.at("DESCRIPTION") : "";
  EXPECT_TRUE(description.starts_with("This program checks a command line against the grammar of vorn"))
      << description;
  EXPECT_NE(description.find("It runs nothing."), std::string::npos) << description;
}

// A name between backquotes in a help or about text is bold on the page,
// without its backquotes; the summary on the NAME line stays plain text.
TEST_F(ManPages, ShowBackquotedNamesInCodeStyle) {
  SKIP_WITHOUT_GROFF();
  int names = 0;
  for (const Page& page : pages) {
    std::vector<std::string_view> texts{page.command->about()};
    for (const cmdline::Arg& arg : page.command->args()) texts.push_back(arg.help());
    const std::string marked = bold_marked(man_dir / page.file);
    for (const std::string_view text : texts) {
      for (const std::string& name : shown_text(text).names) {
        EXPECT_NE(marked.find('*' + name + '*'), std::string::npos) << page.file << ": " << name;
        ++names;
      }
    }
    auto sections = sections_of(rendered(man_dir / page.file));
    sections.erase("NAME");
    for (const auto& [title, text] : sections) {
      EXPECT_EQ(text.find('`'), std::string::npos) << page.file << ", " << title << ": " << text;
    }
  }
  EXPECT_GT(names, 0) << "no help or about text names something between backquotes";
}

// Texts that roff would misread, each with what it tries, and how the page
// must show them (the text itself unless it holds what no page can show).
struct Hostile {
  const char* text;
  const char* shown;
  const char* why;
};

const Hostile hostile_texts[] = {
    {"use `send --reply-to` instead", "use `send --reply-to` instead", "backquotes and switch hyphens"},
    {".TH FAKE 1", ".TH FAKE 1", "a leading dot, a request otherwise"},
    {"'br", "'br", "a leading quote, the other control character"},
    {" leading space", " leading space", "a leading space, a break otherwise"},
    {"C:\\fBold\\fR \\- \\\\", "C:\\fBold\\fR \\- \\\\", "backslashes, escapes otherwise"},
    {"kind is \"resolve\" instead", "kind is \"resolve\" instead", "inner double quotes"},
    {"ID \xe2\x80\x94 must", "ID \xe2\x80\x94 must", "the em dash"},
    {"one <EVENT> line | a & b % c", "one <EVENT> line | a & b % c", "characters roff leaves alone"},
    {"~/x ^y", "~/x ^y", "tilde and caret, modifier letters otherwise"},
    {"caf\xc3\xa9", "caf\xc3\xa9", "a Latin-1 letter"},
    {"bell\x07", "bell\\u{7}", "a control character, shown visibly"},
    {"bad\xff", "bad\\xff", "a byte that is not UTF-8, shown visibly"},
};

TEST(RoffEscaping, GroffShowsEveryTextAsWritten) {
  SKIP_WITHOUT_GROFF();
  std::string page = ".TH T 1\n.nh\n.ad l\n.SH NAME\nt \\- t\n.SH DESCRIPTION\n";
  for (const Hostile& hostile : hostile_texts) page += vorn::gen::escape_roff(hostile.text) + "\n.br\n";
  const fs::path path = fs::path(testing::TempDir()) / "hostile.1";
  std::ofstream(path, std::ios::binary) << page;

  const auto check = groff({"-man", "-ww", "-z", path.string()});
  EXPECT_EQ(check.err, "");
  std::string text = rendered(path);
  for (const Hostile& hostile : hostile_texts) {
    // Each text is a line of its own, indented by the section.
    EXPECT_NE(text.find("\n       " + std::string(hostile.shown) + "\n"), std::string::npos)
        << hostile.why << "\n" << text;
  }
}

}  // namespace
