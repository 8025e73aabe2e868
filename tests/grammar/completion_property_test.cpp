// The completion property (completion_property.hpp) over seeded random vorn
// command lines made by walking the grammar, which also knows the command
// reached: no name is offered there but its visible subcommands and `help`,
// so never a hidden subcommand or an alias.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "completion_property.hpp"
#include "joined.hpp"
#include "vorn/grammar.hpp"

namespace {

using cmdline::Command;

// A command line built by walking the definition, and the command whose
// names may be offered after it (null where none may be: after `help help`).
struct Prefix {
  std::vector<std::string> words;
  const Command* level = nullptr;
};

class PrefixMaker {
 public:
  PrefixMaker(const Command& root, unsigned seed) : root_(root), random_(seed) {}

  Prefix make() {
    Prefix prefix;
    const Command* command = &root_;
    while (!command->subcommands().empty() && chance(5, 6)) {
      if (chance(1, 8)) return help_words(std::move(prefix), *command);
      const Command& sub = pick(command->subcommands());
      // By name, or by a hidden alias where it has one.
      prefix.words.emplace_back(!sub.aliases().empty() && chance(1, 2) ? pick(sub.aliases()) : sub.name());
      command = &sub;
    }
    prefix.level = command;
    if (command->subcommands().empty()) leaf_words(prefix.words, *command);
    return prefix;
  }

 private:
  bool chance(unsigned in, unsigned of) { return std::uniform_int_distribution<unsigned>(1, of)(random_) <= in; }
  template <class T>
  const T& pick(std::span<const T> items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
  }

  // `help` and names below the command, by name or alias; `help` once more now and then.
  Prefix help_words(Prefix prefix, const Command& command) {
    prefix.words.emplace_back("help");
    const Command* target = &command;
    while (!target->subcommands().empty() && chance(2, 3)) {
      if (chance(1, 10)) {
        prefix.words.emplace_back("help");
        return prefix;  // the help of `help` itself: nothing more to name
      }
      const Command& sub = pick(target->subcommands());
      prefix.words.emplace_back(!sub.aliases().empty() && chance(1, 2) ? pick(sub.aliases()) : sub.name());
      target = &sub;
    }
    prefix.level = target;
    return prefix;
  }

  // Up to six words of the command's own: switches in every form, with a
  // value, without one, or with one that does not fit; positional words; `--`.
  void leaf_words(std::vector<std::string>& words, const Command& command) {
    static const std::vector<std::string> plain{"x", "5", "", "-", "a b", "notes.txt", "18446744073709551616"};
    const auto count = std::uniform_int_distribution<int>(0, 6)(random_);
    for (int i = 0; i < count; ++i) {
      const auto args = command.args();
      if (args.empty() || chance(1, 3)) {
        words.push_back(chance(1, 8) ? "--" : pick(std::span(plain)));
        continue;
      }
      const cmdline::Arg& arg = pick(args);
      if (arg.is_positional()) {
        words.push_back(pick(std::span(plain)));
        continue;
      }
      const std::string name = !arg.long_name().empty() && (arg.short_name() == 0 || chance(1, 2))
                                   ? "--" + std::string(arg.long_name())
                                   : std::string{'-', arg.short_name()};
      if (arg.is_flag() || chance(1, 4)) {
        words.push_back(name);
      } else if (chance(1, 3)) {
        words.push_back(name + (name.starts_with("--") ? "=" : "") + pick(std::span(plain)));
      } else {
        words.push_back(name);
        words.push_back(pick(std::span(plain)));
      }
    }
  }

  const Command& root_;
  std::mt19937 random_;
};

TEST(CompletionProperty, OfferedWordsAreTakenByTheParse) {
  const cmdline::Definition definition = vorn::cli::build_command();
  const Command& root = definition.root();
  PrefixMaker maker(root, 20240611);
  std::size_t lines_checked = 0;
  std::size_t offered = 0;
  for (int round = 0; round < 4000; ++round) {
    const Prefix prefix = maker.make();
    std::vector<std::string> line{"vorn"};
    line.insert(line.end(), prefix.words.begin(), prefix.words.end());
    if (!vorn::test::is_open_line(root, line)) continue;
    ++lines_checked;
    // A name must be a visible subcommand of the command reached, or its built-in `help`.
    const auto name_allowed = [&](std::string_view name) {
      if (prefix.level == nullptr) return false;
      if (name == "help") return prefix.level->offers_help_command();
      return std::ranges::any_of(prefix.level->subcommands(),
                                 [&](const Command& sub) { return sub.name() == name && !sub.is_hidden(); });
    };
    const auto faults = vorn::test::completion_faults(root, line, name_allowed, &offered);
    EXPECT_TRUE(faults.empty()) << vorn::test::joined(line) << ": " << faults.front();
  }
  // The walk must reach enough command lines for the property to say something.
  EXPECT_GT(lines_checked, 1000u);
  EXPECT_GT(offered, 10000u);
}

}  // namespace
