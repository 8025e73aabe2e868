// Command lines that do not yield a command, with the kind of their error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outcome.hpp"
#include "row_name.hpp"

namespace {

using vorn::cli::ErrorKind;

// One command line and the kind of error it must give; the message text is not part of the
// expectation.
struct Rejected {
  const char* name;
  std::vector<std::string> words;  // after "vorn"
  // Compared exactly, so a line refused for a different reason fails the test too.
  ErrorKind kind;
};

// Must stay in the namespace of Rejected, where GoogleTest looks for it when it prints a row.
void PrintTo(const Rejected& row, std::ostream* out) { *out << row.name; }

class RejectTable : public testing::TestWithParam<Rejected> {};

// Calls the parser directly instead of comparing outcome strings, because the test needs the error
// object and its kind.
TEST_P(RejectTable, FailsWithItsKind) {
  auto cli = vorn::cli::parse_command_line(grammar_test::command_line(GetParam().words));
  // Stops the test when the line was accepted, since error() may be read only when there is no
  // command. The streamed text, with its second parse, is evaluated only on failure.
  ASSERT_FALSE(cli.has_value()) << "parsed as " << grammar_test::outcome(GetParam().words);
  EXPECT_EQ(cli.error().kind(), GetParam().kind)
      << vorn::cli::to_string(cli.error().kind()) << ": " << cli.error().message();
}

// Help and version requests come back through the error path, as they yield no command to run.
// HelpOnEmpty is for a bare "vorn" or "vorn live", which lack a subcommand; an explicit request
// gives HelpRequested, even after arguments that were already read, as in "poll myid --help".
const Rejected requests[] = {
    {"empty_line", {}, ErrorKind::HelpOnEmpty},
    {"short_help", {"-h"}, ErrorKind::HelpRequested},
    {"long_help", {"--help"}, ErrorKind::HelpRequested},
    {"help_word", {"help"}, ErrorKind::HelpRequested},
    {"help_live", {"help", "live"}, ErrorKind::HelpRequested},
    {"help_live_start", {"help", "live", "start"}, ErrorKind::HelpRequested},
    {"help_after_subcommand_arguments", {"poll", "myid", "--help"}, ErrorKind::HelpRequested},
    {"help_word_with_short_help", {"help", "-h"}, ErrorKind::HelpRequested},
    {"help_word_with_long_help", {"help", "--help"}, ErrorKind::HelpRequested},
    {"short_version", {"-V"}, ErrorKind::VersionRequested},
    {"long_version", {"--version"}, ErrorKind::VersionRequested},
    {"live_alone", {"live"}, ErrorKind::HelpOnEmpty},
};

// The kind depends on the form of the word: a plain word where a subcommand is expected gives
// UnknownSubcommand, one beginning with a dash gives UnknownSwitch. "context-save selfid --b" is
// refused because no summary word has come yet; once one has, the same "--b" is taken as text.
// "--version" is known to the root alone, so live refuses it.
const Rejected unknown_words[] = {
    {"unknown_live_subcommand", {"live", "foobar"}, ErrorKind::UnknownSubcommand},
    {"internal_name_without_underscore", {"psyche-wrapper", "a1", "60", "2", "main"}, ErrorKind::UnknownSubcommand},
    {"names_are_case_sensitive", {"Setup", "a1"}, ErrorKind::UnknownSubcommand},
    {"help_for_unknown_subcommand", {"help", "foobar"}, ErrorKind::UnknownSubcommand},
    {"unknown_switch_after_positional", {"live", "context-save", "selfid", "--b"}, ErrorKind::UnknownSwitch},
    {"unknown_switch_before_message", {"new-alarm", "a1", "5m", "--bogus"}, ErrorKind::UnknownSwitch},
    {"unknown_root_switch", {"--bogus"}, ErrorKind::UnknownSwitch},
    {"version_only_on_root", {"live", "--version"}, ErrorKind::UnknownSwitch},
};

// Rows stop before a required positional. Switches do not make up for it: "live start --period 5"
// still lacks its id, as 5 belongs to --period. For _psyche-wrapper three of four words are given,
// so the last one, the session name, is missing.
const Rejected missing_arguments[] = {
    {"setup_without_id", {"setup"}, ErrorKind::ArgumentMissing},
    {"poll_without_id", {"poll", "--live"}, ErrorKind::ArgumentMissing},
    {"send_without_target", {"send"}, ErrorKind::ArgumentMissing},
    {"ring_without_target", {"ring"}, ErrorKind::ArgumentMissing},
    {"signoff_without_id", {"signoff"}, ErrorKind::ArgumentMissing},
    {"reply_without_sender", {"reply"}, ErrorKind::ArgumentMissing},
    {"new_alarm_without_time_spec", {"new-alarm", "a1"}, ErrorKind::ArgumentMissing},
    {"psyche_wrapper_short_of_session_name", {"_psyche-wrapper", "a1", "60", "2"}, ErrorKind::ArgumentMissing},
    {"spine_wrapper_short_of_touch_id", {"_spine-wrapper", "s1"}, ErrorKind::ArgumentMissing},
    {"echo_commune_short_of_psyche_id", {"_echo-commune", "u1", "a1"}, ErrorKind::ArgumentMissing},
    {"live_start_without_id", {"live", "start", "--period", "5"}, ErrorKind::ArgumentMissing},
    {"live_pulse_wait_without_seconds", {"live", "pulse-wait"}, ErrorKind::ArgumentMissing},
    {"live_context_save_without_self_id", {"live", "context-save"}, ErrorKind::ArgumentMissing},
    {"live_signoff_without_id", {"live", "signoff", "-m", "bye"}, ErrorKind::ArgumentMissing},
    {"live_fork_without_new_id", {"live", "fork", "a"}, ErrorKind::ArgumentMissing},
};

// These commands do not end in a list, so the first word beyond their positionals is refused:
// setup takes a and b, and c is one too many.
const Rejected extra_words[] = {
    {"word_after_whoami", {"whoami", "x"}, ErrorKind::UnexpectedArgument},
    {"third_word_after_setup", {"setup", "a", "b", "c"}, ErrorKind::UnexpectedArgument},
    {"word_after_hook_idle", {"hook-idle", "x"}, ErrorKind::UnexpectedArgument},
    {"second_word_after_list_working", {"list-working", "a", "b"}, ErrorKind::UnexpectedArgument},
    {"fifth_word_after_psyche_wrapper", {"_psyche-wrapper", "a1", "60", "2", "main", "x"},
     ErrorKind::UnexpectedArgument},
    {"word_after_live_list", {"live", "list", "x"}, ErrorKind::UnexpectedArgument},
    {"second_word_after_live_stop", {"live", "stop", "myid", "x"}, ErrorKind::UnexpectedArgument},
};

// The switch is the last word, so nothing is left to be its value. An empty string would count as
// a value: "--timeout" followed by "" is a BadNumber instead.
const Rejected missing_values[] = {
    {"poll_timeout_last", {"poll", "myid", "--timeout"}, ErrorKind::MissingValue},
    {"poll_session_id_last", {"poll", "myid", "--session-id"}, ErrorKind::MissingValue},
    {"send_reply_to_last", {"send", "target", "--reply-to"}, ErrorKind::MissingValue},
    {"new_alarm_message_file_last", {"new-alarm", "a1", "5m", "--message-file"}, ErrorKind::MissingValue},
    {"live_signoff_short_message_last", {"live", "signoff", "myid", "-m"}, ErrorKind::MissingValue},
    {"live_pick_spec_resolve_last", {"live", "pick-spec", "--resolve"}, ErrorKind::MissingValue},
};

// A word beginning with '-' is read as a switch, never as a negative number.
const Rejected negative_numbers[] = {
    {"poll_timeout_negative", {"poll", "myid", "--timeout", "-1"}, ErrorKind::MissingValue},
    {"live_revive_period_negative", {"live", "revive", "myid", "--period", "-5"}, ErrorKind::MissingValue},
    {"psyche_wrapper_gen_negative", {"_psyche-wrapper", "a1", "60", "-1", "main"}, ErrorKind::UnknownSwitch},
};

// Here a value does reach its argument and is then refused. Joined as "--timeout=-1", the -1 is
// read as the value and fails as a number, while as a separate word it would leave the switch
// without one. The limits are passed by one: 18446744073709551616 for 64 bits and 4294967296 for
// 32. "30s" shows that digits followed by text are not cut short. An empty file path is a
// BadValue, not a BadNumber. The byte 0xff cannot occur in UTF-8, and 0xc3 opens a two-byte
// character that is never completed.
const Rejected bad_values[] = {
    {"timeout_negative_joined", {"poll", "myid", "--timeout=-1"}, ErrorKind::BadNumber},
    {"timeout_fraction", {"poll", "myid", "--timeout", "1.5"}, ErrorKind::BadNumber},
    {"timeout_empty", {"poll", "myid", "--timeout", ""}, ErrorKind::BadNumber},
    {"timeout_above_u64", {"poll", "myid", "--timeout", "18446744073709551616"}, ErrorKind::BadNumber},
    {"pulse_interval_text", {"poll", "myid", "--pulse-interval", "30s"}, ErrorKind::BadNumber},
    {"psyche_wrapper_period_above_u64", {"_psyche-wrapper", "a1", "18446744073709551616", "2", "main"},
     ErrorKind::BadNumber},
    {"psyche_wrapper_gen_above_u32", {"_psyche-wrapper", "a1", "60", "4294967296", "main"}, ErrorKind::BadNumber},
    {"psyche_wrapper_gen_minus_one", {"_psyche-wrapper", "--", "a1", "60", "-1", "main"}, ErrorKind::BadNumber},
    {"live_pulse_wait_above_u64", {"live", "pulse-wait", "18446744073709551616"}, ErrorKind::BadNumber},
    {"live_fork_period_text", {"live", "fork", "a", "b", "--period", "soon"}, ErrorKind::BadNumber},
    {"new_alarm_message_file_empty", {"new-alarm", "a1", "5m", "--message-file", ""}, ErrorKind::BadValue},
    {"send_target_not_utf8", {"send", "\xff"}, ErrorKind::BadText},
    {"amend_signoff_word_not_utf8", {"live", "amend-signoff", "quill", "ok", "\xc3"}, ErrorKind::BadText},
};

// Every group runs the same test body; the prefix keeps their test names apart.
INSTANTIATE_TEST_SUITE_P(Requests, RejectTable, testing::ValuesIn(requests), vorn::test::row_name);
INSTANTIATE_TEST_SUITE_P(UnknownWords, RejectTable, testing::ValuesIn(unknown_words), vorn::test::row_name);
INSTANTIATE_TEST_SUITE_P(MissingArguments, RejectTable, testing::ValuesIn(missing_arguments), vorn::test::row_name);
INSTANTIATE_TEST_SUITE_P(ExtraWords, RejectTable, testing::ValuesIn(extra_words), vorn::test::row_name);
INSTANTIATE_TEST_SUITE_P(MissingValues, RejectTable, testing::ValuesIn(missing_values), vorn::test::row_name);
INSTANTIATE_TEST_SUITE_P(NegativeNumbers, RejectTable, testing::ValuesIn(negative_numbers), vorn::test::row_name);
// Each array above has its own instantiation, and a new one needs the same, or its rows are not
// run.
INSTANTIATE_TEST_SUITE_P(BadValues, RejectTable, testing::ValuesIn(bad_values), vorn::test::row_name);

}  // namespace
