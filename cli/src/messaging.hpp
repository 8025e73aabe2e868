// The messaging subcommands: perches, sending, listing, stopping, sessions and
// the deprecated forms kept for old callers.
#pragma once

#include "field_table.hpp"
#include "vorn/model.hpp"

namespace vorn::cli {

// Ties the structs of the messaging commands to their command names, argument ids, defaults and
// help texts, all as compile-time constants. tables.hpp includes these tables and finds a
// command's position in `Commands` through the name in its table. When a command is written back
// as arguments, its name goes first and its fields follow in row order. The functions in
// messaging.cpp spell out the same names, ids and defaults, so a change to one side needs the same
// change on the other.
template <>
inline constexpr auto table<Setup> =
    command("setup", "Register a perch (listener inbox)")
        .fields(positional(&Setup::id, "id"),
                positional(&Setup::mode, "mode").default_value("listen"));

// The two positionals come first and in this order, so `poll a1` sets `id` and leaves `mode` at
// "listen". The timeout's default is written as the text "500", in the form a user would type it,
// not as a number.
template <>
inline constexpr auto table<Poll> =
    command("poll", "Poll for incoming messages")
        .fields(positional(&Poll::id, "id"),
                positional(&Poll::mode, "mode").default_value("listen"),
                flag(&Poll::setup, "setup"),
                flag(&Poll::live, "live"),
                flag(&Poll::psyche, "psyche"),
                option(&Poll::timeout, "timeout").default_value("500")
                    .help("TCP accept timeout in milliseconds (default: 500)"),
                option(&Poll::session_id, "session_id")
                    .help("Use this session ID instead of generating one (accepts Claude Code UUID)"),
                option(&Poll::pulse_interval, "pulse_interval")
                    .help("Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many seconds "
                          "with no message"),
                flag(&Poll::once, "once")
                    .help("Exit after delivering one event (legacy one-shot mode for Bash fallback callers). "
                          "Default behavior is stream mode (long-running, one <EVENT> line per delivery)"));

// The alias is not a name: is_known_subcommand is true for `send` and false for `deliver`. A
// command given as `deliver` is written back as `send`.
template <>
inline constexpr auto table<Send> =
    command("send", "Send a message to a target perch (fire-and-forget)")
        .hidden_alias("deliver")
        .fields(positional(&Send::target, "target"),
                positional(&Send::from, "from"),
                option(&Send::reply_to, "reply_to")
                    .help("Reply to a sender (formerly standalone reply command)"),
                flag(&Send::deferred, "deferred")
                    .help("Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence"));

template <>
inline constexpr auto table<Ring> =
    command("ring", "Send a message and wait for reply (alias: ask)")
        .hidden_alias("ask")
        .fields(positional(&Ring::target, "target"),
                positional(&Ring::from, "from"));

// `live::List` is also called `list`; the two do not clash because that one belongs to the `live`
// command's own subcommands.
template <>
inline constexpr auto table<List> =
    command("list", "List active perches")
        .fields(flag(&List::online, "online").help("Show only online perches"));

template <>
inline constexpr auto table<Whoami> = command("whoami", "Identify which active perch belongs to this session");

// Both rows can be left unset in the same command, and nothing here rejects an id given together
// with `all`.
template <>
inline constexpr auto table<Stop> =
    command("stop", "Stop a perch or all perches")
        .fields(positional(&Stop::id, "id"),
                flag(&Stop::all, "all"));

template <>
inline constexpr auto table<CleanupSession> =
    command("cleanup-session", "Clean up a session")
        .fields(positional(&CleanupSession::session_id, "session_id"));

template <>
inline constexpr auto table<GsdSetup> = command("gsd-setup", "Set up GSD workflow");

template <>
inline constexpr auto table<Reboot> =
    command("reboot", "Reboot an agent")
        .fields(positional(&Reboot::id, "id"));

// `hidden` affects only what is shown. The struct keeps its alternative in `Commands`, so its name
// is still known to is_known_subcommand.
template <>
inline constexpr auto table<Signoff> =
    command("signoff", "Deprecated: use `live signoff` instead")
        .hidden()
        .fields(positional(&Signoff::id, "id"),
                positional(&Signoff::has_psyche, "has_psyche"));

template <>
inline constexpr auto table<Stash> =
    command("stash", "Deprecated: use signoff instead")
        .hidden()
        .fields(positional(&Stash::id, "id"),
                positional(&Stash::has_psyche, "has_psyche"));

// The old form has its own struct with two positionals, whereas `Send` carries the reply in its
// `reply_to` option; nothing here converts one into the other.
template <>
inline constexpr auto table<Reply> =
    command("reply", "Deprecated: use `send --reply-to` instead")
        .hidden()
        .fields(positional(&Reply::sender, "sender"),
                positional(&Reply::my_id, "my_id"));

template <>
inline constexpr auto table<SessionResume> = command("session-resume", "Resume a session");

// No rows: the struct contributes just its name when it is written back as arguments.
template <>
inline constexpr auto table<PluginSessionStart> =
    command("plugin-session-start", "Plugin SessionStart hook handler (env var injection + session-resume)");

// The place of this table in the header does not set the command's place in help.
template <>
inline constexpr auto table<Doctor> =
    command("doctor", "Run diagnostic checks on vorn/rlx health")
        .fields(flag(&Doctor::fix, "fix").help("Auto-fix issues (clean stale perches, registry entries)"));

}  // namespace vorn::cli
