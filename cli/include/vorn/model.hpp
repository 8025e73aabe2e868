// The command model: the typed value of a successful parse of a `vorn`
// command line. Plain data that owns all it holds; nothing in it refers to the
// argument vector or to the parser.
//
// Each variant struct declares its fields once, in `fields()`: the conversion
// from a parse result and the debug rendering both walk that table, so they
// cannot disagree about names or order. `name` is the variant's name and
// `subcommand` the command-line name that selects it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "vorn/export.hpp"

namespace vorn::cli {

// One entry of a variant's field table: the field's name (also the id of the
// argument that fills it) and the member it names.
template <class Struct, class T>
struct Field {
  std::string_view name;
  T Struct::*member;
};

template <class Struct, class T>
constexpr Field<Struct, T> field(std::string_view name, T Struct::*member) {
  return {name, member};
}

// The subcommands of `live`. `List`, `Stop` and `Signoff` are distinct from
// the top-level variants of the same names.
namespace live {

struct Start {
  static constexpr std::string_view name = "Start";
  static constexpr std::string_view subcommand = "start";
  std::string id;
  std::optional<std::uint64_t> period;
  static constexpr auto fields() { return std::tuple{field("id", &Start::id), field("period", &Start::period)}; }
  bool operator==(const Start&) const = default;
};

struct Stop {
  static constexpr std::string_view name = "Stop";
  static constexpr std::string_view subcommand = "stop";
  std::optional<std::string> id;
  bool all = false;
  static constexpr auto fields() { return std::tuple{field("id", &Stop::id), field("all", &Stop::all)}; }
  bool operator==(const Stop&) const = default;
};

struct List {
  static constexpr std::string_view name = "List";
  static constexpr std::string_view subcommand = "list";
  static constexpr auto fields() { return std::tuple<>{}; }
  bool operator==(const List&) const = default;
};

struct Commune {
  static constexpr std::string_view name = "Commune";
  static constexpr std::string_view subcommand = "commune";
  std::optional<std::string> self_id;
  static constexpr auto fields() { return std::tuple{field("self_id", &Commune::self_id)}; }
  bool operator==(const Commune&) const = default;
};

struct PulseWait {
  static constexpr std::string_view name = "PulseWait";
  static constexpr std::string_view subcommand = "pulse-wait";
  std::uint64_t seconds = 0;
  static constexpr auto fields() { return std::tuple{field("seconds", &PulseWait::seconds)}; }
  bool operator==(const PulseWait&) const = default;
};

struct ListPsyches {
  static constexpr std::string_view name = "ListPsyches";
  static constexpr std::string_view subcommand = "list-psyches";
  static constexpr auto fields() { return std::tuple<>{}; }
  bool operator==(const ListPsyches&) const = default;
};

struct ContextSave {
  static constexpr std::string_view name = "ContextSave";
  static constexpr std::string_view subcommand = "context-save";
  std::string self_id;
  std::vector<std::string> summary;
  static constexpr auto fields() { return std::tuple{field("self_id", &ContextSave::self_id), field("summary", &ContextSave::summary)}; }
  bool operator==(const ContextSave&) const = default;
};

struct PsycheDownload {
  static constexpr std::string_view name = "PsycheDownload";
  static constexpr std::string_view subcommand = "psyche-download";
  std::optional<std::string> self_id;
  static constexpr auto fields() { return std::tuple{field("self_id", &PsycheDownload::self_id)}; }
  bool operator==(const PsycheDownload&) const = default;
};

struct ClearPsyche {
  static constexpr std::string_view name = "ClearPsyche";
  static constexpr std::string_view subcommand = "clear-psyche";
  std::optional<std::string> self_id;
  static constexpr auto fields() { return std::tuple{field("self_id", &ClearPsyche::self_id)}; }
  bool operator==(const ClearPsyche&) const = default;
};

struct Revive {
  static constexpr std::string_view name = "Revive";
  static constexpr std::string_view subcommand = "revive";
  std::string id;
  std::optional<std::uint64_t> period;
  static constexpr auto fields() { return std::tuple{field("id", &Revive::id), field("period", &Revive::period)}; }
  bool operator==(const Revive&) const = default;
};

struct BootSpine {
  static constexpr std::string_view name = "BootSpine";
  static constexpr std::string_view subcommand = "boot-spine";
  std::string id;
  static constexpr auto fields() { return std::tuple{field("id", &BootSpine::id)}; }
  bool operator==(const BootSpine&) const = default;
};

struct Signoff {
  static constexpr std::string_view name = "Signoff";
  static constexpr std::string_view subcommand = "signoff";
  std::string id;
  std::optional<std::string> has_psyche;
  std::optional<std::string> message;
  static constexpr auto fields() { return std::tuple{field("id", &Signoff::id), field("has_psyche", &Signoff::has_psyche), field("message", &Signoff::message)}; }
  bool operator==(const Signoff&) const = default;
};

struct AmendSignoff {
  static constexpr std::string_view name = "AmendSignoff";
  static constexpr std::string_view subcommand = "amend-signoff";
  std::string self_id;
  std::vector<std::string> message;
  static constexpr auto fields() { return std::tuple{field("self_id", &AmendSignoff::self_id), field("message", &AmendSignoff::message)}; }
  bool operator==(const AmendSignoff&) const = default;
};

struct Fork {
  static constexpr std::string_view name = "Fork";
  static constexpr std::string_view subcommand = "fork";
  std::string src;
  std::string new_id;
  std::optional<std::uint64_t> period;
  static constexpr auto fields() { return std::tuple{field("src", &Fork::src), field("new_id", &Fork::new_id), field("period", &Fork::period)}; }
  bool operator==(const Fork&) const = default;
};

struct PickSpec {
  static constexpr std::string_view name = "PickSpec";
  static constexpr std::string_view subcommand = "pick-spec";
  std::optional<std::string> resolve;
  static constexpr auto fields() { return std::tuple{field("resolve", &PickSpec::resolve)}; }
  bool operator==(const PickSpec&) const = default;
};

}  // namespace live

// The 15 subcommands of `live`, in the order `live` attaches them.
using LiveCommands = std::variant<live::Start, live::Stop, live::List, live::Commune, live::PulseWait, live::ListPsyches, live::ContextSave, live::PsycheDownload, live::ClearPsyche, live::Revive, live::BootSpine, live::Signoff, live::AmendSignoff, live::Fork, live::PickSpec>;

struct Setup {
  static constexpr std::string_view name = "Setup";
  static constexpr std::string_view subcommand = "setup";
  std::string id;
  std::string mode;
  static constexpr auto fields() { return std::tuple{field("id", &Setup::id), field("mode", &Setup::mode)}; }
  bool operator==(const Setup&) const = default;
};

struct Poll {
  static constexpr std::string_view name = "Poll";
  static constexpr std::string_view subcommand = "poll";
  std::string id;
  std::string mode;
  bool setup = false;
  bool live = false;
  bool psyche = false;
  std::uint64_t timeout = 0;
  std::optional<std::string> session_id;
  std::optional<std::uint64_t> pulse_interval;
  bool once = false;
  static constexpr auto fields() { return std::tuple{field("id", &Poll::id), field("mode", &Poll::mode), field("setup", &Poll::setup), field("live", &Poll::live), field("psyche", &Poll::psyche), field("timeout", &Poll::timeout), field("session_id", &Poll::session_id), field("pulse_interval", &Poll::pulse_interval), field("once", &Poll::once)}; }
  bool operator==(const Poll&) const = default;
};

struct Send {
  static constexpr std::string_view name = "Send";
  static constexpr std::string_view subcommand = "send";
  std::string target;
  std::optional<std::string> from;
  std::optional<std::string> reply_to;
  bool deferred = false;
  static constexpr auto fields() { return std::tuple{field("target", &Send::target), field("from", &Send::from), field("reply_to", &Send::reply_to), field("deferred", &Send::deferred)}; }
  bool operator==(const Send&) const = default;
};

struct Ring {
  static constexpr std::string_view name = "Ring";
  static constexpr std::string_view subcommand = "ring";
  std::string target;
  std::optional<std::string> from;
  static constexpr auto fields() { return std::tuple{field("target", &Ring::target), field("from", &Ring::from)}; }
  bool operator==(const Ring&) const = default;
};

struct List {
  static constexpr std::string_view name = "List";
  static constexpr std::string_view subcommand = "list";
  bool online = false;
  static constexpr auto fields() { return std::tuple{field("online", &List::online)}; }
  bool operator==(const List&) const = default;
};

struct Whoami {
  static constexpr std::string_view name = "Whoami";
  static constexpr std::string_view subcommand = "whoami";
  static constexpr auto fields() { return std::tuple<>{}; }
  bool operator==(const Whoami&) const = default;
};

struct Stop {
  static constexpr std::string_view name = "Stop";
  static constexpr std::string_view subcommand = "stop";
  std::optional<std::string> id;
  bool all = false;
  static constexpr auto fields() { return std::tuple{field("id", &Stop::id), field("all", &Stop::all)}; }
  bool operator==(const Stop&) const = default;
};

struct CleanupSession {
  static constexpr std::string_view name = "CleanupSession";
  static constexpr std::string_view subcommand = "cleanup-session";
  std::optional<std::string> session_id;
  static constexpr auto fields() { return std::tuple{field("session_id", &CleanupSession::session_id)}; }
  bool operator==(const CleanupSession&) const = default;
};

struct GsdSetup {
  static constexpr std::string_view name = "GsdSetup";
  static constexpr std::string_view subcommand = "gsd-setup";
  static constexpr auto fields() { return std::tuple<>{}; }
  bool operator==(const GsdSetup&) const = default;
};

struct Reboot {
  static constexpr std::string_view name = "Reboot";
  static constexpr std::string_view subcommand = "reboot";
  std::optional<std::string> id;
  static constexpr auto fields() { return std::tuple{field("id", &Reboot::id)}; }
  bool operator==(const Reboot&) const = default;
};

struct Signoff {
  static constexpr std::string_view name = "Signoff";
  static constexpr std::string_view subcommand = "signoff";
  std::string id;
  std::optional<std::string> has_psyche;
  static constexpr auto fields() { return std::tuple{field("id", &Signoff::id), field("has_psyche", &Signoff::has_psyche)}; }
  bool operator==(const Signoff&) const = default;
};

struct Stash {
  static constexpr std::string_view name = "Stash";
  static constexpr std::string_view subcommand = "stash";
  std::string id;
  std::optional<std::string> has_psyche;
  static constexpr auto fields() { return std::tuple{field("id", &Stash::id), field("has_psyche", &Stash::has_psyche)}; }
  bool operator==(const Stash&) const = default;
};

struct Reply {
  static constexpr std::string_view name = "Reply";
  static constexpr std::string_view subcommand = "reply";
  std::string sender;
  std::optional<std::string> my_id;
  static constexpr auto fields() { return std::tuple{field("sender", &Reply::sender), field("my_id", &Reply::my_id)}; }
  bool operator==(const Reply&) const = default;
};

struct SessionResume {
  static constexpr std::string_view name = "SessionResume";
  static constexpr std::string_view subcommand = "session-resume";
  static constexpr auto fields() { return std::tuple<>{}; }
  bool operator==(const SessionResume&) const = default;
};

struct PluginSessionStart {
  static constexpr std::string_view name = "PluginSessionStart";
  static constexpr std::string_view subcommand = "plugin-session-start";
  static constexpr auto fields() { return std::tuple<>{}; }
  bool operator==(const PluginSessionStart&) const = default;
};

struct Live {
  static constexpr std::string_view name = "Live";
  static constexpr std::string_view subcommand = "live";
  LiveCommands command;
  static constexpr auto fields() { return std::tuple{field("command", &Live::command)}; }
  bool operator==(const Live&) const = default;
};

struct NewAlarm {
  static constexpr std::string_view name = "NewAlarm";
  static constexpr std::string_view subcommand = "new-alarm";
  std::string self_id;
  std::string time_spec;
  std::optional<std::filesystem::path> message_file;
  std::vector<std::string> message;
  static constexpr auto fields() { return std::tuple{field("self_id", &NewAlarm::self_id), field("time_spec", &NewAlarm::time_spec), field("message_file", &NewAlarm::message_file), field("message", &NewAlarm::message)}; }
  bool operator==(const NewAlarm&) const = default;
};

struct HookSubagentStart {
  static constexpr std::string_view name = "HookSubagentStart";
  static constexpr std::string_view subcommand = "hook-subagent-start";
  static constexpr auto fields() { return std::tuple<>{}; }
  bool operator==(const HookSubagentStart&) const = default;
};

struct HookSubagentStop {
  static constexpr std::string_view name = "HookSubagentStop";
  static constexpr std::string_view subcommand = "hook-subagent-stop";
  static constexpr auto fields() { return std::tuple<>{}; }
  bool operator==(const HookSubagentStop&) const = default;
};

struct ListWorking {
  static constexpr std::string_view name = "ListWorking";
  static constexpr std::string_view subcommand = "list-working";
  std::optional<std::string> self_id;
  static constexpr auto fields() { return std::tuple{field("self_id", &ListWorking::self_id)}; }
  bool operator==(const ListWorking&) const = default;
};

struct PsycheWrapper {
  static constexpr std::string_view name = "PsycheWrapper";
  static constexpr std::string_view subcommand = "_psyche-wrapper";
  std::string self_id;
  std::uint64_t period = 0;
  std::uint32_t gen = 0;
  std::string session_name;
  static constexpr auto fields() { return std::tuple{field("self_id", &PsycheWrapper::self_id), field("period", &PsycheWrapper::period), field("gen", &PsycheWrapper::gen), field("session_name", &PsycheWrapper::session_name)}; }
  bool operator==(const PsycheWrapper&) const = default;
};

struct SpineWrapper {
  static constexpr std::string_view name = "SpineWrapper";
  static constexpr std::string_view subcommand = "_spine-wrapper";
  std::string spine_id;
  std::string touch_id;
  static constexpr auto fields() { return std::tuple{field("spine_id", &SpineWrapper::spine_id), field("touch_id", &SpineWrapper::touch_id)}; }
  bool operator==(const SpineWrapper&) const = default;
};

struct TouchWrapper {
  static constexpr std::string_view name = "TouchWrapper";
  static constexpr std::string_view subcommand = "_touch-wrapper";
  std::string spine_id;
  std::string touch_id;
  static constexpr auto fields() { return std::tuple{field("spine_id", &TouchWrapper::spine_id), field("touch_id", &TouchWrapper::touch_id)}; }
  bool operator==(const TouchWrapper&) const = default;
};

struct HookCheck {
  static constexpr std::string_view name = "HookCheck";
  static constexpr std::string_view subcommand = "hook-check";
  static constexpr auto fields() { return std::tuple<>{}; }
  bool operator==(const HookCheck&) const = default;
};

struct HookIdle {
  static constexpr std::string_view name = "HookIdle";
  static constexpr std::string_view subcommand = "hook-idle";
  static constexpr auto fields() { return std::tuple<>{}; }
  bool operator==(const HookIdle&) const = default;
};

struct HookPrompt {
  static constexpr std::string_view name = "HookPrompt";
  static constexpr std::string_view subcommand = "hook-prompt";
  static constexpr auto fields() { return std::tuple<>{}; }
  bool operator==(const HookPrompt&) const = default;
};

struct Doctor {
  static constexpr std::string_view name = "Doctor";
  static constexpr std::string_view subcommand = "doctor";
  bool fix = false;
  static constexpr auto fields() { return std::tuple{field("fix", &Doctor::fix)}; }
  bool operator==(const Doctor&) const = default;
};

struct EchoCommune {
  static constexpr std::string_view name = "EchoCommune";
  static constexpr std::string_view subcommand = "_echo-commune";
  std::string session_uuid;
  std::string self_id;
  std::string psyche_id;
  static constexpr auto fields() { return std::tuple{field("session_uuid", &EchoCommune::session_uuid), field("self_id", &EchoCommune::self_id), field("psyche_id", &EchoCommune::psyche_id)}; }
  bool operator==(const EchoCommune&) const = default;
};

// The 28 top-level subcommands, in the order the root attaches them.
using Commands = std::variant<Setup, Poll, Send, Ring, List, Whoami, Stop, CleanupSession, GsdSetup, Reboot, Signoff, Stash, Reply, SessionResume, PluginSessionStart, Live, NewAlarm, HookSubagentStart, HookSubagentStop, ListWorking, PsycheWrapper, SpineWrapper, TouchWrapper, HookCheck, HookIdle, HookPrompt, Doctor, EchoCommune>;

// The root value of a successful parse.
struct Cli {
  std::optional<Commands> command;
  bool operator==(const Cli&) const = default;
};

// Single-line debug rendering: `Stop { id: None, all: true }`, strings quoted
// and escaped, optionals as `None`/`Some(..)`, lists as `[..]`.
VORN_CLI_API std::string debug_string(const Commands& command);
VORN_CLI_API std::string debug_string(const LiveCommands& command);

}  // namespace vorn::cli
