// The conformance suite of the vorn command line: each case parses one fixed
// argument vector, the row of tests/support/conformance_vectors.hpp named
// after it, and checks the typed command it yields, stopping at the first
// check that fails.
#include <vorn/cli.hpp>

#include <gtest/gtest.h>

#include <algorithm>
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
#include "conformance_vectors.hpp"

using namespace vorn::cli;

namespace {

using Parsed = std::expected<Cli, ParseError>;

// `text` as a double-quoted literal on one line: quotes, backslashes and
// control characters are escaped.
std::string literal(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, a byte from 0x80 up is negative and would pass the `< 0x20` test
    // below. As an unsigned value it does not, so the bytes of UTF-8 text outside ASCII are copied
    // unchanged.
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
  // The error has to be ruled out before `result->command` is read, because a refused parse holds
  // no Cli. A parse that succeeds without naming a command gets a message of its own below.
  if (!result) {
    return testing::AssertionFailure()
           << "a command was required, but the parse returned an error: ParseError { kind: "
           << to_string(result.error().kind()) << ", message: " << literal(result.error().message()) << " }";
  }
  if (!result->command) return testing::AssertionFailure() << "a command was required, but none was present";
  return testing::AssertionSuccess();
}

// The general answer is no; the specialisation below takes over when the second argument is a
// std::variant.
template <class T, class Variant>
struct IsAlternative : std::false_type {};
// Compares T with the variant's alternatives one by one. Only the exact type counts, so `Stop` and
// `live::Stop` are told apart although their last names agree.
template <class T, class... Ts>
struct IsAlternative<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};

// A subcommand of the `live` group, reached through `Live`.
template <class T>
concept LiveVariant = IsAlternative<T, LiveCommands>::value;

// Whether `command` is the alternative T.
template <class T>
bool holds(const Commands& command) {
  // The choice is made at compile time because std::holds_alternative does not compile for a type
  // the variant lacks. A T found in neither variant is therefore a build error, not a check that
  // fails.
  if constexpr (LiveVariant<T>) {
    const Live* group = std::get_if<Live>(&command);
    // A command outside the group gives a null pointer here and the answer false; the order of the
    // two operands keeps it from being dereferenced.
    return group != nullptr && std::holds_alternative<T>(group->command);
  } else {
    return std::holds_alternative<T>(command);
  }
}

// The alternative T of `command`; call only once `is_variant<T>` has held.
template <class T>
const T& as(const Commands& command) {
  // Mirrors the branches of `holds`, so both look in the same place. Called for the wrong
  // alternative, std::get throws std::bad_variant_access. The reference returned points into
  // `command` and lasts no longer than it does.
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
  // Used for the failure message alone: "Send with --reply-to" and "Send" test the same type. The
  // pointer is kept as given, so the text must outlive the check, as a string literal does.
  const char* label;

  // Has the shape CHECK_PRED calls, expression text first and value second. The text is ignored to
  // keep the message in the form promised above.
  testing::AssertionResult operator()(const char* /*expression*/, const Commands& command) const {
    if (holds<T>(command)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected " << label << ", got " << debug_string(command);
  }
};

// T cannot be deduced from the label, so callers name it: `is_variant<Poll>("Poll")` builds the
// object that CHECK_PRED then calls with the command.
template <class T>
IsVariant<T> is_variant(const char* label) {
  return {label};
}

// Holds when the parse was refused, whatever the error; otherwise says
// "<what> should fail to parse".
struct IsRefused {
  const char* what;

  // A parse that succeeds without a command still counts as accepted, and fails this check.
  testing::AssertionResult operator()(const char* /*expression*/, const Parsed& result) const {
    if (!result) return testing::AssertionSuccess();
    return testing::AssertionFailure() << what << " should fail to parse";
  }
};

// Lets a case write its description inside CHECK_PRED, as `is_variant` does for labels.
IsRefused is_refused(const char* what) { return {what}; }

// The single conditions of the cases that check a variant and its fields at once.
bool is_list_not_online(const Commands& command) {
  // The null test comes first, so another command yields false instead of a read through null.
  // Used with CHECK_TRUE, a failure shows the expression and not which of the two conditions was
  // missed.
  const List* list = std::get_if<List>(&command);
  return list != nullptr && !list->online;
}

// This and the next function test the type alone, going through `holds` so that it works for a
// command of either level.
bool is_gsd_setup(const Commands& command) { return holds<GsdSetup>(command); }

bool is_session_resume(const Commands& command) { return holds<SessionResume>(command); }

// A parsed or expected field value, compared as itself and printed the way
// the model's debug rendering shows it (`Some("x")`, `None`, `["a", "b"]`), so
// an equality failure shows both sides in that form.
template <class T>
struct Debug {
  // Holds a copy. The wrapper is what brings GoogleTest to the PrintTo below: it is looked up in
  // the namespace of the type, and a bare std::optional or std::vector would be printed in
  // GoogleTest's own form.
  T value;
  // Compares by the == of T, so for an optional both presence and content must agree, and for a
  // list both length and order.
  friend bool operator==(const Debug&, const Debug&) = default;
};

// The expected value of an optional field that must be absent.
struct NoneValue {};
// A type of its own, since `none` alone does not say which optional it is compared with; one
// constant serves strings and numbers alike.
constexpr NoneValue none;

// Only absence matches. A field that is present but holds an empty string is not equal to `none`,
// and would be shown as Some("").
template <class T>
bool operator==(const Debug<std::optional<T>>& field, NoneValue) {
  return !field.value.has_value();
}

// The two sides of an equality check on an optional or list field.
template <class T>
Debug<T> parsed(const T& value) {
  // Deduces T from the field, so the expected side must have the same type: a string field goes
  // with `some("x")`, a list with `list_of(...)`.
  return {value};
}

// Builds a std::string so that the comparison is by content, not by pointer.
Debug<std::optional<std::string>> some(const char* text) { return {std::string(text)}; }

// An int literal such as 600 converts to this overload. A literal 0 would also convert to a null
// pointer and fit both overloads, so zero has to be passed as a std::uint64_t.
Debug<std::optional<std::uint64_t>> some(std::uint64_t number) { return {number}; }

// The words become strings in the order given; with no arguments the result is an empty list. The
// outer braces in the return fill Debug, the inner ones its vector.
template <class... Words>
Debug<std::vector<std::string>> list_of(const Words&... words) {
  return {{std::string(words)...}};
}

// Writes a field value in the model's debug form.
void render(std::ostream& os, const std::string& text) { os << literal(text); }

// Numbers carry no quotes, which tells Some(600) from Some("600") in a message.
void render(std::ostream& os, std::uint64_t number) { os << number; }

void render(std::ostream& os, const std::vector<std::string>& words) {
  os << '[';
  // The separator goes before the words after the first, so three words give ["extra", "work",
  // "done"] and an empty list gives [].
  for (std::size_t i = 0; i < words.size(); ++i) os << (i == 0 ? "" : ", ") << literal(words[i]);
  os << ']';
}

// The overloads for the contained types must be declared above this template. Its inner call takes
// only standard or built-in types, so lookup at instantiation would not search this namespace and
// a later overload would not be found.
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

// Found by GoogleTest through the namespace of Debug when a check fails. As with the optional
// overload, the `render` functions it needs have to stand above it.
template <class T>
void PrintTo(const Debug<T>& field, std::ostream* os) {
  render(*os, field.value);
}

// Prints the expected side of a comparison with `none`, so that both sides of the message read
// alike, for example Some("from") against None.
void PrintTo(NoneValue, std::ostream* os) { *os << "None"; }

// The outcome of parsing a conformance vector.
Parsed parse_vector(const vorn::test::ConformanceRow& row) {
  // A refusal comes back inside the returned value, so the case decides whether it is a failure:
  // `has_command` reports it, `is_refused` requires it.
  return parse_command_line(vorn::test::words_of(row));
}

// Defines the case `name`. The case parses the conformance vector named after
// it (a row of the shared table, argument zero "vorn" first) and runs the block
// that follows on the outcome, `result`. The line it stands on is the case's
// position in the table at the end of this file.
#define CONFORMANCE_CASE(name)                                                    \
  constexpr std::uint32_t name##_line = __LINE__;                                 \
  void name##_checks(const Parsed& result);                                       \
  void name() { name##_checks(parse_vector(vorn::test::conformance_row(#name))); } \
  void name##_checks(const Parsed& result)

// The column in which a case's name starts where CONFORMANCE_CASE defines it
// at the start of a line.
constexpr std::uint32_t kNameColumn = sizeof("CONFORMANCE_CASE(");

// The order of checks here is the pattern for the cases below. A failed check returns from the
// function, so `has_command` guards the dereference of `result->command`, and `is_variant` guards
// `as`. The references point into `result`, which lives until the checks return. The macro must
// open its line with the name right behind it, because the name's column in the table is computed,
// not measured.
CONFORMANCE_CASE(parse_setup) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Setup>("Setup"), command);
  const auto& setup = as<Setup>(command);
  CHECK_EQ(setup.id, "testid");
  CHECK_EQ(setup.mode, "listen");
}

// Same id as the case before but another mode, so a parser that gave a fixed mode would fail one
// of the two.
CONFORMANCE_CASE(parse_setup_with_mode) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Setup>("Setup"), command);
  const auto& setup = as<Setup>(command);
  CHECK_EQ(setup.id, "testid");
  CHECK_EQ(setup.mode, "wait");
}

CONFORMANCE_CASE(parse_poll_minimal) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Poll>("Poll"), command);
  const auto& poll = as<Poll>(command);
  CHECK_EQ(poll.id, "myid");
  CHECK_EQ(poll.mode, "listen");
  // The three switches are required to be off here and on in the next case, which shows that a
  // parse really sets them.
  CHECK_TRUE(!poll.setup);
  CHECK_TRUE(!poll.live);
  CHECK_TRUE(!poll.psyche);
  CHECK_EQ(poll.timeout, 500u);
}

CONFORMANCE_CASE(parse_poll_all_flags) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Poll>("Poll"), command);
  const auto& poll = as<Poll>(command);
  CHECK_EQ(poll.id, "myid");
  CHECK_EQ(poll.mode, "listen");
  CHECK_TRUE(poll.setup);
  CHECK_TRUE(poll.live);
  CHECK_TRUE(poll.psyche);
  // The same timeout as in the minimal case: the switches must leave it alone.
  CHECK_EQ(poll.timeout, 500u);
}

CONFORMANCE_CASE(parse_poll_session_id) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Poll>("Poll"), command);
  const auto& poll = as<Poll>(command);
  CHECK_EQ(poll.id, "myid");
  // Wrapped in `parsed` because the field is optional; were it missing, the message would show
  // None against Some("abc-123-uuid").
  CHECK_EQ(parsed(poll.session_id), some("abc-123-uuid"));
}

CONFORMANCE_CASE(parse_doctor) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Doctor>("Doctor"), command);
  const auto& doctor = as<Doctor>(command);
  // Paired with the next case, which requires the opposite value of the same field.
  CHECK_TRUE(!doctor.fix);
}

CONFORMANCE_CASE(parse_doctor_fix) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Doctor>("Doctor"), command);
  const auto& doctor = as<Doctor>(command);
  CHECK_TRUE(doctor.fix);
}

CONFORMANCE_CASE(parse_send) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Send>("Send"), command);
  const auto& send = as<Send>(command);
  CHECK_EQ(send.target, "target");
  CHECK_EQ(parsed(send.from), some("from"));
  // Absent fields are checked as well as present ones, so a value that ends up in the wrong option
  // is noticed.
  CHECK_EQ(parsed(send.reply_to), none);
  CHECK_TRUE(!send.deferred);
}

CONFORMANCE_CASE(parse_send_without_from) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Send>("Send"), command);
  const auto& send = as<Send>(command);
  CHECK_EQ(send.target, "target");
  // Absence must stay visible as None; an empty sender name would fail here.
  CHECK_EQ(parsed(send.from), none);
  CHECK_EQ(parsed(send.reply_to), none);
  CHECK_TRUE(!send.deferred);
}

CONFORMANCE_CASE(parse_send_with_reply_to) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Send>("Send with --reply-to"), command);
  const auto& send = as<Send>(command);
  CHECK_EQ(send.target, "target");
  CHECK_EQ(parsed(send.from), none);
  // The reverse of `parse_send`: `reply_to` is filled and `from` is not, so the two cannot be
  // swapped unnoticed.
  CHECK_EQ(parsed(send.reply_to), some("myid"));
  CHECK_TRUE(!send.deferred);
}

CONFORMANCE_CASE(parse_send_deferred) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Send>("Send with --deferred"), command);
  const auto& send = as<Send>(command);
  CHECK_EQ(send.target, "target");
  CHECK_EQ(parsed(send.from), some("from"));
  CHECK_EQ(parsed(send.reply_to), none);
  // The only case of the Send group that requires this switch to be on; the others require it off.
  CHECK_TRUE(send.deferred);
}

CONFORMANCE_CASE(parse_deliver_alias) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  // The alias must yield the ordinary Send alternative, and the checks that follow repeat those of
  // `parse_send`. Nothing in the parsed command is expected to tell which word was typed.
  CHECK_PRED(is_variant<Send>("Send (via deliver alias)"), command);
  const auto& send = as<Send>(command);
  CHECK_EQ(send.target, "target");
  CHECK_EQ(parsed(send.from), some("from"));
  CHECK_EQ(parsed(send.reply_to), none);
  CHECK_TRUE(!send.deferred);
}

CONFORMANCE_CASE(parse_ring) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Ring>("Ring"), command);
  const auto& ring = as<Ring>(command);
  CHECK_EQ(ring.target, "target");
  // Together with the next case this covers the optional sender both given and left out.
  CHECK_EQ(parsed(ring.from), some("from"));
}

CONFORMANCE_CASE(parse_ring_without_from) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Ring>("Ring"), command);
  const auto& ring = as<Ring>(command);
  CHECK_EQ(ring.target, "target");
  CHECK_EQ(parsed(ring.from), none);
}

CONFORMANCE_CASE(parse_ask_alias) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  // As with the deliver alias, the result has to equal that of the plain form, here `parse_ring`.
  CHECK_PRED(is_variant<Ring>("Ring (via ask alias)"), command);
  const auto& ring = as<Ring>(command);
  CHECK_EQ(ring.target, "target");
  CHECK_EQ(parsed(ring.from), some("from"));
}

CONFORMANCE_CASE(parse_reply_deprecated) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  // Reply remains an alternative of its own: a parser that turned it into Send or Ring would fail
  // this check.
  CHECK_PRED(is_variant<Reply>("Reply (deprecated)"), command);
  const auto& reply = as<Reply>(command);
  // A plain string compared directly, while `my_id` below is optional and needs the wrapper.
  CHECK_EQ(reply.sender, "sender");
  CHECK_EQ(parsed(reply.my_id), some("myid"));
}

CONFORMANCE_CASE(parse_list) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  // `List` here is the top-level type; the `live::List` of a later case would not satisfy it.
  CHECK_TRUE(is_list_not_online(command));
}

CONFORMANCE_CASE(parse_stop_id) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Stop>("Stop"), command);
  const auto& stop = as<Stop>(command);
  // Both fields are checked in this case and the next, since an id must not switch on `all`, nor
  // `all` bring an id with it.
  CHECK_EQ(parsed(stop.id), some("myid"));
  CHECK_TRUE(!stop.all);
}

CONFORMANCE_CASE(parse_stop_all) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Stop>("Stop"), command);
  const auto& stop = as<Stop>(command);
  CHECK_EQ(parsed(stop.id), none);
  CHECK_TRUE(stop.all);
}

CONFORMANCE_CASE(parse_cleanup_session) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<CleanupSession>("CleanupSession"), command);
  const auto& cleanup = as<CleanupSession>(command);
  // The command is valid without a session id, and the parser must report the gap rather than fill
  // it in.
  CHECK_EQ(parsed(cleanup.session_id), none);
}

CONFORMANCE_CASE(parse_cleanup_session_with_id) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<CleanupSession>("CleanupSession"), command);
  const auto& cleanup = as<CleanupSession>(command);
  CHECK_EQ(parsed(cleanup.session_id), some("sess123"));
}

CONFORMANCE_CASE(parse_gsd_setup) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  // The type is the whole expectation, so one condition replaces the variant check and the field
  // checks.
  CHECK_TRUE(is_gsd_setup(command));
}

CONFORMANCE_CASE(parse_reboot) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Reboot>("Reboot"), command);
  const auto& reboot = as<Reboot>(command);
  // The id is optional: this case requires it to be present, the next one to be absent.
  CHECK_EQ(parsed(reboot.id), some("myid"));
}

CONFORMANCE_CASE(parse_reboot_without_id) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Reboot>("Reboot"), command);
  const auto& reboot = as<Reboot>(command);
  CHECK_EQ(parsed(reboot.id), none);
}

CONFORMANCE_CASE(parse_stash) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Stash>("Stash"), command);
  const auto& stash = as<Stash>(command);
  CHECK_EQ(stash.id, "myid");
  // Despite its name the field is not a switch but an optional string, so its absence is None and
  // not false.
  CHECK_EQ(parsed(stash.has_psyche), none);
}

CONFORMANCE_CASE(parse_stash_with_psyche) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<Stash>("Stash"), command);
  const auto& stash = as<Stash>(command);
  CHECK_EQ(stash.id, "myid");
  // The expected value is the text "has_psyche" itself, equal to the field's name; a bool would
  // not compile here.
  CHECK_EQ(parsed(stash.has_psyche), some("has_psyche"));
}

CONFORMANCE_CASE(parse_session_resume) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  // Only the type is tested, as for `parse_gsd_setup`.
  CHECK_TRUE(is_session_resume(command));
}

CONFORMANCE_CASE(parse_live_start) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Start>("Live Start"), command);
  const auto& start = as<live::Start>(command);
  CHECK_EQ(start.id, "waffle");
  // The parser must leave a period that was not given as None, not put a default number in its
  // place.
  CHECK_EQ(parsed(start.period), none);
}

CONFORMANCE_CASE(parse_live_start_period) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Start>("Live Start"), command);
  const auto& start = as<live::Start>(command);
  CHECK_EQ(start.id, "waffle");
  // The literal reaches the numeric overload of `some`, so a mismatch shows as, for example, None
  // against Some(600).
  CHECK_EQ(parsed(start.period), some(600));
}

CONFORMANCE_CASE(parse_live_stop) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  // A different type from the `Stop` of `parse_stop_id`, with the same two fields; a top-level
  // Stop fails here even if its fields agree.
  CHECK_PRED(is_variant<live::Stop>("Live Stop"), command);
  const auto& stop = as<live::Stop>(command);
  CHECK_EQ(parsed(stop.id), some("myid"));
  CHECK_TRUE(!stop.all);
}

CONFORMANCE_CASE(parse_live_stop_all) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Stop>("Live Stop"), command);
  const auto& stop = as<live::Stop>(command);
  CHECK_EQ(parsed(stop.id), none);
  CHECK_TRUE(stop.all);
}

CONFORMANCE_CASE(parse_live_list) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  // Nothing of this command is read beyond its type, so `as` is not needed.
  CHECK_PRED(is_variant<live::List>("Live List"), command);
}

CONFORMANCE_CASE(parse_live_commune) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Commune>("Live Commune"), command);
  const auto& commune = as<live::Commune>(command);
  // Optional here, whereas `self_id` of AmendSignoff and ContextSave is compared as a plain
  // string.
  CHECK_EQ(parsed(commune.self_id), some("selfid"));
}

CONFORMANCE_CASE(parse_live_commune_no_id) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Commune>("Live Commune"), command);
  const auto& commune = as<live::Commune>(command);
  CHECK_EQ(parsed(commune.self_id), none);
}

CONFORMANCE_CASE(parse_live_amend_signoff) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::AmendSignoff>("Live AmendSignoff"), command);
  const auto& amend = as<live::AmendSignoff>(command);
  CHECK_EQ(amend.self_id, "quill");
  // The message must stay a list of separate words in their order; a single joined "extra work
  // done" would fail.
  CHECK_EQ(parsed(amend.message), list_of("extra", "work", "done"));
}

CONFORMANCE_CASE(parse_live_pulse_wait) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::PulseWait>("Live PulseWait"), command);
  const auto& pulse_wait = as<live::PulseWait>(command);
  // A plain number, not an optional one, so it is compared without the wrapper.
  CHECK_EQ(pulse_wait.seconds, 120u);
}

CONFORMANCE_CASE(parse_live_list_psyches) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  // Must be told apart from `live::List`, which `parse_live_list` expects.
  CHECK_PRED(is_variant<live::ListPsyches>("Live ListPsyches"), command);
}

CONFORMANCE_CASE(parse_live_context_save) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::ContextSave>("Live ContextSave"), command);
  const auto& save = as<live::ContextSave>(command);
  CHECK_EQ(save.self_id, "selfid");
  // Two elements are required, so a parser that kept only the first word or joined both would
  // fail.
  CHECK_EQ(parsed(save.summary), list_of("summary", "text"));
}

CONFORMANCE_CASE(parse_live_psyche_download) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::PsycheDownload>("Live PsycheDownload"), command);
  const auto& download = as<live::PsycheDownload>(command);
  // The expected id is the same in the next case; only the alternative differs, and the variant
  // check is what separates them.
  CHECK_EQ(parsed(download.self_id), some("selfid"));
}

CONFORMANCE_CASE(parse_live_clear_psyche) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::ClearPsyche>("Live ClearPsyche"), command);
  const auto& clear = as<live::ClearPsyche>(command);
  CHECK_EQ(parsed(clear.self_id), some("selfid"));
}

CONFORMANCE_CASE(parse_live_revive) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Revive>("Live Revive"), command);
  const auto& revive = as<live::Revive>(command);
  CHECK_EQ(revive.id, "myid");
  // Same shape as `parse_live_start`, an id with no period, but Revive has to be an alternative
  // distinct from Start.
  CHECK_EQ(parsed(revive.period), none);
}

CONFORMANCE_CASE(parse_live_revive_period) {
  CHECK_PRED(has_command, result);
  const Commands& command = *result->command;
  CHECK_PRED(is_variant<live::Revive>("Live Revive"), command);
  const auto& revive = as<live::Revive>(command);
  CHECK_EQ(revive.id, "myid");
  // Uses another number than the Start case (300, not 600), so a fixed period could not satisfy
  // both.
  CHECK_EQ(parsed(revive.period), some(300));
}

CONFORMANCE_CASE(reject_unknown_subcommand) {
  // `result->command` is not touched here, since a refused parse holds no Cli. The kind and text
  // of the error are left unchecked.
  CHECK_PRED(is_refused("unknown subcommand 'foobar'"), result);
}

}  // namespace

// The cases sorted by name, as the runner hands them to GoogleTest. Each row
// takes the case's name, position and body from one identifier.
#define CASE_ROW(name)                                                                             \
  case_runner::CaseDescriptor {                                                                   \
    #name, "tests/cli_parse.cpp", name##_line, kNameColumn, name##_line, kNameColumn + sizeof(#name) - 1, \
        false, std::nullopt, false, case_runner::CaseKind::Integration, &name                      \
  }

// Rows follow byte order: '_' sorts before 'o', so parse_send_with_reply_to precedes
// parse_send_without_from, and a name precedes its own extensions. The columns are computed:
// "CONFORMANCE_CASE(" has 17 characters and its sizeof counts the NUL, so names start at column
// 18; parse_setup, 11 characters long, ends at 18 + 12 - 1 = 29, one past its last letter. The
// array has static storage, as the runner keeps references to its rows.
constexpr case_runner::CaseDescriptor kCases[] = {
    CASE_ROW(parse_ask_alias),
    CASE_ROW(parse_cleanup_session),
    CASE_ROW(parse_cleanup_session_with_id),
    CASE_ROW(parse_deliver_alias),
    CASE_ROW(parse_doctor),
    CASE_ROW(parse_doctor_fix),
    CASE_ROW(parse_gsd_setup),
    CASE_ROW(parse_list),
    CASE_ROW(parse_live_amend_signoff),
    CASE_ROW(parse_live_clear_psyche),
    CASE_ROW(parse_live_commune),
    CASE_ROW(parse_live_commune_no_id),
    CASE_ROW(parse_live_context_save),
    CASE_ROW(parse_live_list),
    CASE_ROW(parse_live_list_psyches),
    CASE_ROW(parse_live_psyche_download),
    CASE_ROW(parse_live_pulse_wait),
    CASE_ROW(parse_live_revive),
    CASE_ROW(parse_live_revive_period),
    CASE_ROW(parse_live_start),
    CASE_ROW(parse_live_start_period),
    CASE_ROW(parse_live_stop),
    CASE_ROW(parse_live_stop_all),
    CASE_ROW(parse_poll_all_flags),
    CASE_ROW(parse_poll_minimal),
    CASE_ROW(parse_poll_session_id),
    CASE_ROW(parse_reboot),
    CASE_ROW(parse_reboot_without_id),
    CASE_ROW(parse_reply_deprecated),
    CASE_ROW(parse_ring),
    CASE_ROW(parse_ring_without_from),
    CASE_ROW(parse_send),
    CASE_ROW(parse_send_deferred),
    CASE_ROW(parse_send_with_reply_to),
    CASE_ROW(parse_send_without_from),
    CASE_ROW(parse_session_resume),
    CASE_ROW(parse_setup),
    CASE_ROW(parse_setup_with_mode),
    CASE_ROW(parse_stash),
    CASE_ROW(parse_stash_with_psyche),
    CASE_ROW(parse_stop_all),
    CASE_ROW(parse_stop_id),
    CASE_ROW(reject_unknown_subcommand),
};

#undef CASE_ROW
#undef CONFORMANCE_CASE

// Every vector of the shared table has its case here. (Each case finds its own
// vector as it compiles, and a case left out of the table is an unused function.)
constexpr bool every_vector_has_its_case() {
  // Searches the whole table for each vector, in no particular order, and is evaluated while
  // compiling, so it adds nothing to a run.
  return std::ranges::all_of(vorn::test::rows::conformance, [](const vorn::test::ConformanceRow& row) {
    return std::ranges::any_of(kCases, [&](const case_runner::CaseDescriptor& c) { return c.name == row.name; });
  });
}
// Adding a row to the shared vectors without a case for it stops the build here.
static_assert(every_vector_has_its_case(), "every conformance vector needs its case");

// run_cases would refuse such a table with exit status 2; these two assertions bring the same
// refusal forward to the build. Both are needed, because two equal neighbours still count as
// sorted.
static_assert(case_runner::is_sorted_by_name(kCases), "the runner expects the cases sorted by name");
static_assert(case_runner::has_unique_names(kCases), "every case needs a name of its own");

// The exit status is 2 when the table is refused, and otherwise GoogleTest's: 0 when the run
// succeeds, 1 when it does not.
int main(int argc, char** argv) { return case_runner::run_cases(kCases, std::size(kCases), argc, argv); }
