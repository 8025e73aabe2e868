// Alarms, the working-perch listing, the hook handlers that Claude Code
// invokes (they read their input from stdin, not from the command line) and
// the internal entry points that vorn spawns itself.
#pragma once

#include "field_table.hpp"
#include "vorn/model.hpp"

namespace vorn::cli {

// Describes the same subcommands as compile-time data: each specialisation of `table` ties a model
// struct to its command name, help text and one row per member. definition.cpp builds the parser's
// commands from these tables, and field_rows.cpp compiles them into rows for code that walks a
// struct without knowing its type. A row pairs a member pointer with an id, so the C++ type of the
// value comes from the member and is not repeated here.
template <>
inline constexpr auto table<NewAlarm> =
    command("new-alarm",
            "Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; "
            "relocated under $VORN because the Self listener owns firing. See Phase 18.7)")
        .fields(positional(&NewAlarm::self_id, "self_id"),
                positional(&NewAlarm::time_spec, "time_spec"),
                option(&NewAlarm::message_file, "message_file")
                    .help("Optional path to a file whose contents are used as the alarm body. Takes "
                          "precedence over stdin when set. Positional message args still win over both "
                          "(MSYS-safe transports, D-14)"),
                positional(&NewAlarm::message, "message"));

// Without rows the definition gets no argument group, and debug_string prints the bare model name
// with no braces.
template <>
inline constexpr auto table<HookSubagentStart> =
    command("hook-subagent-start", "Hidden: SubagentStart hook handler (reads stdin JSON)").hidden();

template <>
inline constexpr auto table<HookSubagentStop> =
    command("hook-subagent-stop", "Hidden: SubagentStop hook handler (reads stdin JSON)").hidden();

template <>
inline constexpr auto table<ListWorking> =
    command("list-working", "List active working perches")
        .fields(positional(&ListWorking::self_id, "self_id"));

// Row order is visible outside: the debug rendering prints the fields in this order, and
// conversion stops at the first row that fails.
template <>
inline constexpr auto table<PsycheWrapper> =
    command("_psyche-wrapper", "Hidden: Psyche wrapper loop (spawned by live start)")
        .hidden()
        .fields(positional(&PsycheWrapper::self_id, "self_id"),
                positional(&PsycheWrapper::period, "period"),
                positional(&PsycheWrapper::gen, "gen"),
                positional(&PsycheWrapper::session_name, "session_name"));

template <>
inline constexpr auto table<SpineWrapper> =
    command("_spine-wrapper", "Hidden: Spine wrapper loop (spawned by boot-spine)")
        .hidden()
        .fields(positional(&SpineWrapper::spine_id, "spine_id"),
                positional(&SpineWrapper::touch_id, "touch_id"));

// The rows must point into TouchWrapper even though SpineWrapper has members of the same names,
// because field_rows.cpp accepts only pointers to members of the table's own struct.
template <>
inline constexpr auto table<TouchWrapper> =
    command("_touch-wrapper", "Hidden: Touch health-check loop (spawned by Spine wrapper)")
        .hidden()
        .fields(positional(&TouchWrapper::spine_id, "spine_id"),
                positional(&TouchWrapper::touch_id, "touch_id"));

// `hidden()` has to be part of the constant, since the definition reads the flag in an `if
// constexpr`.
template <>
inline constexpr auto table<HookCheck> =
    command("hook-check", "Hidden: PreToolUse hook handler (reads stdin JSON)").hidden();

template <>
inline constexpr auto table<HookIdle> =
    command("hook-idle", "Hidden: Notification|idle_prompt hook handler (reads stdin JSON)").hidden();

template <>
inline constexpr auto table<HookPrompt> =
    command("hook-prompt", "Hidden: UserPromptSubmit hook handler (reads stdin JSON)").hidden();

// A member added to EchoCommune needs a row here as well: four members against three rows would
// stop the build in field_rows.cpp.
template <>
inline constexpr auto table<EchoCommune> =
    command("_echo-commune", "Hidden: Echo commune handler (spawned by Stop hook)")
        .hidden()
        .fields(positional(&EchoCommune::session_uuid, "session_uuid"),
                positional(&EchoCommune::self_id, "self_id"),
                positional(&EchoCommune::psyche_id, "psyche_id"));

}  // namespace vorn::cli
