// Alarms, the working-perch listing, the hook handlers that Claude Code
// invokes (they read their input from stdin, not from the command line) and
// the internal entry points that vorn spawns itself.
#include "definitions.hpp"

namespace vorn::cli {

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
  return Command("new-alarm", arena)
      .about("Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; "
             "relocated under $VORN because the Self listener owns firing. See Phase 18.7)")
      .grouped_args("NewAlarm", args);
}

Command hook_subagent_start_command(cmdline::Arena& arena) {
  return Command("hook-subagent-start", arena)
      .about("Hidden: SubagentStart hook handler (reads stdin JSON)")
      .hidden();
}

Command hook_subagent_stop_command(cmdline::Arena& arena) {
  return Command("hook-subagent-stop", arena)
      .about("Hidden: SubagentStop hook handler (reads stdin JSON)")
      .hidden();
}

Command list_working_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID"),
  };
  return Command("list-working", arena)
      .about("List active working perches")
      .grouped_args("ListWorking", args);
}

Command psyche_wrapper_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID").required(),
      Arg::positional("period").value_name("PERIOD").type(ValueType::U64).required(),
      Arg::positional("gen").value_name("GEN").type(ValueType::U32).required(),
      Arg::positional("session_name").value_name("SESSION_NAME").required(),
  };
  return Command("_psyche-wrapper", arena)
      .about("Hidden: Psyche wrapper loop (spawned by live start)")
      .hidden()
      .grouped_args("PsycheWrapper", args);
}

Command spine_wrapper_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("spine_id").value_name("SPINE_ID").required(),
      Arg::positional("touch_id").value_name("TOUCH_ID").required(),
  };
  return Command("_spine-wrapper", arena)
      .about("Hidden: Spine wrapper loop (spawned by boot-spine)")
      .hidden()
      .grouped_args("SpineWrapper", args);
}

Command touch_wrapper_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("spine_id").value_name("SPINE_ID").required(),
      Arg::positional("touch_id").value_name("TOUCH_ID").required(),
  };
  return Command("_touch-wrapper", arena)
      .about("Hidden: Touch health-check loop (spawned by Spine wrapper)")
      .hidden()
      .grouped_args("TouchWrapper", args);
}

Command hook_check_command(cmdline::Arena& arena) {
  return Command("hook-check", arena)
      .about("Hidden: PreToolUse hook handler (reads stdin JSON)")
      .hidden();
}

Command hook_idle_command(cmdline::Arena& arena) {
  return Command("hook-idle", arena)
      .about("Hidden: Notification|idle_prompt hook handler (reads stdin JSON)")
      .hidden();
}

Command hook_prompt_command(cmdline::Arena& arena) {
  return Command("hook-prompt", arena)
      .about("Hidden: UserPromptSubmit hook handler (reads stdin JSON)")
      .hidden();
}

Command echo_commune_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("session_uuid").value_name("SESSION_UUID").required(),
      Arg::positional("self_id").value_name("SELF_ID").required(),
      Arg::positional("psyche_id").value_name("PSYCHE_ID").required(),
  };
  return Command("_echo-commune", arena)
      .about("Hidden: Echo commune handler (spawned by Stop hook)")
      .hidden()
      .grouped_args("EchoCommune", args);
}

}  // namespace vorn::cli
