// Command lines that the documents give as examples, each with what it does.
#pragma once

#include <string_view>

namespace vorn::gen {

struct Example {
  std::string_view command_line;  // words separated by single spaces, none quoted
  std::string_view meaning;
};

inline constexpr Example examples[] = {
    {"vorn setup alice", "Register the perch alice in mode listen, the mode it takes when none is given."},
    {"vorn poll alice --timeout 2000 --once",
     "Poll for messages to the perch alice with a TCP accept timeout of 2000 milliseconds, and exit after "
     "delivering one event."},
    {"vorn send bob alice --deferred",
     "Send a message to the perch bob from alice, spooled only: no TCP wake, the hooks deliver it."},
    {"vorn new-alarm alice 10m Stand up and stretch",
     "Schedule a one-shot reminder for alice at 10m; every word after the time is part of the message."},
    {"vorn live start alice --period 300", "Start the live agent alice with a period of 300."},
    {"vorn help live", "Print the help of vorn live, as vorn live --help does."},
};

}  // namespace vorn::gen
