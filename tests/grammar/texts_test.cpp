// Every about text and help text of the grammar, compared character for
// character with the texts the grammar publishes: the help of visible
// commands, the man pages and grammar.json all carry them, hidden commands'
// texts included.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "vorn/grammar.hpp"

namespace {

// Checks the grammar's about texts, help texts and short switches against two tables kept here.
// The fixture builds the definition once per test and flattens its command tree into a map from
// full path to command. Each test turns one table into an expected map, builds the actual map from
// the flattened commands under the same keys, and hands both to expect_same, which looks for
// differences in both directions. The flattened map holds pointers into the tree, so it is usable
// only while the fixture's definition lives.
struct CommandText {
  // Names from the root down, joined by single spaces, as collect builds them: "vorn live stop"
  // for stop under live.
  const char* path;
  const char* about;
};

// Row order is free, because the rows go into a map. A path entered twice would keep its first
// row, as emplace does not overwrite. A new command, hidden or not, needs a row here or the test
// fails.
const CommandText command_texts[] = {
    {"vorn", "Carrier vorn messaging for Claude Code"},
    {"vorn setup", "Register a perch (listener inbox)"},
    {"vorn poll", "Poll for incoming messages"},
    {"vorn send", "Send a message to a target perch (fire-and-forget)"},
    {"vorn ring", "Send a message and wait for reply (alias: ask)"},
    {"vorn list", "List active perches"},
    {"vorn whoami", "Identify which active perch belongs to this session"},
    {"vorn stop", "Stop a perch or all perches"},
    {"vorn cleanup-session", "Clean up a session"},
    {"vorn gsd-setup", "Set up GSD workflow"},
    {"vorn reboot", "Reboot an agent"},
    {"vorn signoff", "Deprecated: use `live signoff` instead"},
    {"vorn stash", "Deprecated: use signoff instead"},
    {"vorn reply", "Deprecated: use `send --reply-to` instead"},
    {"vorn session-resume", "Resume a session"},
    {"vorn plugin-session-start", "Plugin SessionStart hook handler (env var injection + session-resume)"},
    {"vorn live", "Live agent subcommands"},
    {"vorn live start", "Start a live agent"},
    {"vorn live stop", "Stop a live agent or all live agents"},
    {"vorn live list", "List live agents"},
    {"vorn live commune", "Send a communal update (reads message body from stdin)"},
    {"vorn live pulse-wait", "Wait for a pulse"},
    {"vorn live list-psyches", "List psyche processes"},
    {"vorn live context-save", "Save context for a live agent"},
    {"vorn live psyche-download", "Download psyche state"},
    {"vorn live clear-psyche", "Clear psyche state"},
    {"vorn live revive", "Revive a live agent"},
    {"vorn live boot-spine", "Start the Spine supervisor"},
    {"vorn live signoff", "Graceful signoff with INIT_SIGNOFF"},
    {"vorn live amend-signoff", "Amend Psyche context after signoff with additional notes"},
    {"vorn live fork",
     "Fork an existing live agent's psyche state to a new ID and start it. Copies {src}.md and "
     "{src}-memformat.xml from psyche_dir, then runs `live start <new_id>`. Both ids are validated against "
     "id_validate regex"},
    {"vorn live pick-spec",
     "Build an AskUserQuestion-ready JSON spec for /rlx:live no-arg picker. Without --resolve, emits an "
     "`auto`/`pick`/`prompt-new` spec based on project-local repo history. With --resolve <name>, emits a "
     "`resolve` spec describing cross-repo collision state for that name"},
    {"vorn new-alarm",
     "Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; relocated under "
     "$VORN because the Self listener owns firing. See Phase 18.7)"},
    {"vorn hook-subagent-start", "Hidden: SubagentStart hook handler (reads stdin JSON)"},
    {"vorn hook-subagent-stop", "Hidden: SubagentStop hook handler (reads stdin JSON)"},
    {"vorn list-working", "List active working perches"},
    {"vorn _psyche-wrapper", "Hidden: Psyche wrapper loop (spawned by live start)"},
    {"vorn _spine-wrapper", "Hidden: Spine wrapper loop (spawned by boot-spine)"},
    {"vorn _touch-wrapper", "Hidden: Touch health-check loop (spawned by Spine wrapper)"},
    {"vorn hook-check", "Hidden: PreToolUse hook handler (reads stdin JSON)"},
    {"vorn hook-idle", "Hidden: Notification|idle_prompt hook handler (reads stdin JSON)"},
    {"vorn hook-prompt", "Hidden: UserPromptSubmit hook handler (reads stdin JSON)"},
    {"vorn doctor", "Run diagnostic checks on vorn/rlx health"},
    {"vorn _echo-commune", "Hidden: Echo commune handler (spawned by Stop hook)"},
};

// Every argument that has a help text or a short switch; every other
// argument must have neither.
struct ArgText {
  const char* command;
  // The argument's id as the grammar holds it, with underscores (reply_to), not the spelling of
  // its switch.
  const char* id;
  const char* help;
  // Zero stands for no short switch, so a row that leaves it out also asserts that the argument
  // has none.
  char short_name = 0;
};

// Rows are keyed by command and id together, so one id may appear under several commands. A row
// with an empty help and no switch would fail, since the test skips such arguments on the
// grammar's side.
const ArgText arg_texts[] = {
    {"vorn poll", "timeout", "TCP accept timeout in milliseconds (default: 500)"},
    {"vorn poll", "session_id", "Use this session ID instead of generating one (accepts Claude Code UUID)"},
    {"vorn poll", "pulse_interval",
     "Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many seconds with no message"},
    {"vorn poll", "once",
     "Exit after delivering one event (legacy one-shot mode for Bash fallback callers). Default behavior is "
     "stream mode (long-running, one <EVENT> line per delivery)"},
    {"vorn send", "reply_to", "Reply to a sender (formerly standalone reply command)"},
    {"vorn send", "deferred", "Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence"},
    {"vorn list", "online", "Show only online perches"},
    {"vorn doctor", "fix", "Auto-fix issues (clean stale perches, registry entries)"},
    {"vorn new-alarm", "message_file",
     "Optional path to a file whose contents are used as the alarm body. Takes precedence over stdin when set. "
     "Positional message args still win over both (MSYS-safe transports, D-14)"},
    {"vorn live signoff", "message", "Optional final commune message bundled with signoff", 'm'},
    {"vorn live fork", "src", "Source agent ID \u2014 must have an existing context file in psyches/tracked/"},
    {"vorn live fork", "new_id", "New agent ID \u2014 must not already have an vornery perch"},
    {"vorn live pick-spec", "resolve",
     "Resolve a user-typed agent name against project + vornery state. When set, output kind is \"resolve\" "
     "instead of auto/pick/prompt-new"},
};

// Walks the tree depth first, entering a command before its subcommands. Starting from "vorn", the
// child live gets "vorn live" and its child stop gets "vorn live stop". It stores addresses, not
// copies, so the tree must outlive `out`.
void collect(const cmdline::Command& command, const std::string& path,
             std::map<std::string, const cmdline::Command*>& out) {
  out.emplace(path, &command);
  // The loop variable is a reference because the next level takes its address; a copy made for the
  // loop would leave a dangling pointer in the map.
  for (const cmdline::Command& sub : command.subcommands()) collect(sub, path + " " + std::string(sub.name()), out);
}

// Each key's value compared on its own, so that a failure names its command
// or argument.
template <class Value>
void expect_same(const std::map<std::string, Value>& actual, const std::map<std::string, Value>& expected) {
  // First direction: keys that the grammar lacks, and keys whose values differ. These checks are
  // non-fatal, so one run lists every mismatch.
  for (const auto& [key, value] : expected) {
    const auto found = actual.find(key);
    if (found == actual.end()) {
      ADD_FAILURE() << key << ": in the table but not in the grammar";
    } else {
      EXPECT_EQ(found->second, value) << key;
    }
  }
  // Second direction: without it, a command or help text added to the grammar but not to the table
  // would pass unnoticed.
  for (const auto& entry : actual) {
    if (!expected.contains(entry.first)) ADD_FAILURE() << entry.first << ": in the grammar but not in the table";
  }
}

// Members are initialised in declaration order, and each one uses the one before it: definition,
// then root, then commands. Reordering them would read a member that is not built yet.
class GrammarTexts : public testing::Test {
 protected:
  cmdline::Definition definition = vorn::cli::build_command();
  const cmdline::Command& root = definition.root();
  // The lambda is called on the spot, so that the map can be filled by collect inside a member
  // initialiser.
  std::map<std::string, const cmdline::Command*> commands = [this] {
    std::map<std::string, const cmdline::Command*> out;
    collect(root, "vorn", out);
    return out;
  }();
};

TEST_F(GrammarTexts, EveryCommandHasItsAboutText) {
  std::map<std::string, std::string> expected;
  for (const CommandText& row : command_texts) expected.emplace(row.path, row.about);
  std::map<std::string, std::string> actual;
  for (const auto& [path, command] : commands) actual.emplace(path, command->about());
  expect_same(actual, expected);
}

TEST_F(GrammarTexts, EveryArgumentHasItsHelpTextAndShortSwitch) {
  std::map<std::string, std::pair<std::string, char>> expected;
  for (const ArgText& row : arg_texts) {
    // Text and switch are compared as one pair, so a difference in either fails the same key, for
    // instance "vorn live signoff message" with its 'm'.
    expected.emplace(std::string(row.command) + " " + row.id, std::pair{std::string(row.help), row.short_name});
  }
  std::map<std::string, std::pair<std::string, char>> actual;
  for (const auto& [path, command] : commands) {
    for (const cmdline::Arg& arg : command->args()) {
      // Arguments with neither text nor switch stay out of the actual map, so the table need not
      // list them. One that gains either is then reported as missing from the table.
      if (arg.help().empty() && arg.short_name() == 0) continue;
      actual.emplace(path + " " + std::string(arg.id()), std::pair{std::string(arg.help()), arg.short_name()});
    }
  }
  expect_same(actual, expected);
}

}  // namespace
