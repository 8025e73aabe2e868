#include "bash_completion.hpp"

#include <string_view>

namespace vorn::app {
namespace {

using cmdline::Arg;
using cmdline::Command;

// The part of the script that does not depend on the command tree. @FN@
// stands for the completion function's name, @PROGRAM@ for the program's.
constexpr std::string_view driver = R"(
# Completes the word at the cursor: walks the finished words through the
# command tree, then offers what may stand at the cursor.
@FN@() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local path='' word next switch='' i taken=0 value=0 rest=0 help=0 lost=0
    local nested positionals trailing commands switches valued files
    @FN@_command "$path"
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        # bash splits --name=value at the '=': what follows is the value.
        if [[ $word == = ]]; then value=1; continue; fi
        if ((value)); then value=0; continue; fi
        if ((!rest && !help && !(trailing && taken >= positionals))) && [[ $word == -?* ]]; then
            if [[ $word == -- ]]; then
                rest=1
            elif [[ " $valued " == *" $word "* ]]; then
                value=1 switch=$word
            fi
            continue
        fi
        if ((nested && taken == 0 && !rest)); then
            @FN@_subcommand "$path" "$word"
            if [[ -n $next ]]; then
                path=$next
                @FN@_command "$path"
                continue
            fi
            if ((!help)) && [[ $word == help ]]; then help=1; continue; fi
            if ((help || positionals == 0)); then lost=1; break; fi
        fi
        if ((help)); then lost=1; break; fi
        taken=$((taken + 1))
    done

    COMPREPLY=()
    if ((lost || rest)); then return 0; fi
    if ((value)); then
        if [[ " $files " == *" $switch "* && $cur != = ]]; then
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        fi
        return 0
    fi
    # Once a trailing list has begun, every word belongs to it.
    if ((trailing && taken >= positionals)); then return 0; fi
    local offers=$switches
    if ((help)); then
        offers=$commands
    elif ((nested && taken == 0)) && [[ $cur != -* ]]; then
        offers=$commands
    fi
    mapfile -t COMPREPLY < <(compgen -W "$offers" -- "$cur")
    return 0
}

complete -F @FN@ @PROGRAM@
)";

bool is_safe_name(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

void append_word(std::string& list, std::string_view word) {
  if (!list.empty()) list += ' ';
  list += word;
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The generated parts: the arms of `<fn>_command` (one per command) and of
// `<fn>_subcommand` (one per word that selects a subcommand).
struct Arms {
  std::string commands;
  std::string subcommands;
};

// What the command offers and how its words are read, as one case arm.
std::expected<std::string, std::string> command_arm(const Command& command, const std::string& path) {
  std::string commands;
  for (const Command& sub : command.subcommands()) {
    if (!sub.is_hidden()) append_word(commands, sub.name());
  }
  const bool nested = !command.subcommands().empty();
  if (command.offers_help_command()) append_word(commands, "help");

  std::string switches;
  std::string valued;
  std::string files;
  std::size_t positionals = 0;
  bool trailing = false;
  for (const Arg& arg : command.args()) {
    if (arg.is_positional()) {
      ++positionals;
      trailing = arg.is_trailing();
      continue;
    }
    std::string names[2];
    if (!arg.long_name().empty()) names[0] = "--" + std::string(arg.long_name());
    if (arg.short_name() != 0) names[1] = std::string{'-', arg.short_name()};
    for (const std::string& name : names) {
      if (name.empty()) continue;
      if (!is_safe_name(name)) return std::unexpected("switch '" + name + "' of '" + path + "' has unsafe characters");
      if (name.starts_with("--")) append_word(switches, name);
      if (!arg.is_flag()) append_word(valued, name);
      if (arg.type() == cmdline::ValueType::Path) append_word(files, name);
    }
  }
  append_word(switches, "-h --help");
  if (command.has_version()) append_word(switches, "-V --version");

  return "        '" + path + "')\n" +
         "            nested=" + (nested ? "1" : "0") + " positionals=" + std::to_string(positionals) +
         " trailing=" + (trailing ? "1" : "0") + "\n" +
         "            commands='" + commands + "'\n" +
         "            switches='" + switches + "'\n" +
         "            valued='" + valued + "'\n" +
         "            files='" + files + "'\n" +
         "            ;;\n";
}

// Adds the arms of `command` (reached by `path`, "" for the root) and of
// every command below it. Recursion follows the definition tree, whose depth
// is fixed by the program, not by input.
std::expected<void, std::string> add_arms(const Command& command, const std::string& path, Arms& arms) {
  auto arm = command_arm(command, path);
  if (!arm) return std::unexpected(arm.error());
  arms.commands += *arm;
  for (const Command& sub : command.subcommands()) {
    if (!is_safe_name(sub.name())) {
      return std::unexpected("subcommand '" + std::string(sub.name()) + "' of '" + path + "' has unsafe characters");
    }
    const std::string sub_path = path.empty() ? std::string(sub.name()) : path + ' ' + std::string(sub.name());
    arms.subcommands += "        '" + path + "/" + std::string(sub.name()) + "') next='" + sub_path + "' ;;\n";
    for (const std::string_view alias : sub.aliases()) {
      if (!is_safe_name(alias)) {
        return std::unexpected("alias '" + std::string(alias) + "' of '" + sub_path + "' has unsafe characters");
      }
      arms.subcommands += "        '" + path + "/" + std::string(alias) + "') next='" + sub_path + "' ;;\n";
    }
    if (auto added = add_arms(sub, sub_path, arms); !added) return added;
  }
  return {};
}

}  // namespace

std::expected<std::string, std::string> bash_completion_script(const Command& root) {
  if (!is_safe_name(root.name())) {
    return std::unexpected("program name '" + std::string(root.name()) + "' has unsafe characters");
  }
  Arms arms;
  if (auto added = add_arms(root, "", arms); !added) return std::unexpected(added.error());

  const std::string program(root.name());
  const std::string fn = "_" + replace_all(program, "-", "_");
  std::string script = "# bash completion for " + program +
                       "; generated from its command definitions, do not edit.\n\n"
                       "# Describes the command reached by the subcommand path $1 ('' for " + program +
                       " itself)\n# in the caller's variables.\n" +
                       fn + "_command() {\n    case \"$1\" in\n" + arms.commands +
                       "    esac\n}\n\n"
                       "# Sets the caller's `next` to the path of the subcommand that the word $2\n"
                       "# selects under the path $1 (by name or alias, hidden ones included), or ''.\n" +
                       fn + "_subcommand() {\n    case \"$1/$2\" in\n" + arms.subcommands +
                       "        *) next='' ;;\n    esac\n}\n";
  script += replace_all(replace_all(std::string(driver), "@FN@", fn), "@PROGRAM@", program);
  return script;
}

}  // namespace vorn::app
