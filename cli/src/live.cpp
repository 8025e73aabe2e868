// The `live` group: starting, supervising, saving and signing off live agents.
#include "definitions.hpp"

namespace vorn::cli {
namespace live {
namespace {

Command start_command(cmdline::Arena& arena) {
  return Command("start", arena)
      .about("Start a live agent")
      .grouped_args("Start", {
          Arg::positional("id").value_name("ID").required(),
          Arg::option("period").long_name("period").value_name("PERIOD").type(ValueType::U64),
      });
}

Command stop_command(cmdline::Arena& arena) {
  return Command("stop", arena)
      .about("Stop a live agent or all live agents")
      .grouped_args("Stop", {
          Arg::positional("id").value_name("ID"),
          Arg::flag("all").long_name("all"),
      });
}

Command list_command(cmdline::Arena& arena) {
  return Command("list", arena)
      .about("List live agents");
}

Command commune_command(cmdline::Arena& arena) {
  return Command("commune", arena)
      .about("Send a communal update (reads message body from stdin)")
      .grouped_args("Commune", {
          Arg::positional("self_id").value_name("SELF_ID"),
      });
}

Command pulse_wait_command(cmdline::Arena& arena) {
  return Command("pulse-wait", arena)
      .about("Wait for a pulse")
      .grouped_args("PulseWait", {
          Arg::positional("seconds").value_name("SECONDS").type(ValueType::U64).required(),
      });
}

Command list_psyches_command(cmdline::Arena& arena) {
  return Command("list-psyches", arena)
      .about("List psyche processes");
}

Command context_save_command(cmdline::Arena& arena) {
  return Command("context-save", arena)
      .about("Save context for a live agent")
      .grouped_args("ContextSave", {
          Arg::positional("self_id").value_name("SELF_ID").required(),
          Arg::positional("summary").value_name("SUMMARY").trailing(),
      });
}

Command psyche_download_command(cmdline::Arena& arena) {
  return Command("psyche-download", arena)
      .about("Download psyche state")
      .grouped_args("PsycheDownload", {
          Arg::positional("self_id").value_name("SELF_ID"),
      });
}

Command clear_psyche_command(cmdline::Arena& arena) {
  return Command("clear-psyche", arena)
      .about("Clear psyche state")
      .grouped_args("ClearPsyche", {
          Arg::positional("self_id").value_name("SELF_ID"),
      });
}

Command revive_command(cmdline::Arena& arena) {
  return Command("revive", arena)
      .about("Revive a live agent")
      .grouped_args("Revive", {
          Arg::positional("id").value_name("ID").required(),
          Arg::option("period").long_name("period").value_name("PERIOD").type(ValueType::U64),
      });
}

Command boot_spine_command(cmdline::Arena& arena) {
  return Command("boot-spine", arena)
      .about("Start the Spine supervisor")
      .grouped_args("BootSpine", {
          Arg::positional("id").value_name("ID").required(),
      });
}

Command signoff_command(cmdline::Arena& arena) {
  return Command("signoff", arena)
      .about("Graceful signoff with INIT_SIGNOFF")
      .grouped_args("Signoff", {
          Arg::positional("id").value_name("ID").required(),
          Arg::positional("has_psyche").value_name("HAS_PSYCHE"),
          Arg::option("message").long_name("message").short_name('m').value_name("MESSAGE")
              .help("Optional final commune message bundled with signoff"),
      });
}

Command amend_signoff_command(cmdline::Arena& arena) {
  return Command("amend-signoff", arena)
      .about("Amend Psyche context after signoff with additional notes")
      .grouped_args("AmendSignoff", {
          Arg::positional("self_id").value_name("SELF_ID").required(),
          Arg::positional("message").value_name("MESSAGE").trailing(),
      });
}

Command fork_command(cmdline::Arena& arena) {
  return Command("fork", arena)
      .about("Fork an existing live agent's psyche state to a new ID and start it. Copies {src}.md "
             "and {src}-memformat.xml from psyche_dir, then runs `live start <new_id>`. Both ids are "
             "validated against id_validate regex")
      .grouped_args("Fork", {
          Arg::positional("src").value_name("SRC").required()
              .help("Source agent ID — must have an existing context file in psyches/tracked/"),
          Arg::positional("new_id").value_name("NEW_ID").required()
              .help("New agent ID — must not already have an vornery perch"),
          Arg::option("period").long_name("period").value_name("PERIOD").type(ValueType::U64),
      });
}

Command pick_spec_command(cmdline::Arena& arena) {
  return Command("pick-spec", arena)
      .about("Build an AskUserQuestion-ready JSON spec for /rlx:live no-arg picker. Without --resolve, "
             "emits an `auto`/`pick`/`prompt-new` spec based on project-local repo history. With "
             "--resolve <name>, emits a `resolve` spec describing cross-repo collision state for that "
             "name")
      .grouped_args("PickSpec", {
          Arg::option("resolve").long_name("resolve").value_name("RESOLVE")
              .help("Resolve a user-typed agent name against project + vornery state. When set, "
                    "output kind is \"resolve\" instead of auto/pick/prompt-new"),
      });
}

}  // namespace
}  // namespace live

Command live_command(cmdline::Arena& arena) {
  return Command("live", arena)
      .about("Live agent subcommands")
      .subcommand_required()
      .help_when_empty()
      .group("Live")
      .subcommands(live::start_command(arena),
                   live::stop_command(arena),
                   live::list_command(arena),
                   live::commune_command(arena),
                   live::pulse_wait_command(arena),
                   live::list_psyches_command(arena),
                   live::context_save_command(arena),
                   live::psyche_download_command(arena),
                   live::clear_psyche_command(arena),
                   live::revive_command(arena),
                   live::boot_spine_command(arena),
                   live::signoff_command(arena),
                   live::amend_signoff_command(arena),
                   live::fork_command(arena),
                   live::pick_spec_command(arena));
}

}  // namespace vorn::cli
