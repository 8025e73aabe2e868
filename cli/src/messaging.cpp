// The messaging subcommands: perches, sending, listing, stopping, sessions and
// the deprecated forms kept for old callers.
#include "definitions.hpp"

namespace vorn::cli {

// Builds the definitions of the messaging commands, one function per command, in the arena that
// the caller passes. A command with arguments lists them in a static constexpr array and attaches
// them with a named group that allows several members together and requires none. The returned
// Command is a small value that refers to the arena, so the arena must outlive it. Nothing is
// parsed here: build_command in root.cpp names these functions in its subcommand list, and
// parse_command_line matches the words against the finished tree.
Command setup_command(cmdline::Arena& arena) {
  // The array is a compile-time constant, so building the grammar again for another parse does not
  // construct the arguments again. `setup a1` leaves `mode` out and gets "listen"; leaving out
  // `id` fails the parse.
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID").required(),
      Arg::positional("mode").value_name("MODE").default_value("listen"),
  };
  Command command("setup", arena);
  command
      .about("Register a perch (listener inbox)")
      .grouped_args("Setup", args);
  return command;
}

Command poll_command(cmdline::Arena& arena) {
  // A default is text that goes through the value type like a typed word: without `--timeout`,
  // "500" is read as a U64 and gives 500. `pulse_interval` has no default, so its absence stays
  // visible. Ids use underscores where the switches use dashes, as in `session_id` and
  // `--session-id`; the id is the key that ties the argument to its row in messaging.hpp.
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID").required(),
      Arg::positional("mode").value_name("MODE").default_value("listen"),
      Arg::flag("setup").long_name("setup"),
      Arg::flag("live").long_name("live"),
      Arg::flag("psyche").long_name("psyche"),
      Arg::option("timeout").long_name("timeout").value_name("TIMEOUT")
          .type(ValueType::U64).default_value("500")
          .help("TCP accept timeout in milliseconds (default: 500)"),
      Arg::option("session_id").long_name("session-id").value_name("SESSION_ID")
          .help("Use this session ID instead of generating one (accepts Claude Code UUID)"),
      Arg::option("pulse_interval").long_name("pulse-interval").value_name("PULSE_INTERVAL")
          .type(ValueType::U64)
          .help("Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many seconds "
                "with no message"),
      Arg::flag("once").long_name("once")
          .help("Exit after delivering one event (legacy one-shot mode for Bash fallback callers). "
                "Default behavior is stream mode (long-running, one <EVENT> line per delivery)"),
  };
  Command command("poll", arena);
  command
      .about("Poll for incoming messages")
      .grouped_args("Poll", args);
  return command;
}

Command send_command(cmdline::Arena& arena) {
  // Positionals fill in array order, so `send bob alice` means target `bob` and from `alice`.
  // `target` stays required when `--reply-to` is given.
  static constexpr Arg args[] = {
      Arg::positional("target").value_name("TARGET").required(),
      Arg::positional("from").value_name("FROM"),
      Arg::option("reply_to").long_name("reply-to").value_name("REPLY_TO")
          .help("Reply to a sender (formerly standalone reply command)"),
      Arg::flag("deferred").long_name("deferred")
          .help("Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence"),
  };
  Command command("send", arena);
  // `deliver` still parses as this command, but help and suggestions do not show it.
  command
      .about("Send a message to a target perch (fire-and-forget)")
      .hidden_alias("deliver")
      .grouped_args("Send", args);
  return command;
}

Command ring_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("target").value_name("TARGET").required(),
      Arg::positional("from").value_name("FROM"),
  };
  Command command("ring", arena);
  // The text mentions `ask` by hand because a hidden alias is never listed in help.
  command
      .about("Send a message and wait for reply (alias: ask)")
      .hidden_alias("ask")
      .grouped_args("Ring", args);
  return command;
}

Command list_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::flag("online").long_name("online").help("Show only online perches"),
  };
  Command command("list", arena);
  command
      .about("List active perches")
      .grouped_args("List", args);
  return command;
}

Command whoami_command(cmdline::Arena& arena) {
  // With no arguments there is no array and no group to attach.
  Command command("whoami", arena);
  command
      .about("Identify which active perch belongs to this session");
  return command;
}

Command stop_command(cmdline::Arena& arena) {
  // Neither argument is required and the group allows both, so a bare `stop` and `stop a1 --all`
  // both parse. The code that handles the command has to decide what those mean.
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID"),
      Arg::flag("all").long_name("all"),
  };
  Command command("stop", arena);
  command
      .about("Stop a perch or all perches")
      .grouped_args("Stop", args);
  return command;
}

Command cleanup_session_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("session_id").value_name("SESSION_ID"),
  };
  Command command("cleanup-session", arena);
  command
      .about("Clean up a session")
      .grouped_args("CleanupSession", args);
  return command;
}

Command gsd_setup_command(cmdline::Arena& arena) {
  Command command("gsd-setup", arena);
  command
      .about("Set up GSD workflow");
  return command;
}

Command reboot_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID"),
  };
  Command command("reboot", arena);
  command
      .about("Reboot an agent")
      .grouped_args("Reboot", args);
  return command;
}

Command signoff_command(cmdline::Arena& arena) {
  // `has_psyche` is a text positional, not a flag: in `signoff a1 false` the word `false` arrives
  // as text, and leaving it out is a different case.
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID").required(),
      Arg::positional("has_psyche").value_name("HAS_PSYCHE"),
  };
  Command command("signoff", arena);
  // Hiding keeps the command out of help but still accepts it, so old callers continue to parse.
  // The replacement is a separate command under `live`.
  command
      .about("Deprecated: use `live signoff` instead")
      .hidden()
      .grouped_args("Signoff", args);
  return command;
}

Command stash_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID").required(),
      Arg::positional("has_psyche").value_name("HAS_PSYCHE"),
  };
  Command command("stash", arena);
  command
      .about("Deprecated: use signoff instead")
      .hidden()
      .grouped_args("Stash", args);
  return command;
}

Command reply_command(cmdline::Arena& arena) {
  // The order is the sender being answered first, then `my_id`, which may be left out.
  static constexpr Arg args[] = {
      Arg::positional("sender").value_name("SENDER").required(),
      Arg::positional("my_id").value_name("MY_ID"),
  };
  Command command("reply", arena);
  command
      .about("Deprecated: use `send --reply-to` instead")
      .hidden()
      .grouped_args("Reply", args);
  return command;
}

Command session_resume_command(cmdline::Arena& arena) {
  Command command("session-resume", arena);
  command
      .about("Resume a session");
  return command;
}

Command plugin_session_start_command(cmdline::Arena& arena) {
  Command command("plugin-session-start", arena);
  command
      .about("Plugin SessionStart hook handler (env var injection + session-resume)");
  return command;
}

Command doctor_command(cmdline::Arena& arena) {
  // `fix` is false unless the switch is present, so a plain `doctor` does not ask for changes.
  static constexpr Arg args[] = {
      Arg::flag("fix").long_name("fix")
          .help("Auto-fix issues (clean stale perches, registry entries)"),
  };
  Command command("doctor", arena);
  command
      .about("Run diagnostic checks on vorn/rlx health")
      .grouped_args("Doctor", args);
  return command;
}

}  // namespace vorn::cli
