// The root command `vorn` and the order in which it attaches its subcommands;
// that order is also the order of `Commands` and of the subcommands in help.
#include "definitions.hpp"
#include "vorn/grammar.hpp"

namespace vorn::cli {

Command build_command(cmdline::Arena& arena) {
  return Command("vorn", arena)
      .about("Carrier vorn messaging for Claude Code")
      .version("1.9.11")
      .help_when_empty()
      .group("Cli")
      .subcommands(setup_command(arena),
                   poll_command(arena),
                   send_command(arena),
                   ring_command(arena),
                   list_command(arena),
                   whoami_command(arena),
                   stop_command(arena),
                   cleanup_session_command(arena),
                   gsd_setup_command(arena),
                   reboot_command(arena),
                   signoff_command(arena),
                   stash_command(arena),
                   reply_command(arena),
                   session_resume_command(arena),
                   plugin_session_start_command(arena),
                   live_command(arena),
                   new_alarm_command(arena),
                   hook_subagent_start_command(arena),
                   hook_subagent_stop_command(arena),
                   list_working_command(arena),
                   psyche_wrapper_command(arena),
                   spine_wrapper_command(arena),
                   touch_wrapper_command(arena),
                   hook_check_command(arena),
                   hook_idle_command(arena),
                   hook_prompt_command(arena),
                   doctor_command(arena),
                   echo_commune_command(arena));
}

cmdline::Definition build_command() {
  return cmdline::Definition([](cmdline::Arena& arena) { return build_command(arena); });
}

}  // namespace vorn::cli
