// The `live` group: starting, supervising, saving and signing off live agents.
#include "definitions.hpp"

namespace vorn::cli {
namespace live {
namespace {

Command start_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID").required(),
      Arg::option("period").long_name("period").value_name("PERIOD").type(ValueType::U64),
  };
  return Command("start", arena)
      .about("Start a live agent")
      .grouped_args("Start", args);
}

Command stop_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID"),
      Arg::flag("all").long_name("all"),
  };
  return Command("stop", arena)
      .about("Stop a live agent or all live agents")
      .grouped_args("Stop", args);
}

Command list_command(cmdline::Arena& arena) {
  return Command("list", arena)
      .about("List live agents");
}

Command commune_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID"),
  };
  return Command("commune", arena)
      .about("Send a communal update (reads message body from stdin)")
      .grouped_args("Commune", args);
}

Command pulse_wait_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("seconds").value_name("SECONDS").type(ValueType::U64).required(),
  };
  return Command("pulse-wait", arena)
      .about("Wait for a pulse")
      .grouped_args("PulseWait", args);
}

Command list_psyches_command(cmdline::Arena& arena) {
  return Command("list-psyches", arena)
      .about("List psyche processes");
}

Command context_save_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID").required(),
      Arg::positional("summary").value_name("SUMMARY").trailing(),
  };
  return Command("context-save", arena)
      .about("Save context for a live agent")
      .grouped_args("ContextSave", args);
}

Command psyche_download_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID"),
  };
  return Command("psyche-download", arena)
      .about("Download psyche state")
      .grouped_args("PsycheDownload", args);
}

Command clear_psyche_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID"),
  };
  return Command("clear-psyche", arena)
      .about("Clear psyche state")
      .grouped_args("ClearPsyche", args);
}

Command revive_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID").required(),
      Arg::option("period").long_name("period").value_name("PERIOD").type(ValueType::U64),
  };
  return Command("revive", arena)
      .about("Revive a live agent")
      .grouped_args("Revive", args);
}

Command boot_spine_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID").required(),
  };
  return Command("boot-spine", arena)
      .about("Start the Spine supervisor")
      .grouped_args("BootSpine", args);
}

Command signoff_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("id").value_name("ID").required(),
      Arg::positional("has_psyche").value_name("HAS_PSYCHE"),
      Arg::option("message").long_name("message").short_name('m').value_name("MESSAGE")
          .help("Optional final commune message bundled with signoff"),
  };
  return Command("signoff", arena)
      .about("Graceful signoff with INIT_SIGNOFF")
      .grouped_args("Signoff", args);
}

Command amend_signoff_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("self_id").value_name("SELF_ID").required(),
      Arg::positional("message").value_name("MESSAGE").trailing(),
  };
  return Command("amend-signoff", arena)
      .about("Amend Psyche context after signoff with additional notes")
      .grouped_args("AmendSignoff", args);
}

Command fork_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::positional("src").value_name("SRC").required()
          .help("Source agent ID — must have an existing context file in psyches/tracked/"),
      Arg::positional("new_id").value_name("NEW_ID").required()
          .help("New agent ID — must not already have an vornery perch"),
      Arg::option("period").long_name("period").value_name("PERIOD").type(ValueType::U64),
  };
  return Command("fork", arena)
      .about("Fork an existing live agent's psyche state to a new ID and start it. Copies {src}.md "
             "and {src}-memformat.xml from psyche_dir, then runs `live start <new_id>`. Both ids are "
             "validated against id_validate regex")
      .grouped_args("Fork", args);
}

Command pick_spec_command(cmdline::Arena& arena) {
  static constexpr Arg args[] = {
      Arg::option("resolve").long_name("resolve").value_name("RESOLVE")
          .help("Resolve a user-typed agent name against project + vornery state. When set, "
                "output kind is \"resolve\" instead of auto/pick/prompt-new"),
  };
  return Command("pick-spec", arena)
      .about("Build an AskUserQuestion-ready JSON spec for /rlx:live no-arg picker. Without --resolve, "
             "emits an `auto`/`pick`/`prompt-new` spec based on project-local repo history. With "
             "--resolve <name>, emits a `resolve` spec describing cross-repo collision state for that "
             "name")
      .grouped_args("PickSpec", args);
}

}  // namespace
}  // namespace live

Command live_command(cmdline::Arena& arena) {
  return Command("live", arena)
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
}

}  // namespace vorn::cli
