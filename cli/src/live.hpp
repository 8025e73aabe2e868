// The `live` group: starting, supervising, saving and signing off live agents.
#pragma once

#include "field_table.hpp"
#include "vorn/model.hpp"

namespace vorn::cli {

// Describes the commands of the `live` group as compile-time constants, one `table` specialization
// per command struct. Each table gives a command's name and help text, and its rows tie a struct
// member to an argument id, so generic code can work on the structs without code for each one. The
// table for `Live` at the end gathers the group behind one member. tables.hpp includes these
// tables, looks up commands by the names in them and adds the root's table.
template <>
inline constexpr auto table<live::Start> =
    command("start", "Start a live agent")
        .fields(positional(&live::Start::id, "id"),
                option(&live::Start::period, "period"));

// No row makes `id` or `all` depend on the other, so the choice between one agent and all of them
// is left to the code that receives the struct.
template <>
inline constexpr auto table<live::Stop> =
    command("stop", "Stop a live agent or all live agents")
        .fields(positional(&live::Stop::id, "id"),
                flag(&live::Stop::all, "all"));

template <>
inline constexpr auto table<live::List> = command("list", "List live agents");

// The message body has no row because it comes from stdin; an argument vector written from this
// struct therefore carries `self_id` but not the body.
template <>
inline constexpr auto table<live::Commune> =
    command("commune", "Send a communal update (reads message body from stdin)")
        .fields(positional(&live::Commune::self_id, "self_id"));

template <>
inline constexpr auto table<live::PulseWait> =
    command("pulse-wait", "Wait for a pulse")
        .fields(positional(&live::PulseWait::seconds, "seconds"));

template <>
inline constexpr auto table<live::ListPsyches> = command("list-psyches", "List psyche processes");

// Row order is word order for positionals: in `live context-save a1 notes`, `a1` is `self_id` and
// `notes` is `summary`. Swapping the rows would swap the two values.
template <>
inline constexpr auto table<live::ContextSave> =
    command("context-save", "Save context for a live agent")
        .fields(positional(&live::ContextSave::self_id, "self_id"),
                positional(&live::ContextSave::summary, "summary"));

template <>
inline constexpr auto table<live::PsycheDownload> =
    command("psyche-download", "Download psyche state")
        .fields(positional(&live::PsycheDownload::self_id, "self_id"));

template <>
inline constexpr auto table<live::ClearPsyche> =
    command("clear-psyche", "Clear psyche state")
        .fields(positional(&live::ClearPsyche::self_id, "self_id"));

template <>
inline constexpr auto table<live::Revive> =
    command("revive", "Revive a live agent")
        .fields(positional(&live::Revive::id, "id"),
                option(&live::Revive::period, "period"));

template <>
inline constexpr auto table<live::BootSpine> =
    command("boot-spine", "Start the Spine supervisor")
        .fields(positional(&live::BootSpine::id, "id"));

// This is a separate type from the top-level `Signoff`, which has no `message` row. The short name
// allows `-m bye`.
template <>
inline constexpr auto table<live::Signoff> =
    command("signoff", "Graceful signoff with INIT_SIGNOFF")
        .fields(positional(&live::Signoff::id, "id"),
                positional(&live::Signoff::has_psyche, "has_psyche"),
                option(&live::Signoff::message, "message").short_name('m')
                    .help("Optional final commune message bundled with signoff"));

template <>
inline constexpr auto table<live::AmendSignoff> =
    command("amend-signoff", "Amend Psyche context after signoff with additional notes")
        .fields(positional(&live::AmendSignoff::self_id, "self_id"),
                positional(&live::AmendSignoff::message, "message"));

// `live fork a b` reads `a` as the source and `b` as the new agent. The copying and id checks in
// the text are not done by this table, which only declares arguments.
template <>
inline constexpr auto table<live::Fork> =
    command("fork",
            "Fork an existing live agent's psyche state to a new ID and start it. Copies {src}.md "
            "and {src}-memformat.xml from psyche_dir, then runs `live start <new_id>`. Both ids are "
            "validated against id_validate regex")
        .fields(positional(&live::Fork::src, "src")
                    .help("Source agent ID — must have an existing context file in psyches/tracked/"),
                positional(&live::Fork::new_id, "new_id")
                    .help("New agent ID — must not already have an vornery perch"),
                option(&live::Fork::period, "period"));

template <>
inline constexpr auto table<live::PickSpec> =
    command("pick-spec",
            "Build an AskUserQuestion-ready JSON spec for /rlx:live no-arg picker. Without --resolve, "
            "emits an `auto`/`pick`/`prompt-new` spec based on project-local repo history. With "
            "--resolve <name>, emits a `resolve` spec describing cross-repo collision state for that "
            "name")
        .fields(option(&live::PickSpec::resolve, "resolve")
                    .help("Resolve a user-typed agent name against project + vornery state. When set, "
                          "output kind is \"resolve\" instead of auto/pick/prompt-new"));

// The nested command's position comes from `LiveCommands`, not from the order of the tables above.
// `live` with nothing after it answers with its help.
template <>
inline constexpr auto table<Live> =
    command("live", "Live agent subcommands")
        .help_when_empty()
        .fields(subcommands(&Live::command, "command"));

}  // namespace vorn::cli
