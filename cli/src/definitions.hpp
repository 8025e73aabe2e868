// Builders of the top-level subcommands of `vorn`, one per subcommand, each
// returning a fresh definition whose containers live in `memory`. The root
// (root.cpp) attaches them in order; they are grouped by family in
// messaging.cpp, alarms_hooks.cpp and live.cpp.
#pragma once

#include <memory_resource>

#include "cmdline/command.hpp"

namespace vorn::cli {

using cmdline::Arg;
using cmdline::Command;
using cmdline::ValueType;

// Messaging (messaging.cpp).
Command setup_command(std::pmr::memory_resource* memory);
Command poll_command(std::pmr::memory_resource* memory);
Command send_command(std::pmr::memory_resource* memory);
Command ring_command(std::pmr::memory_resource* memory);
Command list_command(std::pmr::memory_resource* memory);
Command whoami_command(std::pmr::memory_resource* memory);
Command stop_command(std::pmr::memory_resource* memory);
Command cleanup_session_command(std::pmr::memory_resource* memory);
Command gsd_setup_command(std::pmr::memory_resource* memory);
Command reboot_command(std::pmr::memory_resource* memory);
Command signoff_command(std::pmr::memory_resource* memory);
Command stash_command(std::pmr::memory_resource* memory);
Command reply_command(std::pmr::memory_resource* memory);
Command session_resume_command(std::pmr::memory_resource* memory);
Command plugin_session_start_command(std::pmr::memory_resource* memory);
Command doctor_command(std::pmr::memory_resource* memory);

// The `live` group with its fifteen subcommands (live.cpp).
Command live_command(std::pmr::memory_resource* memory);

// Alarms, listing, hook handlers and internal entry points (alarms_hooks.cpp).
Command new_alarm_command(std::pmr::memory_resource* memory);
Command hook_subagent_start_command(std::pmr::memory_resource* memory);
Command hook_subagent_stop_command(std::pmr::memory_resource* memory);
Command list_working_command(std::pmr::memory_resource* memory);
Command psyche_wrapper_command(std::pmr::memory_resource* memory);
Command spine_wrapper_command(std::pmr::memory_resource* memory);
Command touch_wrapper_command(std::pmr::memory_resource* memory);
Command hook_check_command(std::pmr::memory_resource* memory);
Command hook_idle_command(std::pmr::memory_resource* memory);
Command hook_prompt_command(std::pmr::memory_resource* memory);
Command echo_commune_command(std::pmr::memory_resource* memory);

}  // namespace vorn::cli
