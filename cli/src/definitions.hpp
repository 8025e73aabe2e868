// Builders of the top-level subcommands of `vorn`, one per subcommand, each
// returning a fresh definition whose lists live in `arena`. The root
// (root.cpp) attaches them in order; they are grouped by family in
// messaging.cpp, alarms_hooks.cpp and live.cpp. A subcommand's arguments are
// a constant table that every build copies into the arena as one block.
#pragma once

#include "vorn/cmdline/command.hpp"

namespace vorn::cli {

using cmdline::Arg;
using cmdline::Command;
using cmdline::ValueType;

// Messaging (messaging.cpp).
Command setup_command(cmdline::Arena& arena);
Command poll_command(cmdline::Arena& arena);
Command send_command(cmdline::Arena& arena);
Command ring_command(cmdline::Arena& arena);
Command list_command(cmdline::Arena& arena);
Command whoami_command(cmdline::Arena& arena);
Command stop_command(cmdline::Arena& arena);
Command cleanup_session_command(cmdline::Arena& arena);
Command gsd_setup_command(cmdline::Arena& arena);
Command reboot_command(cmdline::Arena& arena);
Command signoff_command(cmdline::Arena& arena);
Command stash_command(cmdline::Arena& arena);
Command reply_command(cmdline::Arena& arena);
Command session_resume_command(cmdline::Arena& arena);
Command plugin_session_start_command(cmdline::Arena& arena);
Command doctor_command(cmdline::Arena& arena);

// The `live` group with its fifteen subcommands (live.cpp).
Command live_command(cmdline::Arena& arena);

// Alarms, listing, hook handlers and internal entry points (alarms_hooks.cpp).
Command new_alarm_command(cmdline::Arena& arena);
Command hook_subagent_start_command(cmdline::Arena& arena);
Command hook_subagent_stop_command(cmdline::Arena& arena);
Command list_working_command(cmdline::Arena& arena);
Command psyche_wrapper_command(cmdline::Arena& arena);
Command spine_wrapper_command(cmdline::Arena& arena);
Command touch_wrapper_command(cmdline::Arena& arena);
Command hook_check_command(cmdline::Arena& arena);
Command hook_idle_command(cmdline::Arena& arena);
Command hook_prompt_command(cmdline::Arena& arena);
Command echo_commune_command(cmdline::Arena& arena);

}  // namespace vorn::cli
