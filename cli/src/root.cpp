// The root command `vorn` and the order in which it attaches its subcommands;
// that order is also the order of `Commands` and of the subcommands in help.
#include "definitions.hpp"
#include "vorn/grammar.hpp"

namespace vorn::cli {

Command build_command(std::pmr::memory_resource* memory) {
  return Command("vorn", memory)
      .about("Carrier vorn messaging for Claude Code")
      .version("1.9.11")
      .help_when_empty()
      .group("Cli")
      .subcommands(setup_command(memory),
                   poll_command(memory),
                   send_command(memory),
                   ring_command(memory),
                   list_command(memory),
                   whoami_command(memory),
                   stop_command(memory),
                   cleanup_session_command(memory),
                   gsd_setup_command(memory),
                   reboot_command(memory),
                   signoff_command(memory),
                   stash_command(memory),
                   reply_command(memory),
                   session_resume_command(memory),
                   plugin_session_start_command(memory),
                   live_command(memory),
                   new_alarm_command(memory),
                   hook_subagent_start_command(memory),
                   hook_subagent_stop_command(memory),
                   list_working_command(memory),
                   psyche_wrapper_command(memory),
                   spine_wrapper_command(memory),
                   touch_wrapper_command(memory),
                   hook_check_command(memory),
                   hook_idle_command(memory),
                   hook_prompt_command(memory),
                   doctor_command(memory),
                   echo_commune_command(memory));
}

}  // namespace vorn::cli
