// The command model: the typed value of a successful parse of a `vorn`
// command line. Plain data that owns all it holds; nothing in it refers to the
// argument vector or to the parser. Each member is filled by the argument
// whose id is the member's name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "vorn/export.hpp"

namespace vorn::cli {

// The subcommands of `live`. `List`, `Stop` and `Signoff` are distinct from
// the top-level variants of the same names.
namespace live {

struct Start {
  std::string id;
  std::optional<std::uint64_t> period;
  bool operator==(const Start&) const = default;
};

struct Stop {
  std::optional<std::string> id;
  bool all = false;
  bool operator==(const Stop&) const = default;
};

struct List {
  bool operator==(const List&) const = default;
};

struct Commune {
  std::optional<std::string> self_id;
  bool operator==(const Commune&) const = default;
};

struct PulseWait {
  std::uint64_t seconds = 0;
  bool operator==(const PulseWait&) const = default;
};

struct ListPsyches {
  bool operator==(const ListPsyches&) const = default;
};

struct ContextSave {
  std::string self_id;
  std::vector<std::string> summary;
  bool operator==(const ContextSave&) const = default;
};

struct PsycheDownload {
  std::optional<std::string> self_id;
  bool operator==(const PsycheDownload&) const = default;
};

struct ClearPsyche {
  std::optional<std::string> self_id;
  bool operator==(const ClearPsyche&) const = default;
};

struct Revive {
  std::string id;
  std::optional<std::uint64_t> period;
  bool operator==(const Revive&) const = default;
};

struct BootSpine {
  std::string id;
  bool operator==(const BootSpine&) const = default;
};

struct Signoff {
  std::string id;
  std::optional<std::string> has_psyche;
  std::optional<std::string> message;
  bool operator==(const Signoff&) const = default;
};

struct AmendSignoff {
  std::string self_id;
  std::vector<std::string> message;
  bool operator==(const AmendSignoff&) const = default;
};

struct Fork {
  std::string src;
  std::string new_id;
  std::optional<std::uint64_t> period;
  bool operator==(const Fork&) const = default;
};

struct PickSpec {
  std::optional<std::string> resolve;
  bool operator==(const PickSpec&) const = default;
};

}  // namespace live

// The subcommands of `live`, one alternative each, in the order `live` attaches them.
using LiveCommands = std::variant<live::Start, live::Stop, live::List, live::Commune, live::PulseWait, live::ListPsyches, live::ContextSave, live::PsycheDownload, live::ClearPsyche, live::Revive, live::BootSpine, live::Signoff, live::AmendSignoff, live::Fork, live::PickSpec>;

struct Setup {
  std::string id;
  std::string mode;
  bool operator==(const Setup&) const = default;
};

struct Poll {
  std::string id;
  std::string mode;
  bool setup = false;
  bool live = false;
  bool psyche = false;
  std::uint64_t timeout = 0;
  std::optional<std::string> session_id;
  std::optional<std::uint64_t> pulse_interval;
  bool once = false;
  bool operator==(const Poll&) const = default;
};

struct Send {
  std::string target;
  std::optional<std::string> from;
  std::optional<std::string> reply_to;
  bool deferred = false;
  bool operator==(const Send&) const = default;
};

struct Ring {
  std::string target;
  std::optional<std::string> from;
  bool operator==(const Ring&) const = default;
};

struct List {
  bool online = false;
  bool operator==(const List&) const = default;
};

struct Whoami {
  bool operator==(const Whoami&) const = default;
};

struct Stop {
  std::optional<std::string> id;
  bool all = false;
  bool operator==(const Stop&) const = default;
};

struct CleanupSession {
  std::optional<std::string> session_id;
  bool operator==(const CleanupSession&) const = default;
};

struct GsdSetup {
  bool operator==(const GsdSetup&) const = default;
};

struct Reboot {
  std::optional<std::string> id;
  bool operator==(const Reboot&) const = default;
};

struct Signoff {
  std::string id;
  std::optional<std::string> has_psyche;
  bool operator==(const Signoff&) const = default;
};

struct Stash {
  std::string id;
  std::optional<std::string> has_psyche;
  bool operator==(const Stash&) const = default;
};

struct Reply {
  std::string sender;
  std::optional<std::string> my_id;
  bool operator==(const Reply&) const = default;
};

struct SessionResume {
  bool operator==(const SessionResume&) const = default;
};

struct PluginSessionStart {
  bool operator==(const PluginSessionStart&) const = default;
};

struct Live {
  LiveCommands command;
  bool operator==(const Live&) const = default;
};

struct NewAlarm {
  std::string self_id;
  std::string time_spec;
  std::optional<std::filesystem::path> message_file;
  std::vector<std::string> message;
  bool operator==(const NewAlarm&) const = default;
};

struct HookSubagentStart {
  bool operator==(const HookSubagentStart&) const = default;
};

struct HookSubagentStop {
  bool operator==(const HookSubagentStop&) const = default;
};

struct ListWorking {
  std::optional<std::string> self_id;
  bool operator==(const ListWorking&) const = default;
};

struct PsycheWrapper {
  std::string self_id;
  std::uint64_t period = 0;
  std::uint32_t gen = 0;
  std::string session_name;
  bool operator==(const PsycheWrapper&) const = default;
};

struct SpineWrapper {
  std::string spine_id;
  std::string touch_id;
  bool operator==(const SpineWrapper&) const = default;
};

struct TouchWrapper {
  std::string spine_id;
  std::string touch_id;
  bool operator==(const TouchWrapper&) const = default;
};

struct HookCheck {
  bool operator==(const HookCheck&) const = default;
};

struct HookIdle {
  bool operator==(const HookIdle&) const = default;
};

struct HookPrompt {
  bool operator==(const HookPrompt&) const = default;
};

struct Doctor {
  bool fix = false;
  bool operator==(const Doctor&) const = default;
};

struct EchoCommune {
  std::string session_uuid;
  std::string self_id;
  std::string psyche_id;
  bool operator==(const EchoCommune&) const = default;
};

// The top-level subcommands, one alternative each, in the order the root attaches them.
using Commands = std::variant<Setup, Poll, Send, Ring, List, Whoami, Stop, CleanupSession, GsdSetup, Reboot, Signoff, Stash, Reply, SessionResume, PluginSessionStart, Live, NewAlarm, HookSubagentStart, HookSubagentStop, ListWorking, PsycheWrapper, SpineWrapper, TouchWrapper, HookCheck, HookIdle, HookPrompt, Doctor, EchoCommune>;

// The root value of a successful parse. Its destructor and move constructor
// are compiled once, in the library: code that only receives, returns or
// drops a parse's result then does not compile the union's machinery for
// every alternative.
struct VORN_CLI_API Cli {
  std::optional<Commands> command;

  Cli() = default;
  explicit Cli(std::optional<Commands> given) noexcept;
  Cli(const Cli& other) = default;
  Cli(Cli&& other) noexcept;
  Cli& operator=(const Cli& other) = default;
  Cli& operator=(Cli&& other) noexcept = default;
  ~Cli();
  bool operator==(const Cli& other) const = default;
};

// Single-line debug rendering: `Stop { id: None, all: true }`, strings quoted
// and escaped, optionals as `None`/`Some(..)`, lists as `[..]`.
VORN_CLI_API std::string debug_string(const Commands& command);
VORN_CLI_API std::string debug_string(const LiveCommands& command);

}  // namespace vorn::cli
