// The man pages as the build wrote them, rendered by groff: a page for exactly
// the commands that help shows, no warnings, and each page showing its
// command's about text and every argument. Also roff escaping, checked by
// rendering hostile texts with groff itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "roff_text.hpp"
#include "run_program.hpp"
#include "vorn/grammar.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view groff_program = GROFF_PROGRAM;
const fs::path man_dir = MAN_DIR;

#define SKIP_WITHOUT_GROFF()                                                                  \
  if (groff_program.empty())                                                                  \
  GTEST_SKIP() << "groff is not installed (Debian package groff-base), so the man pages are " \
                  "not rendered; scripts/ci-man-pages.sh installs it"

vorn::test::Outcome groff(std::vector<std::string> args) {
  args.insert(args.begin(), "groff");
  auto outcome = vorn::test::run_program(std::string(groff_program), args);
  if (!outcome) {
    ADD_FAILURE() << "cannot run " << groff_program;
    return {};
  }
  return *outcome;
}

// The page as plain UTF-8 text, one paragraph per line: no bold or underline,
// no hyphenation, a line long enough that no text is broken.
std::string rendered(const fs::path& page) {
  const auto outcome = groff({"-man", "-Tutf8", "-P-cbou", "-rLL=2000n", page.string()});
  EXPECT_EQ(outcome.status, 0) << page << ": " << outcome.err;
  return outcome.out;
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
  std::vector<std::string> files;
  for (const Page& page : pages) files.push_back((man_dir / page.file).string());
  for (const auto& device : {"-Tps", "-Tutf8"}) {
    std::vector<std::string> args{device, "-man", "-ww", "-z"};
    args.insert(args.end(), files.begin(), files.end());
    const auto outcome = groff(args);
    EXPECT_EQ(outcome.status, 0) << device;
    EXPECT_EQ(outcome.err, "") << device;
  }
}

// What a page must show of its command: the about text, and each argument's
// switches, value name, help text and default.
std::vector<std::string> excerpts_of(const cmdline::Command& command) {
  std::vector<std::string> excerpts{std::string(command.about()), "--help"};
  for (const cmdline::Arg& arg : command.args()) {
    if (!arg.long_name().empty()) excerpts.push_back("--" + std::string(arg.long_name()));
    if (arg.short_name() != 0) excerpts.push_back(std::string{'-', arg.short_name(), ','});
    if (!arg.is_flag()) excerpts.emplace_back(arg.value_name());
    if (!arg.help().empty()) excerpts.emplace_back(arg.help());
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
