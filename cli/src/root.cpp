// The root command `vorn` and the order in which it attaches its subcommands;
// that order is also the order of `Commands` and of the subcommands in help.
#include "definitions.hpp"
#include "vorn/grammar.hpp"

namespace vorn::cli {

// Assembles the complete command tree in the caller's arena and returns its root.
// parse_command_line calls it with an arena that starts on the stack, and again when the
// conversion fails, to render the error with usage. The overload without an arena serves callers
// such as to_args that need a definition to keep.
Command build_command(cmdline::Arena& arena) {
  Command command("vorn", arena);
  // Positions count from zero: `setup` is 0 and `live` is 15. Inserting a command shifts all those
  // after it, so it needs the same place in `Commands`.
  command
      .about("Carrier vorn messaging for Claude Code")
      .version("1.9.11")
      .help_when_empty()
      .group("Cli")
      .subcommands({setup_command,
                    poll_command,
                    send_command,
                    ring_command,
                    list_command,
                    whoami_command,
                    stop_command,
                    cleanup_session_command,
                    gsd_setup_command,
                    reboot_command,
                    signoff_command,
                    stash_command,
                    reply_command,
                    session_resume_command,
                    plugin_session_start_command,
                    live_command,
                    new_alarm_command,
                    hook_subagent_start_command,
                    hook_subagent_stop_command,
                    list_working_command,
                    psyche_wrapper_command,
                    spine_wrapper_command,
                    touch_wrapper_command,
                    hook_check_command,
                    hook_idle_command,
                    hook_prompt_command,
                    doctor_command,
                    echo_commune_command});
  return command;
}

cmdline::Definition build_command() {
  // The lambda captures nothing; Definition supplies the arena.
  return cmdline::Definition([](cmdline::Arena& arena) { return build_command(arena); });
}

}  // namespace vorn::cli
