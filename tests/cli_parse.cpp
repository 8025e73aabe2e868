// The conformance suite of the vorn command line: each case parses one fixed
// argument vector and checks the typed command it yields, stopping at the
// first check that fails.
#include <vorn/cli.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <expected>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "case_runner/case_check.hpp"
#include "case_runner/case_runner.hpp"

using namespace vorn::cli;

namespace {

using Parsed = std::expected<Cli, ParseError>;

// `text` as a double-quoted literal on one line: quotes, backslashes and
// control characters are escaped.
std::string literal(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\0': out += "\\0"; break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          out += "\\u{";
          if (byte >= 0x10) out += kHex[byte >> 4];
          out += kHex[byte & 0xf];
          out += '}';
        } else {
          out += c;
        }
    }
  }
  return out + '"';
}

// Holds when the parse succeeded and named a command.
testing::AssertionResult has_command(const char* /*expression*/, const Parsed& result) {
  if (!result) {
    return testing::AssertionFailure()
           << "a command was required, but the parse returned an error: ParseError { kind: "
           << to_string(result.error().kind()) << ", message: " << literal(result.error().message()) << " }";
  }
  if (!result->command) return testing::AssertionFailure() << "a command was required, but none was present";
  return testing::AssertionSuccess();
}

template <class T, class Variant>
struct IsAlternative : std::false_type {};
template <class T, class... Ts>
struct IsAlternative<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};

// A subcommand of the `live` group, reached through `Live`.
template <class T>
concept LiveVariant = IsAlternative<T, LiveCommands>::value;

// Whether `command` is the alternative T.
template <class T>
bool holds(const Commands& command) {
  if constexpr (LiveVariant<T>) {
    const Live* group = std::get_if<Live>(&command);
    return group != nullptr && std::holds_alternative<T>(group->command);
  } else {
    return std::holds_alternative<T>(command);
  }
}

// The alternative T of `command`; call only once `is_variant<T>` has held.
template <class T>
const T& as(const Commands& command) {
  if constexpr (LiveVariant<T>) {
    return std::get<T>(std::get<Live>(command).command);
  } else {
    return std::get<T>(command);
  }
}

// Holds when the command is the alternative T; otherwise says
// "expected <label>, got <rendering of the whole command>" and nothing else.
template <class T>
struct IsVariant {
  const char* label;

  testing::AssertionResult operator()(const char* /*expression*/, const Commands& command) const {
    if (holds<T>(command)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected " << label << ", got " << debug_string(command);
  }
};

template <class T>
IsVariant<T> is_variant(const char* label) {
  return {label};
}

// Holds when the parse was refused, whatever the error; otherwise says
// "<what> should fail to parse".
struct IsRefused {
  const char* what;

  testing::AssertionResult operator()(const char* /*expression*/, const Parsed& result) const {
    if (!result) return testing::AssertionSuccess();
    return testing::AssertionFailure() << what << " should fail to parse";
  }
};

IsRefused is_refused(const char* what) { return {what}; }

// The single conditions of the cases that check a variant and its fields at once.
bool is_list_not_online(const Commands& command) {
  const List* list = std::get_if<List>(&command);
  return list != nullptr && !list->online;
}

bool is_gsd_setup(const Commands& command) { return holds<GsdSetup>(command); }

bool is_session_resume(const Commands& command) { return holds<SessionResume>(command); }

// A parsed or expected field value, compared as itself and printed the way
// the model's debug rendering shows it (`Some("x")`, `None`, `["a", "b"]`), so
// an equality failure shows both sides in that form.
template <class T>
struct Debug {
  T value;
  friend bool operator==(const Debug&, const Debug&) = default;
};

// The expected value of an optional field that must be absent.
struct NoneValue {};
constexpr NoneValue none;

template <class T>
bool operator==(const Debug<std::optional<T>>& field, NoneValue) {
  return !field.value.has_value();
}

// The two sides of an equality check on an optional or list field.
template <class T>
Debug<T> parsed(const T& value) {
  return {value};
}

Debug<std::optional<std::string>> some(const char* text) { return {std::string(text)}; }

Debug<std::optional<std::uint64_t>> some(std::uint64_t number) { return {number}; }

template <class... Words>
Debug<std::vector<std::string>> list_of(const Words&... words) {
  return {{std::string(words)...}};
}

// Writes a field value in the model's debug form.
void render(std::ostream& os, const std::string& text) { os << literal(text); }

void render(std::ostream& os, std::uint64_t number) { os << number; }

void render(std::ostream& os, const std::vector<std::string>& words) {
  os << '[';
  for (std::size_t i = 0; i < words.size(); ++i) os << (i == 0 ? "" : ", ") << literal(words[i]);
  os << ']';
}

template <class T>
void render(std::ostream& os, const std::optional<T>& value) {
  if (!value) {
    os << "None";
    return;
  }
  os << "Some(";
  render(os, *value);
  os << ')';
}

template <class T>
void PrintTo(const Debug<T>& field, std::ostream* os) {
  render(*os, field.value);
}

void PrintTo(NoneValue, std::ostream* os) { *os << "None"; }

void parse_setup() {
  const Parsed result = parse_command_line({"vorn", "setup", "testid"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Setup>("Setup"), command);
  const auto& setup = as<Setup>(command);
  CHECK_EQ(setup.id, "testid");
  CHECK_EQ(setup.mode, "listen");
}

void parse_setup_with_mode() {
  const Parsed result = parse_command_line({"vorn", "setup", "testid", "wait"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Setup>("Setup"), command);
  const auto& setup = as<Setup>(command);
  CHECK_EQ(setup.id, "testid");
  CHECK_EQ(setup.mode, "wait");
}

void parse_poll_minimal() {
  const Parsed result = parse_command_line({"vorn", "poll", "myid"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Poll>("Poll"), command);
  const auto& poll = as<Poll>(command);
  CHECK_EQ(poll.id, "myid");
  CHECK_EQ(poll.mode, "listen");
  CHECK_TRUE(!poll.setup);
  CHECK_TRUE(!poll.live);
  CHECK_TRUE(!poll.psyche);
  CHECK_EQ(poll.timeout, 500u);
}

void parse_poll_all_flags() {
  const Parsed result = parse_command_line({"vorn", "poll", "myid", "listen", "--setup", "--live", "--psyche"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Poll>("Poll"), command);
  const auto& poll = as<Poll>(command);
  CHECK_EQ(poll.id, "myid");
  CHECK_EQ(poll.mode, "listen");
  CHECK_TRUE(poll.setup);
  CHECK_TRUE(poll.live);
  CHECK_TRUE(poll.psyche);
  CHECK_EQ(poll.timeout, 500u);
}

void parse_poll_session_id() {
  const Parsed result = parse_command_line({"vorn", "poll", "myid", "--session-id", "abc-123-uuid"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Poll>("Poll"), command);
  const auto& poll = as<Poll>(command);
  CHECK_EQ(poll.id, "myid");
  CHECK_EQ(parsed(poll.session_id), some("abc-123-uuid"));
}

void parse_doctor() {
  const Parsed result = parse_command_line({"vorn", "doctor"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Doctor>("Doctor"), command);
  const auto& doctor = as<Doctor>(command);
  CHECK_TRUE(!doctor.fix);
}

void parse_doctor_fix() {
  const Parsed result = parse_command_line({"vorn", "doctor", "--fix"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Doctor>("Doctor"), command);
  const auto& doctor = as<Doctor>(command);
  CHECK_TRUE(doctor.fix);
}

void parse_send() {
  const Parsed result = parse_command_line({"vorn", "send", "target", "from"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Send>("Send"), command);
  const auto& send = as<Send>(command);
  CHECK_EQ(send.target, "target");
  CHECK_EQ(parsed(send.from), some("from"));
  CHECK_EQ(parsed(send.reply_to), none);
  CHECK_TRUE(!send.deferred);
}

void parse_send_without_from() {
  const Parsed result = parse_command_line({"vorn", "send", "target"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Send>("Send"), command);
  const auto& send = as<Send>(command);
  CHECK_EQ(send.target, "target");
  CHECK_EQ(parsed(send.from), none);
  CHECK_EQ(parsed(send.reply_to), none);
  CHECK_TRUE(!send.deferred);
}

void parse_send_with_reply_to() {
  const Parsed result = parse_command_line({"vorn", "send", "target", "--reply-to", "myid"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Send>("Send with --reply-to"), command);
  const auto& send = as<Send>(command);
  CHECK_EQ(send.target, "target");
  CHECK_EQ(parsed(send.from), none);
  CHECK_EQ(parsed(send.reply_to), some("myid"));
  CHECK_TRUE(!send.deferred);
}

void parse_send_deferred() {
  const Parsed result = parse_command_line({"vorn", "send", "target", "from", "--deferred"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Send>("Send with --deferred"), command);
  const auto& send = as<Send>(command);
  CHECK_EQ(send.target, "target");
  CHECK_EQ(parsed(send.from), some("from"));
  CHECK_EQ(parsed(send.reply_to), none);
  CHECK_TRUE(send.deferred);
}

void parse_deliver_alias() {
  const Parsed result = parse_command_line({"vorn", "deliver", "target", "from"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Send>("Send (via deliver alias)"), command);
  const auto& send = as<Send>(command);
  CHECK_EQ(send.target, "target");
  CHECK_EQ(parsed(send.from), some("from"));
  CHECK_EQ(parsed(send.reply_to), none);
  CHECK_TRUE(!send.deferred);
}

void parse_ring() {
  const Parsed result = parse_command_line({"vorn", "ring", "target", "from"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Ring>("Ring"), command);
  const auto& ring = as<Ring>(command);
  CHECK_EQ(ring.target, "target");
  CHECK_EQ(parsed(ring.from), some("from"));
}

void parse_ring_without_from() {
  const Parsed result = parse_command_line({"vorn", "ring", "target"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Ring>("Ring"), command);
  const auto& ring = as<Ring>(command);
  CHECK_EQ(ring.target, "target");
  CHECK_EQ(parsed(ring.from), none);
}

void parse_ask_alias() {
  const Parsed result = parse_command_line({"vorn", "ask", "target", "from"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Ring>("Ring (via ask alias)"), command);
  const auto& ring = as<Ring>(command);
  CHECK_EQ(ring.target, "target");
  CHECK_EQ(parsed(ring.from), some("from"));
}

void parse_reply_deprecated() {
  const Parsed result = parse_command_line({"vorn", "reply", "sender", "myid"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Reply>("Reply (deprecated)"), command);
  const auto& reply = as<Reply>(command);
  CHECK_EQ(reply.sender, "sender");
  CHECK_EQ(parsed(reply.my_id), some("myid"));
}

void parse_list() {
  const Parsed result = parse_command_line({"vorn", "list"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_TRUE(is_list_not_online(command));
}

void parse_stop_id() {
  const Parsed result = parse_command_line({"vorn", "stop", "myid"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Stop>("Stop"), command);
  const auto& stop = as<Stop>(command);
  CHECK_EQ(parsed(stop.id), some("myid"));
  CHECK_TRUE(!stop.all);
}

void parse_stop_all() {
  const Parsed result = parse_command_line({"vorn", "stop", "--all"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Stop>("Stop"), command);
  const auto& stop = as<Stop>(command);
  CHECK_EQ(parsed(stop.id), none);
  CHECK_TRUE(stop.all);
}

void parse_cleanup_session() {
  const Parsed result = parse_command_line({"vorn", "cleanup-session"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<CleanupSession>("CleanupSession"), command);
  const auto& cleanup = as<CleanupSession>(command);
  CHECK_EQ(parsed(cleanup.session_id), none);
}

void parse_cleanup_session_with_id() {
  const Parsed result = parse_command_line({"vorn", "cleanup-session", "sess123"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<CleanupSession>("CleanupSession"), command);
  const auto& cleanup = as<CleanupSession>(command);
  CHECK_EQ(parsed(cleanup.session_id), some("sess123"));
}

void parse_gsd_setup() {
  const Parsed result = parse_command_line({"vorn", "gsd-setup"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_TRUE(is_gsd_setup(command));
}

void parse_reboot() {
  const Parsed result = parse_command_line({"vorn", "reboot", "myid"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Reboot>("Reboot"), command);
  const auto& reboot = as<Reboot>(command);
  CHECK_EQ(parsed(reboot.id), some("myid"));
}

void parse_reboot_without_id() {
  const Parsed result = parse_command_line({"vorn", "reboot"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Reboot>("Reboot"), command);
  const auto& reboot = as<Reboot>(command);
  CHECK_EQ(parsed(reboot.id), none);
}

void parse_stash() {
  const Parsed result = parse_command_line({"vorn", "stash", "myid"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Stash>("Stash"), command);
  const auto& stash = as<Stash>(command);
  CHECK_EQ(stash.id, "myid");
  CHECK_EQ(parsed(stash.has_psyche), none);
}

void parse_stash_with_psyche() {
  const Parsed result = parse_command_line({"vorn", "stash", "myid", "has_psyche"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Stash>("Stash"), command);
  const auto& stash = as<Stash>(command);
  CHECK_EQ(stash.id, "myid");
  CHECK_EQ(parsed(stash.has_psyche), some("has_psyche"));
}

void parse_session_resume() {
  const Parsed result = parse_command_line({"vorn", "session-resume"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_TRUE(is_session_resume(command));
}

void parse_live_start() {
  const Parsed result = parse_command_line({"vorn", "live", "start", "waffle"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Start>("Live Start"), command);
  const auto& start = as<live::Start>(command);
  CHECK_EQ(start.id, "waffle");
  CHECK_EQ(parsed(start.period), none);
}

void parse_live_start_period() {
  const Parsed result = parse_command_line({"vorn", "live", "start", "waffle", "--period", "600"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Start>("Live Start"), command);
  const auto& start = as<live::Start>(command);
  CHECK_EQ(start.id, "waffle");
  CHECK_EQ(parsed(start.period), some(600));
}

void parse_live_stop() {
  const Parsed result = parse_command_line({"vorn", "live", "stop", "myid"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Stop>("Live Stop"), command);
  const auto& stop = as<live::Stop>(command);
  CHECK_EQ(parsed(stop.id), some("myid"));
  CHECK_TRUE(!stop.all);
}

void parse_live_stop_all() {
  const Parsed result = parse_command_line({"vorn", "live", "stop", "--all"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Stop>("Live Stop"), command);
  const auto& stop = as<live::Stop>(command);
  CHECK_EQ(parsed(stop.id), none);
  CHECK_TRUE(stop.all);
}

void parse_live_list() {
  const Parsed result = parse_command_line({"vorn", "live", "list"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::List>("Live List"), command);
}

void parse_live_commune() {
  const Parsed result = parse_command_line({"vorn", "live", "commune", "selfid"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Commune>("Live Commune"), command);
  const auto& commune = as<live::Commune>(command);
  CHECK_EQ(parsed(commune.self_id), some("selfid"));
}

void parse_live_commune_no_id() {
  const Parsed result = parse_command_line({"vorn", "live", "commune"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Commune>("Live Commune"), command);
  const auto& commune = as<live::Commune>(command);
  CHECK_EQ(parsed(commune.self_id), none);
}

void parse_live_amend_signoff() {
  const Parsed result = parse_command_line({"vorn", "live", "amend-signoff", "quill", "extra", "work", "done"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::AmendSignoff>("Live AmendSignoff"), command);
  const auto& amend = as<live::AmendSignoff>(command);
  CHECK_EQ(amend.self_id, "quill");
  CHECK_EQ(parsed(amend.message), list_of("extra", "work", "done"));
}

void parse_live_pulse_wait() {
  const Parsed result = parse_command_line({"vorn", "live", "pulse-wait", "120"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::PulseWait>("Live PulseWait"), command);
  const auto& pulse_wait = as<live::PulseWait>(command);
  CHECK_EQ(pulse_wait.seconds, 120u);
}

void parse_live_list_psyches() {
  const Parsed result = parse_command_line({"vorn", "live", "list-psyches"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::ListPsyches>("Live ListPsyches"), command);
}

void parse_live_context_save() {
  const Parsed result = parse_command_line({"vorn", "live", "context-save", "selfid", "summary", "text"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::ContextSave>("Live ContextSave"), command);
  const auto& save = as<live::ContextSave>(command);
  CHECK_EQ(save.self_id, "selfid");
  CHECK_EQ(parsed(save.summary), list_of("summary", "text"));
}

void parse_live_psyche_download() {
  const Parsed result = parse_command_line({"vorn", "live", "psyche-download", "selfid"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::PsycheDownload>("Live PsycheDownload"), command);
  const auto& download = as<live::PsycheDownload>(command);
  CHECK_EQ(parsed(download.self_id), some("selfid"));
}

void parse_live_clear_psyche() {
  const Parsed result = parse_command_line({"vorn", "live", "clear-psyche", "selfid"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::ClearPsyche>("Live ClearPsyche"), command);
  const auto& clear = as<live::ClearPsyche>(command);
  CHECK_EQ(parsed(clear.self_id), some("selfid"));
}

void parse_live_revive() {
  const Parsed result = parse_command_line({"vorn", "live", "revive", "myid"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Revive>("Live Revive"), command);
  const auto& revive = as<live::Revive>(command);
  CHECK_EQ(revive.id, "myid");
  CHECK_EQ(parsed(revive.period), none);
}

void parse_live_revive_period() {
  const Parsed result = parse_command_line({"vorn", "live", "revive", "myid", "--period", "300"});
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Revive>("Live Revive"), command);
  const auto& revive = as<live::Revive>(command);
  CHECK_EQ(revive.id, "myid");
  CHECK_EQ(parsed(revive.period), some(300));
}

void reject_unknown_subcommand() {
  const Parsed result = parse_command_line({"vorn", "foobar"});
  CHECK_PRED(is_refused("unknown subcommand 'foobar'"), result);
}

}  // namespace

// The cases sorted by name, as the runner hands them to GoogleTest. Each row
// takes the case's name and body from one identifier, at the line where
// `void <name>() {` defines it, so its name starts in column 6.
#define CLI_PARSE_CASE(line, name)                                                           \
  case_runner::CaseDescriptor {                                                              \
    #name, "tests/cli_parse.cpp", line, 6, line, 6 + sizeof(#name) - 1, false, std::nullopt, \
        false, case_runner::CaseKind::Integration, &name                                     \
  }

// External so that the table check can read it from a build without main().
extern constexpr case_runner::CaseDescriptor kCases[] = {
    CLI_PARSE_CASE(355, parse_ask_alias),
    CLI_PARSE_CASE(402, parse_cleanup_session),
    CLI_PARSE_CASE(411, parse_cleanup_session_with_id),
    CLI_PARSE_CASE(323, parse_deliver_alias),
    CLI_PARSE_CASE(257, parse_doctor),
    CLI_PARSE_CASE(266, parse_doctor_fix),
    CLI_PARSE_CASE(420, parse_gsd_setup),
    CLI_PARSE_CASE(375, parse_list),
    CLI_PARSE_CASE(537, parse_live_amend_signoff),
    CLI_PARSE_CASE(582, parse_live_clear_psyche),
    CLI_PARSE_CASE(519, parse_live_commune),
    CLI_PARSE_CASE(528, parse_live_commune_no_id),
    CLI_PARSE_CASE(563, parse_live_context_save),
    CLI_PARSE_CASE(512, parse_live_list),
    CLI_PARSE_CASE(556, parse_live_list_psyches),
    CLI_PARSE_CASE(573, parse_live_psyche_download),
    CLI_PARSE_CASE(547, parse_live_pulse_wait),
    CLI_PARSE_CASE(591, parse_live_revive),
    CLI_PARSE_CASE(601, parse_live_revive_period),
    CLI_PARSE_CASE(472, parse_live_start),
    CLI_PARSE_CASE(482, parse_live_start_period),
    CLI_PARSE_CASE(492, parse_live_stop),
    CLI_PARSE_CASE(502, parse_live_stop_all),
    CLI_PARSE_CASE(233, parse_poll_all_flags),
    CLI_PARSE_CASE(219, parse_poll_minimal),
    CLI_PARSE_CASE(247, parse_poll_session_id),
    CLI_PARSE_CASE(427, parse_reboot),
    CLI_PARSE_CASE(436, parse_reboot_without_id),
    CLI_PARSE_CASE(365, parse_reply_deprecated),
    CLI_PARSE_CASE(335, parse_ring),
    CLI_PARSE_CASE(345, parse_ring_without_from),
    CLI_PARSE_CASE(275, parse_send),
    CLI_PARSE_CASE(311, parse_send_deferred),
    CLI_PARSE_CASE(299, parse_send_with_reply_to),
    CLI_PARSE_CASE(287, parse_send_without_from),
    CLI_PARSE_CASE(465, parse_session_resume),
    CLI_PARSE_CASE(199, parse_setup),
    CLI_PARSE_CASE(209, parse_setup_with_mode),
    CLI_PARSE_CASE(445, parse_stash),
    CLI_PARSE_CASE(455, parse_stash_with_psyche),
    CLI_PARSE_CASE(392, parse_stop_all),
    CLI_PARSE_CASE(382, parse_stop_id),
    CLI_PARSE_CASE(611, reject_unknown_subcommand),
};
extern constexpr std::size_t kCaseCount = std::size(kCases);

#undef CLI_PARSE_CASE

static_assert(case_runner::is_sorted_by_name(kCases), "the runner expects the cases sorted by name");
static_assert(case_runner::has_unique_names(kCases), "every case needs a name of its own");

#ifndef CLI_PARSE_WITHOUT_MAIN
int main(int argc, char** argv) { return case_runner::run_cases(kCases, std::size(kCases), argc, argv); }
#endif
