// The argument vectors of the conformance suite (tests/cli_parse.cpp), one per
// case, with what each parses to. The suite's cases parse them from here, each
// the vector named after it; the grammar tests, benchmarks and reliability
// tests run the grammar over the same table.
#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::test {

// Whether a vector yields a command or is refused.
enum class Expected : std::uint8_t { Command, Refusal };

// A vector as it is written down.
struct ConformanceRow {
  std::string_view name;   // the suite's case that parses it
  std::string_view words;  // argument zero "vorn" first, one space between words
  Expected expected;
  // The debug rendering of the command, or "<Kind>: <message>" for a refusal.
  std::string_view outcome;
};

namespace rows {
using enum Expected;

// In the order in which the suite defines its cases. No word is empty or
// holds a space, so the words are written as one text.
inline constexpr ConformanceRow conformance[] = {
    {"parse_setup", "vorn setup testid", Command, R"(Setup { id: "testid", mode: "listen" })"},
    {"parse_setup_with_mode", "vorn setup testid wait", Command, R"(Setup { id: "testid", mode: "wait" })"},
    {"parse_poll_minimal", "vorn poll myid", Command,
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 500, session_id: None, pulse_interval: None, once: false })"},
    {"parse_poll_all_flags", "vorn poll myid listen --setup --live --psyche", Command,
     R"(Poll { id: "myid", mode: "listen", setup: true, live: true, psyche: true, timeout: 500, session_id: None, pulse_interval: None, once: false })"},
    {"parse_poll_session_id", "vorn poll myid --session-id abc-123-uuid", Command,
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 500, session_id: Some("abc-123-uuid"), pulse_interval: None, once: false })"},
    {"parse_doctor", "vorn doctor", Command, "Doctor { fix: false }"},
    {"parse_doctor_fix", "vorn doctor --fix", Command, "Doctor { fix: true }"},
    {"parse_send", "vorn send target from", Command,
     R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: false })"},
    {"parse_send_without_from", "vorn send target", Command,
     R"(Send { target: "target", from: None, reply_to: None, deferred: false })"},
    {"parse_send_with_reply_to", "vorn send target --reply-to myid", Command,
     R"(Send { target: "target", from: None, reply_to: Some("myid"), deferred: false })"},
    {"parse_send_deferred", "vorn send target from --deferred", Command,
     R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: true })"},
    {"parse_deliver_alias", "vorn deliver target from", Command,
     R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: false })"},
    {"parse_ring", "vorn ring target from", Command, R"(Ring { target: "target", from: Some("from") })"},
    {"parse_ring_without_from", "vorn ring target", Command, R"(Ring { target: "target", from: None })"},
    {"parse_ask_alias", "vorn ask target from", Command, R"(Ring { target: "target", from: Some("from") })"},
    {"parse_reply_deprecated", "vorn reply sender myid", Command, R"(Reply { sender: "sender", my_id: Some("myid") })"},
    {"parse_list", "vorn list", Command, "List { online: false }"},
    {"parse_stop_id", "vorn stop myid", Command, R"(Stop { id: Some("myid"), all: false })"},
    {"parse_stop_all", "vorn stop --all", Command, "Stop { id: None, all: true }"},
    {"parse_cleanup_session", "vorn cleanup-session", Command, "CleanupSession { session_id: None }"},
    {"parse_cleanup_session_with_id", "vorn cleanup-session sess123", Command,
     R"(CleanupSession { session_id: Some("sess123") })"},
    {"parse_gsd_setup", "vorn gsd-setup", Command, "GsdSetup"},
    {"parse_reboot", "vorn reboot myid", Command, R"(Reboot { id: Some("myid") })"},
    {"parse_reboot_without_id", "vorn reboot", Command, "Reboot { id: None }"},
    {"parse_stash", "vorn stash myid", Command, R"(Stash { id: "myid", has_psyche: None })"},
    {"parse_stash_with_psyche", "vorn stash myid has_psyche", Command,
     R"(Stash { id: "myid", has_psyche: Some("has_psyche") })"},
    {"parse_session_resume", "vorn session-resume", Command, "SessionResume"},
    {"parse_live_start", "vorn live start waffle", Command,
     R"(Live { command: Start { id: "waffle", period: None } })"},
    {"parse_live_start_period", "vorn live start waffle --period 600", Command,
     R"(Live { command: Start { id: "waffle", period: Some(600) } })"},
    {"parse_live_stop", "vorn live stop myid", Command, R"(Live { command: Stop { id: Some("myid"), all: false } })"},
    {"parse_live_stop_all", "vorn live stop --all", Command, "Live { command: Stop { id: None, all: true } }"},
    {"parse_live_list", "vorn live list", Command, "Live { command: List }"},
    {"parse_live_commune", "vorn live commune selfid", Command,
     R"(Live { command: Commune { self_id: Some("selfid") } })"},
    {"parse_live_commune_no_id", "vorn live commune", Command, "Live { command: Commune { self_id: None } }"},
    {"parse_live_amend_signoff", "vorn live amend-signoff quill extra work done", Command,
     R"(Live { command: AmendSignoff { self_id: "quill", message: ["extra", "work", "done"] } })"},
    {"parse_live_pulse_wait", "vorn live pulse-wait 120", Command, "Live { command: PulseWait { seconds: 120 } }"},
    {"parse_live_list_psyches", "vorn live list-psyches", Command, "Live { command: ListPsyches }"},
    {"parse_live_context_save", "vorn live context-save selfid summary text", Command,
     R"(Live { command: ContextSave { self_id: "selfid", summary: ["summary", "text"] } })"},
    {"parse_live_psyche_download", "vorn live psyche-download selfid", Command,
     R"(Live { command: PsycheDownload { self_id: Some("selfid") } })"},
    {"parse_live_clear_psyche", "vorn live clear-psyche selfid", Command,
     R"(Live { command: ClearPsyche { self_id: Some("selfid") } })"},
    {"parse_live_revive", "vorn live revive myid", Command, R"(Live { command: Revive { id: "myid", period: None } })"},
    {"parse_live_revive_period", "vorn live revive myid --period 300", Command,
     R"(Live { command: Revive { id: "myid", period: Some(300) } })"},
    {"reject_unknown_subcommand", "vorn foobar", Refusal, "UnknownSubcommand: unrecognized subcommand 'foobar'"},
};

}  // namespace rows

// The row named `name`; naming a row that does not exist does not compile.
consteval const ConformanceRow& conformance_row(std::string_view name) {
  for (const ConformanceRow& row : rows::conformance) {
    if (row.name == name) return row;
  }
  throw "no conformance vector has this name";
}

// The words of a row, one string each.
inline std::vector<std::string> words_of(const ConformanceRow& row) {
  std::vector<std::string> words;
  for (std::size_t start = 0; start <= row.words.size();) {
    const std::size_t end = std::min(row.words.find(' ', start), row.words.size());
    words.emplace_back(row.words.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// A row with its words split, for the tests and benchmarks that run them.
struct ConformanceVector {
  std::string_view name;
  std::vector<std::string> args;
  Expected expected;
  std::string_view outcome;
};

// Names the vector in a test's output.
inline void PrintTo(const ConformanceVector& row, std::ostream* out) { *out << row.name; }

// Every vector of the suite, in the order its file defines them.
inline const std::vector<ConformanceVector>& conformance_vectors() {
  static const std::vector<ConformanceVector> vectors = [] {
    std::vector<ConformanceVector> split;
    for (const ConformanceRow& row : rows::conformance) split.push_back({row.name, words_of(row), row.expected, row.outcome});
    return split;
  }();
  return vectors;
}

// Command lines beyond the suite's that are refused, one per family of error,
// help and version included: their texts are the longest the parser builds.
// The last two have tips whose lines the parser reads on to test.
inline const std::vector<std::vector<std::string>>& refused_vectors() {
  static const std::vector<std::vector<std::string>> vectors = {
      {"vorn"},
      {"vorn", "--help"},
      {"vorn", "poll", "--help"},
      {"vorn", "help", "live", "start"},
      {"vorn", "help", "live", "pick-spec"},
      {"vorn", "--version"},
      {"vorn", "live"},
      {"vorn", "sned", "target"},
      {"vorn", "setup"},
      {"vorn", "whoami", "x"},
      {"vorn", "live", "context-save", "selfid", "--b"},
      {"vorn", "poll", "myid", "--timeout"},
      {"vorn", "poll", "myid", "--timeout", "18446744073709551616"},
      {"vorn", "new-alarm", "a1", "5m", "--message-file", ""},
      {"vorn", "send", "\xff"},
      {"vorn", "send", "-x", "a"},
      {"vorn", "send", "t", "--reply-to", "-x", "--help"},
  };
  return vectors;
}

}  // namespace vorn::test
