// Accepted command lines beyond the conformance vectors (conformance_test.cpp
// checks those): each row parses, converts and renders in one string.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outcome.hpp"
#include "row_name.hpp"

namespace {

struct Accepted {
  const char* name;
  std::vector<std::string> words;  // after "vorn"
  const char* rendering;
};

void PrintTo(const Accepted& row, std::ostream* out) { *out << row.name; }

class ParseTable : public testing::TestWithParam<Accepted> {};

TEST_P(ParseTable, RendersAsExpected) {
  EXPECT_EQ(grammar_test::outcome(GetParam().words), GetParam().rendering);
}

const Accepted messaging_rows[] = {
    {"poll_switch_before_positional", {"poll", "--live", "myid"},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: true, psyche: false, timeout: 500, session_id: None, pulse_interval: None, once: false })"},
    {"poll_switch_between_positionals", {"poll", "myid", "--once", "wait"},
     R"(Poll { id: "myid", mode: "wait", setup: false, live: false, psyche: false, timeout: 500, session_id: None, pulse_interval: None, once: true })"},
    {"poll_every_argument",
     {"poll", "myid", "wait", "--setup", "--live", "--psyche", "--timeout", "9", "--session-id", "s", "--pulse-interval",
      "30", "--once"},
     R"(Poll { id: "myid", mode: "wait", setup: true, live: true, psyche: true, timeout: 9, session_id: Some("s"), pulse_interval: Some(30), once: true })"},
    {"poll_timeout_zero", {"poll", "myid", "--timeout", "0"},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 0, session_id: None, pulse_interval: None, once: false })"},
    {"poll_timeout_plus_sign", {"poll", "myid", "--timeout", "+7"},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 7, session_id: None, pulse_interval: None, once: false })"},
    {"poll_pulse_interval_max", {"poll", "myid", "--pulse-interval", "18446744073709551615"},
     R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, timeout: 500, session_id: None, pulse_interval: Some(18446744073709551615), once: false })"},
    {"send_text_kept_as_given", {"send", "", "say \"hi\""},
     R"(Send { target: "", from: Some("say \"hi\""), reply_to: None, deferred: false })"},
    {"list_online", {"list", "--online"}, "List { online: true }"},
    {"whoami", {"whoami"}, "Whoami"},
    {"stop_alone", {"stop"}, "Stop { id: None, all: false }"},
    {"stop_id_and_all", {"stop", "myid", "--all"}, R"(Stop { id: Some("myid"), all: true })"},
    {"reboot_id", {"reboot", "a1"}, R"(Reboot { id: Some("a1") })"},
    {"hidden_signoff", {"signoff", "myid"}, R"(Signoff { id: "myid", has_psyche: None })"},
    {"hidden_reply_sender_only", {"reply", "sender"}, R"(Reply { sender: "sender", my_id: None })"},
    {"plugin_session_start", {"plugin-session-start"}, "PluginSessionStart"},
};

const Accepted alarm_hook_rows[] = {
    {"new_alarm_message_words", {"new-alarm", "a1", "5m", "wake", "up"},
     R"(NewAlarm { self_id: "a1", time_spec: "5m", message_file: None, message: ["wake", "up"] })"},
    {"new_alarm_without_message", {"new-alarm", "a1", "5m"},
     R"(NewAlarm { self_id: "a1", time_spec: "5m", message_file: None, message: [] })"},
    {"new_alarm_message_file_only", {"new-alarm", "a1", "5m", "--message-file", "body.txt"},
     R"(NewAlarm { self_id: "a1", time_spec: "5m", message_file: Some("body.txt"), message: [] })"},
    {"new_alarm_message_file_before_message", {"new-alarm", "a1", "5m", "--message-file", "body.txt", "wake"},
     R"(NewAlarm { self_id: "a1", time_spec: "5m", message_file: Some("body.txt"), message: ["wake"] })"},
    {"new_alarm_message_file_after_first_word", {"new-alarm", "a1", "5m", "wake", "--message-file", "body.txt"},
     R"(NewAlarm { self_id: "a1", time_spec: "5m", message_file: None, message: ["wake", "--message-file", "body.txt"] })"},
    {"hidden_hook_subagent_start", {"hook-subagent-start"}, "HookSubagentStart"},
    {"hidden_hook_subagent_stop", {"hook-subagent-stop"}, "HookSubagentStop"},
    {"list_working_alone", {"list-working"}, "ListWorking { self_id: None }"},
    {"list_working_id", {"list-working", "a1"}, R"(ListWorking { self_id: Some("a1") })"},
    {"hidden_psyche_wrapper", {"_psyche-wrapper", "a1", "60", "2", "main"},
     R"(PsycheWrapper { self_id: "a1", period: 60, gen: 2, session_name: "main" })"},
    {"hidden_psyche_wrapper_largest_numbers", {"_psyche-wrapper", "a1", "18446744073709551615", "4294967295", "main"},
     R"(PsycheWrapper { self_id: "a1", period: 18446744073709551615, gen: 4294967295, session_name: "main" })"},
    // After `--` a word beginning with '-' is a value: the 32-bit type takes a sign.
    {"hidden_psyche_wrapper_gen_minus_zero", {"_psyche-wrapper", "--", "a1", "60", "-0", "main"},
     R"(PsycheWrapper { self_id: "a1", period: 60, gen: 0, session_name: "main" })"},
    {"hidden_spine_wrapper", {"_spine-wrapper", "s1", "t1"}, R"(SpineWrapper { spine_id: "s1", touch_id: "t1" })"},
    {"hidden_touch_wrapper", {"_touch-wrapper", "s1", "t1"}, R"(TouchWrapper { spine_id: "s1", touch_id: "t1" })"},
    {"hidden_hook_check", {"hook-check"}, "HookCheck"},
    {"hidden_hook_idle", {"hook-idle"}, "HookIdle"},
    {"hidden_hook_prompt", {"hook-prompt"}, "HookPrompt"},
    {"hidden_echo_commune", {"_echo-commune", "u1", "a1", "p1"},
     R"(EchoCommune { session_uuid: "u1", self_id: "a1", psyche_id: "p1" })"},
};

const Accepted live_rows[] = {
    {"start_period_max", {"live", "start", "waffle", "--period", "18446744073709551615"},
     R"(Live { command: Start { id: "waffle", period: Some(18446744073709551615) } })"},
    {"commune_id", {"live", "commune", "a1"}, R"(Live { command: Commune { self_id: Some("a1") } })"},
    {"pulse_wait_max", {"live", "pulse-wait", "18446744073709551615"},
     "Live { command: PulseWait { seconds: 18446744073709551615 } }"},
    {"context_save_alone", {"live", "context-save", "selfid"},
     R"(Live { command: ContextSave { self_id: "selfid", summary: [] } })"},
    {"context_save_switch_word_in_summary", {"live", "context-save", "selfid", "a", "--b", "c"},
     R"(Live { command: ContextSave { self_id: "selfid", summary: ["a", "--b", "c"] } })"},
    {"psyche_download_alone", {"live", "psyche-download"}, "Live { command: PsycheDownload { self_id: None } }"},
    {"psyche_download_id", {"live", "psyche-download", "a1"},
     R"(Live { command: PsycheDownload { self_id: Some("a1") } })"},
    {"clear_psyche_alone", {"live", "clear-psyche"}, "Live { command: ClearPsyche { self_id: None } }"},
    {"clear_psyche_id", {"live", "clear-psyche", "a1"}, R"(Live { command: ClearPsyche { self_id: Some("a1") } })"},
    {"revive_period_before_id", {"live", "revive", "--period", "300", "myid"},
     R"(Live { command: Revive { id: "myid", period: Some(300) } })"},
    {"boot_spine", {"live", "boot-spine", "s1"}, R"(Live { command: BootSpine { id: "s1" } })"},
    {"signoff_alone", {"live", "signoff", "myid"},
     R"(Live { command: Signoff { id: "myid", has_psyche: None, message: None } })"},
    {"signoff_has_psyche_text_and_short_message", {"live", "signoff", "myid", "yes", "-m", "bye"},
     R"(Live { command: Signoff { id: "myid", has_psyche: Some("yes"), message: Some("bye") } })"},
    {"signoff_long_message_empty", {"live", "signoff", "--message", "", "myid"},
     R"(Live { command: Signoff { id: "myid", has_psyche: None, message: Some("") } })"},
    {"amend_signoff_alone", {"live", "amend-signoff", "quill"},
     R"(Live { command: AmendSignoff { self_id: "quill", message: [] } })"},
    {"fork", {"live", "fork", "a", "b"}, R"(Live { command: Fork { src: "a", new_id: "b", period: None } })"},
    {"fork_period", {"live", "fork", "a", "b", "--period", "5"},
     R"(Live { command: Fork { src: "a", new_id: "b", period: Some(5) } })"},
    {"pick_spec_alone", {"live", "pick-spec"}, "Live { command: PickSpec { resolve: None } }"},
    {"pick_spec_resolve", {"live", "pick-spec", "--resolve", "name"},
     R"(Live { command: PickSpec { resolve: Some("name") } })"},
};

INSTANTIATE_TEST_SUITE_P(Messaging, ParseTable, testing::ValuesIn(messaging_rows), vorn::test::row_name);
INSTANTIATE_TEST_SUITE_P(AlarmsAndHooks, ParseTable, testing::ValuesIn(alarm_hook_rows), vorn::test::row_name);
INSTANTIATE_TEST_SUITE_P(Live, ParseTable, testing::ValuesIn(live_rows), vorn::test::row_name);

}  // namespace
