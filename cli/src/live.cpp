// The `live` group: starting, supervising, saving and signing off live agents.
#include "definitions.hpp"

namespace vorn::cli {
namespace live {
namespace {

// Only `id` must be given. `--period` has neither required() nor a default, so `start a1` parses
// with no period, and whoever reads the matches has to handle its absence.
Command start_command(cmdline::Arena& arena) {
  // Being static constexpr, the array is built at compile time and lives for the whole program, so
  // anything that refers to it stays valid after this function returns. Every call in an
  // argument's chain must therefore be usable in a constant expression.
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID").required(),
      Arg::option("period").long_name("period").value_name("PERIOD").type(ValueType::U64),
  };
  Command command("start", arena);
  command
      .about("Start a live agent")
      .grouped_args("Start", args);
  return command;
}

// Neither `id` nor `--all` is marked required, so this definition does not itself demand one of
// them; the choice between one agent and all is left to whoever reads the matches.
Command stop_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID"),
      Arg::flag("all").long_name("all"),
  };
  Command command("stop", arena);
  command
      .about("Stop a live agent or all live agents")
      .grouped_args("Stop", args);
  return command;
}

// With no arguments there is no array and no grouped_args call, hence no argument group under a
// model name.
Command list_command(cmdline::Arena& arena) {
  Command command("list", arena);
  command
      .about("List live agents");
  return command;
}

// The only argument is the optional `self_id`. The message is not an argument, because the body
// comes from stdin.
Command commune_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID"),
  };
  Command command("commune", arena);
  command
      .about("Send a communal update (reads message body from stdin)")
      .grouped_args("Commune", args);
  return command;
}

// The group name is the command name in upper camel case with the hyphen dropped, pulse-wait
// giving PulseWait.
Command pulse_wait_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("seconds").value_name("SECONDS").type(ValueType::U64).required(),
  };
  Command command("pulse-wait", arena);
  command
      .about("Wait for a pulse")
      .grouped_args("PulseWait", args);
  return command;
}

Command list_psyches_command(cmdline::Arena& arena) {
  Command command("list-psyches", arena);
  command
      .about("List psyche processes");
  return command;
}

// `summary` is trailing and takes every remaining word, so it has to stay the last positional:
// `context-save a1 fixed the parser` gives `a1` as `self_id` and three words as `summary`. Without
// required(), `self_id` alone is also accepted.
Command context_save_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID").required(),
      Arg::positional("summary").value_name("SUMMARY").trailing(),
  };
  Command command("context-save", arena);
  command
      .about("Save context for a live agent")
      .grouped_args("ContextSave", args);
  return command;
}

// Unlike in context-save, `self_id` may be left out here.
Command psyche_download_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID"),
  };
  Command command("psyche-download", arena);
  command
      .about("Download psyche state")
      .grouped_args("PsycheDownload", args);
  return command;
}

Command clear_psyche_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID"),
  };
  Command command("clear-psyche", arena);
  command
      .about("Clear psyche state")
      .grouped_args("ClearPsyche", args);
  return command;
}

// Takes the same arguments as start: a required `id` and an optional unsigned `--period`.
Command revive_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID").required(),
      Arg::option("period").long_name("period").value_name("PERIOD").type(ValueType::U64),
  };
  Command command("revive", arena);
  command
      .about("Revive a live agent")
      .grouped_args("Revive", args);
  return command;
}

Command boot_spine_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID").required(),
  };
  Command command("boot-spine", arena);
  command
      .about("Start the Spine supervisor")
      .grouped_args("BootSpine", args);
  return command;
}

// `has_psyche` is a second positional that takes a value, not a switch, so it can only be given
// after `id`. `signoff a1 yes -m bye` fills `id` with a1, `has_psyche` with yes and `message` with
// bye.
Command signoff_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID").required(),
      Arg::positional("has_psyche").value_name("HAS_PSYCHE"),
      Arg::option("message").long_name("message").short_name('m').value_name("MESSAGE")
          .help("Optional final commune message bundled with signoff"),
  };
  Command command("signoff", arena);
  command
      .about("Graceful signoff with INIT_SIGNOFF")
      .grouped_args("Signoff", args);
  return command;
}

// Here the message is the trailing words rather than an option as in signoff, so several words
// need no quoting.
Command amend_signoff_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID").required(),
      Arg::positional("message").value_name("MESSAGE").trailing(),
  };
  Command command("amend-signoff", arena);
  command
      .about("Amend Psyche context after signoff with additional notes")
      .grouped_args("AmendSignoff", args);
  return command;
}

// The two ids are told apart by position alone, source first. Parsing only ensures that both are
// present; the conditions in their help texts concern files and state that this definition does
// not look at.
Command fork_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("src").value_name("SRC").required()
          .help("Source agent ID — must have an existing context file in psyches/tracked/"),
      Arg::positional("new_id").value_name("NEW_ID").required()
          .help("New agent ID — must not already have an vornery perch"),
      Arg::option("period").long_name("period").value_name("PERIOD").type(ValueType::U64),
  };
  Command command("fork", arena);
  command
      .about("Fork an existing live agent's psyche state to a new ID and start it. Copies {src}.md "
             "and {src}-memformat.xml from psyche_dir, then runs `live start <new_id>`. Both ids are "
             "validated against id_validate regex")
      .grouped_args("Fork", args);
  return command;
}

// `--resolve` is optional because its absence carries meaning: it selects the auto/pick/prompt-new
// output.
Command pick_spec_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::option("resolve").long_name("resolve").value_name("RESOLVE")
          .help("Resolve a user-typed agent name against project + vornery state. When set, "
                "output kind is \"resolve\" instead of auto/pick/prompt-new"),
  };
  Command command("pick-spec", arena);
  command
      .about("Build an AskUserQuestion-ready JSON spec for /rlx:live no-arg picker. Without --resolve, "
             "emits an `auto`/`pick`/`prompt-new` spec based on project-local repo history. With "
             "--resolve <name>, emits a `resolve` spec describing cross-repo collision state for that "
             "name")
      .grouped_args("PickSpec", args);
  return command;
}

}  // namespace
}  // namespace live

// Takes the builder functions themselves, not finished commands. The conversion into LiveCommands
// finds an alternative by command name, not by position, so a subcommand added or renamed here
// needs a row of the same name, or its match ends in UnhandledSubcommand.
Command live_command(cmdline::Arena& arena) {
  Command command("live", arena);
  command
      .about("Live agent subcommands")
      .subcommand_required()
      .help_when_empty()
      .group("Live")
      .subcommands({live::start_command,
                    live::stop_command,
                    live::list_command,
                    live::commune_command,
                    live::pulse_wait_command,
                    live::list_psyches_command,
                    live::context_save_command,
                    live::psyche_download_command,
                    live::clear_psyche_command,
                    live::revive_command,
                    live::boot_spine_command,
                    live::signoff_command,
                    live::amend_signoff_command,
                    live::fork_command,
                    live::pick_spec_command});
  return command;
}

}  // namespace vorn::cli
