// Alarms, the working-perch listing, the hook handlers that Claude Code
// invokes (they read their input from stdin, not from the command line) and
// the internal entry points that vorn spawns itself.
#include "definitions.hpp"

namespace vorn::cli {

// Builds the definitions of eleven subcommands, one per function. Each function starts a new
// Command on the caller's arena, sets its help text, hides it if it is meant for hooks or for vorn
// itself, and returns it by value. Arguments come from a constant table local to the function and
// are attached under the name of a model struct. The ids in those tables are the keys that
// convert.cpp later uses to take the values out of a match, so an id and its struct field must
// change together.
Command new_alarm_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID").required(),
      Arg::positional("time_spec").value_name("TIME_SPEC").required(),
      Arg::option("message_file").long_name("message-file").value_name("MESSAGE_FILE")
          .type(ValueType::Path)
          .help("Optional path to a file whose contents are used as the alarm body. Takes "
                "precedence over stdin when set. Positional message args still win over both "
                "(MSYS-safe transports, D-14)"),
      Arg::positional("message").value_name("MESSAGE").trailing(),
  };
  Command command("new-alarm", arena);
  command
      .about("Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; "
             "relocated under $VORN because the Self listener owns firing. See Phase 18.7)")
      .grouped_args("NewAlarm", args);
  return command;
}

// There is no argument table, because the handler's input arrives as JSON on stdin.
Command hook_subagent_start_command(cmdline::Arena& arena) {
  Command command("hook-subagent-start", arena);
  command
      .about("Hidden: SubagentStart hook handler (reads stdin JSON)")
      .hidden();
  return command;
}

Command hook_subagent_stop_command(cmdline::Arena& arena) {
  Command command("hook-subagent-stop", arena);
  command
      .about("Hidden: SubagentStop hook handler (reads stdin JSON)")
      .hidden();
  return command;
}

// Of the commands here that take arguments, this alone has no required one: a bare `list-working`
// parses, and a word after it becomes self_id.
Command list_working_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID"),
  };
  Command command("list-working", arena);
  command
      .about("List active working perches")
      .grouped_args("ListWorking", args);
  return command;
}

Command psyche_wrapper_command(cmdline::Arena& arena) {
  // Positionals carry no names on the command line, so whoever spawns this must pass the four
  // words in exactly this order. The value types must agree with the struct's fields, since
  // conversion asks the match for the field's own type.
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID").required(),
      Arg::positional("period").value_name("PERIOD").type(ValueType::U64).required(),
      Arg::positional("gen").value_name("GEN").type(ValueType::U32).required(),
      Arg::positional("session_name").value_name("SESSION_NAME").required(),
  };
  Command command("_psyche-wrapper", arena);
  command
      .about("Hidden: Psyche wrapper loop (spawned by live start)")
      .hidden()
      .grouped_args("PsycheWrapper", args);
  return command;
}

Command spine_wrapper_command(cmdline::Arena& arena) {
  // Both ids are plain text, so the parser accepts them in swapped order without an error; the
  // spawning side has to keep spine before touch.
  static constexpr Arg args[] = {
      Arg::positional("spine_id").value_name("SPINE_ID").required(),
      Arg::positional("touch_id").value_name("TOUCH_ID").required(),
  };
  Command command("_spine-wrapper", arena);
  command
      .about("Hidden: Spine wrapper loop (spawned by boot-spine)")
      .hidden()
      .grouped_args("SpineWrapper", args);
  return command;
}

Command touch_wrapper_command(cmdline::Arena& arena) {
  // Same ids and order as `_spine-wrapper`, but a separate table attached under its own group
  // name, so one can change without the other.
  static constexpr Arg args[] = {
      Arg::positional("spine_id").value_name("SPINE_ID").required(),
      Arg::positional("touch_id").value_name("TOUCH_ID").required(),
  };
  Command command("_touch-wrapper", arena);
  command
      .about("Hidden: Touch health-check loop (spawned by Spine wrapper)")
      .hidden()
      .grouped_args("TouchWrapper", args);
  return command;
}

Command hook_check_command(cmdline::Arena& arena) {
  Command command("hook-check", arena);
  command
      .about("Hidden: PreToolUse hook handler (reads stdin JSON)")
      .hidden();
  return command;
}

// The hook name with its `|` appears in the help text only; the word that selects this command is
// `hook-idle`.
Command hook_idle_command(cmdline::Arena& arena) {
  Command command("hook-idle", arena);
  command
      .about("Hidden: Notification|idle_prompt hook handler (reads stdin JSON)")
      .hidden();
  return command;
}

Command hook_prompt_command(cmdline::Arena& arena) {
  Command command("hook-prompt", arena);
  command
      .about("Hidden: UserPromptSubmit hook handler (reads stdin JSON)")
      .hidden();
  return command;
}

Command echo_commune_command(cmdline::Arena& arena) {
  // All three are required, so leaving one out fails while parsing, before any handler code runs.
  static constexpr Arg args[] = {
      Arg::positional("session_uuid").value_name("SESSION_UUID").required(),
      Arg::positional("self_id").value_name("SELF_ID").required(),
      Arg::positional("psyche_id").value_name("PSYCHE_ID").required(),
  };
  Command command("_echo-commune", arena);
  command
      .about("Hidden: Echo commune handler (spawned by Stop hook)")
      .hidden()
      .grouped_args("EchoCommune", args);
  return command;
}

}  // namespace vorn::cli
