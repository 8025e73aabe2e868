// Accepted command lines beyond the conformance vectors (conformance_test.cpp
// checks those): each row parses and converts to the command the row gives.
// The rows compare renderings, so that a failure shows both commands whole;
// the renderings themselves are checked in the model's tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "outcome.hpp"
#include "row_name.hpp"
#include "vorn/cli.hpp"

// A namespace of its own, so that the model's names stay in this file in a
// unity build.
namespace parse_table {

using namespace vorn::cli;

// 18446744073709551615, which rows also spell out as a word to show that the largest 64-bit value
// is still accepted.
constexpr auto u64_max = std::numeric_limits<std::uint64_t>::max();
// 4294967295, the upper limit of the narrower gen argument.
constexpr auto u32_max = std::numeric_limits<std::uint32_t>::max();

// An aggregate, so a row can be written as a plain braced list in the order name, words, command.
struct Accepted {
  // GoogleTest needs the names within one instantiation to be unique and made of letters, digits
  // and underscores, so keep new row names to that form.
  const char* name;
  std::vector<std::string> words;  // after "vorn"
  Commands command;
};

// GoogleTest finds this through the namespace of Accepted, so it must stay beside the type;
// otherwise a failure would print the row as raw bytes.
void PrintTo(const Accepted& row, std::ostream* out) { *out << row.name; }

// Holds no state of its own: GetParam() supplies the row, and the three instantiations at the end
// share the one test body.
class ParseTable : public testing::TestWithParam<Accepted> {};

TEST_P(ParseTable, GivesItsCommand) {
  // Both sides are strings: the left one comes from parsing the row's words, the right one from
  // rendering the expected command directly. A field that the parser fills wrongly shows up only
  // if the rendering includes it.
  EXPECT_EQ(grammar_test::outcome(GetParam().words), debug_string(GetParam().command));
}

// A poll without a mode or timeout gives "listen" and 500, so rows must write these out even
// though the line lacks them. A given 0 stays 0 and is not replaced by 500, and "+7" is read as 7.
// A switch between positionals does not use up a place: in "myid --once wait" the word wait still
// becomes the mode. Fields written as {} are those the line leaves out, and switch fields a row
// does not name take the struct's own default. Designated initializers must follow the order in
// which the struct declares its fields.
const Accepted messaging_rows[] = {
    {"poll_switch_before_positional", {"poll", "--live", "myid"},
     Poll{.id = "myid", .mode = "listen", .live = true, .timeout = 500, .session_id = {}, .pulse_interval = {}}},
    {"poll_switch_between_positionals", {"poll", "myid", "--once", "wait"},
     Poll{.id = "myid", .mode = "wait", .timeout = 500, .session_id = {}, .pulse_interval = {}, .once = true}},
    {"poll_every_argument",
     {"poll", "myid", "wait", "--setup", "--live", "--psyche", "--timeout", "9", "--session-id", "s", "--pulse-interval",
      "30", "--once"},
     Poll{.id = "myid", .mode = "wait", .setup = true, .live = true, .psyche = true, .timeout = 9, .session_id = "s",
          .pulse_interval = 30, .once = true}},
    {"poll_timeout_zero", {"poll", "myid", "--timeout", "0"},
     Poll{.id = "myid", .mode = "listen", .timeout = 0, .session_id = {}, .pulse_interval = {}}},
    {"poll_timeout_plus_sign", {"poll", "myid", "--timeout", "+7"},
     Poll{.id = "myid", .mode = "listen", .timeout = 7, .session_id = {}, .pulse_interval = {}}},
    {"poll_pulse_interval_max", {"poll", "myid", "--pulse-interval", "18446744073709551615"},
     Poll{.id = "myid", .mode = "listen", .timeout = 500, .session_id = {}, .pulse_interval = u64_max}},
    {"send_text_kept_as_given", {"send", "", "say \"hi\""}, Send{.target = "", .from = "say \"hi\"", .reply_to = {}}},
    {"list_online", {"list", "--online"}, List{.online = true}},
    {"whoami", {"whoami"}, Whoami{}},
    {"stop_alone", {"stop"}, Stop{.id = {}}},
    {"stop_id_and_all", {"stop", "myid", "--all"}, Stop{.id = "myid", .all = true}},
    {"reboot_id", {"reboot", "a1"}, Reboot{.id = "a1"}},
    {"hidden_signoff", {"signoff", "myid"}, Signoff{.id = "myid", .has_psyche = {}}},
    {"hidden_reply_sender_only", {"reply", "sender"}, Reply{.sender = "sender", .my_id = {}}},
    {"plugin_session_start", {"plugin-session-start"}, PluginSessionStart{}},
};

const Accepted alarm_hook_rows[] = {
    {"new_alarm_message_words", {"new-alarm", "a1", "5m", "wake", "up"},
     NewAlarm{.self_id = "a1", .time_spec = "5m", .message_file = {}, .message = {"wake", "up"}}},
    {"new_alarm_without_message", {"new-alarm", "a1", "5m"},
     NewAlarm{.self_id = "a1", .time_spec = "5m", .message_file = {}, .message = {}}},
    {"new_alarm_message_file_only", {"new-alarm", "a1", "5m", "--message-file", "body.txt"},
     NewAlarm{.self_id = "a1", .time_spec = "5m", .message_file = "body.txt", .message = {}}},
    {"new_alarm_message_file_before_message", {"new-alarm", "a1", "5m", "--message-file", "body.txt", "wake"},
     NewAlarm{.self_id = "a1", .time_spec = "5m", .message_file = "body.txt", .message = {"wake"}}},
    {"new_alarm_message_file_after_first_word", {"new-alarm", "a1", "5m", "wake", "--message-file", "body.txt"},
     NewAlarm{.self_id = "a1", .time_spec = "5m", .message_file = {}, .message = {"wake", "--message-file", "body.txt"}}},
    {"hidden_hook_subagent_start", {"hook-subagent-start"}, HookSubagentStart{}},
    {"hidden_hook_subagent_stop", {"hook-subagent-stop"}, HookSubagentStop{}},
    {"list_working_alone", {"list-working"}, ListWorking{.self_id = {}}},
    {"list_working_id", {"list-working", "a1"}, ListWorking{.self_id = "a1"}},
    {"hidden_psyche_wrapper", {"_psyche-wrapper", "a1", "60", "2", "main"},
     PsycheWrapper{.self_id = "a1", .period = 60, .gen = 2, .session_name = "main"}},
    {"hidden_psyche_wrapper_largest_numbers", {"_psyche-wrapper", "a1", "18446744073709551615", "4294967295", "main"},
     PsycheWrapper{.self_id = "a1", .period = u64_max, .gen = u32_max, .session_name = "main"}},
    // After `--` a word beginning with '-' is a value: the 32-bit type takes a sign.
    {"hidden_psyche_wrapper_gen_minus_zero", {"_psyche-wrapper", "--", "a1", "60", "-0", "main"},
     PsycheWrapper{.self_id = "a1", .period = 60, .gen = 0, .session_name = "main"}},
    {"hidden_spine_wrapper", {"_spine-wrapper", "s1", "t1"}, SpineWrapper{.spine_id = "s1", .touch_id = "t1"}},
    {"hidden_touch_wrapper", {"_touch-wrapper", "s1", "t1"}, TouchWrapper{.spine_id = "s1", .touch_id = "t1"}},
    {"hidden_hook_check", {"hook-check"}, HookCheck{}},
    {"hidden_hook_idle", {"hook-idle"}, HookIdle{}},
    {"hidden_hook_prompt", {"hook-prompt"}, HookPrompt{}},
    {"hidden_echo_commune", {"_echo-commune", "u1", "a1", "p1"},
     EchoCommune{.session_uuid = "u1", .self_id = "a1", .psyche_id = "p1"}},
};

// The expected value is nested like the command line: a live subcommand is a struct from namespace
// live wrapped in Live. The wrapper matters for signoff, which also exists at the root as a
// different struct without a message. In the context-save row "--b" is kept as a summary word
// because "a" comes before it. The signoff rows show that -m and --message fill the same field,
// that an empty string is accepted as its value, and that the switch may stand before the id.
const Accepted live_rows[] = {
    {"start_period_max", {"live", "start", "waffle", "--period", "18446744073709551615"},
     Live{live::Start{.id = "waffle", .period = u64_max}}},
    {"commune_id", {"live", "commune", "a1"}, Live{live::Commune{.self_id = "a1"}}},
    {"pulse_wait_max", {"live", "pulse-wait", "18446744073709551615"}, Live{live::PulseWait{.seconds = u64_max}}},
    {"context_save_alone", {"live", "context-save", "selfid"}, Live{live::ContextSave{.self_id = "selfid", .summary = {}}}},
    {"context_save_switch_word_in_summary", {"live", "context-save", "selfid", "a", "--b", "c"},
     Live{live::ContextSave{.self_id = "selfid", .summary = {"a", "--b", "c"}}}},
    {"psyche_download_alone", {"live", "psyche-download"}, Live{live::PsycheDownload{.self_id = {}}}},
    {"psyche_download_id", {"live", "psyche-download", "a1"}, Live{live::PsycheDownload{.self_id = "a1"}}},
    {"clear_psyche_alone", {"live", "clear-psyche"}, Live{live::ClearPsyche{.self_id = {}}}},
    {"clear_psyche_id", {"live", "clear-psyche", "a1"}, Live{live::ClearPsyche{.self_id = "a1"}}},
    {"revive_period_before_id", {"live", "revive", "--period", "300", "myid"},
     Live{live::Revive{.id = "myid", .period = 300}}},
    {"boot_spine", {"live", "boot-spine", "s1"}, Live{live::BootSpine{.id = "s1"}}},
    {"signoff_alone", {"live", "signoff", "myid"},
     Live{live::Signoff{.id = "myid", .has_psyche = {}, .message = {}}}},
    {"signoff_has_psyche_text_and_short_message", {"live", "signoff", "myid", "yes", "-m", "bye"},
     Live{live::Signoff{.id = "myid", .has_psyche = "yes", .message = "bye"}}},
    {"signoff_long_message_empty", {"live", "signoff", "--message", "", "myid"},
     Live{live::Signoff{.id = "myid", .has_psyche = {}, .message = ""}}},
    {"amend_signoff_alone", {"live", "amend-signoff", "quill"},
     Live{live::AmendSignoff{.self_id = "quill", .message = {}}}},
    {"fork", {"live", "fork", "a", "b"}, Live{live::Fork{.src = "a", .new_id = "b", .period = {}}}},
    {"fork_period", {"live", "fork", "a", "b", "--period", "5"}, Live{live::Fork{.src = "a", .new_id = "b", .period = 5}}},
    {"pick_spec_alone", {"live", "pick-spec"}, Live{live::PickSpec{.resolve = {}}}},
    {"pick_spec_resolve", {"live", "pick-spec", "--resolve", "name"}, Live{live::PickSpec{.resolve = "name"}}},
};

// The prefix becomes part of the test name, as in Messaging/ParseTable.GivesItsCommand, so one
// group can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Messaging, ParseTable, testing::ValuesIn(messaging_rows), vorn::test::row_name);
INSTANTIATE_TEST_SUITE_P(AlarmsAndHooks, ParseTable, testing::ValuesIn(alarm_hook_rows), vorn::test::row_name);
// A further array of rows needs a line like this one; without it the rows compile but never run.
INSTANTIATE_TEST_SUITE_P(Live, ParseTable, testing::ValuesIn(live_rows), vorn::test::row_name);

}  // namespace parse_table
