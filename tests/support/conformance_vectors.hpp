// The argument vectors of the conformance cases, in the suite's order, for
// programs that exercise the grammar in bulk (benchmarks, stress tests).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vorn::testing {

inline const std::array<std::vector<std::string>, 43>& conformance_vectors() {
  static const std::array<std::vector<std::string>, 43> vectors{{
      {"vorn", "setup", "testid"},
      {"vorn", "setup", "testid", "wait"},
      {"vorn", "poll", "myid"},
      {"vorn", "poll", "myid", "listen", "--setup", "--live", "--psyche"},
      {"vorn", "poll", "myid", "--session-id", "abc-123-uuid"},
      {"vorn", "doctor"},
      {"vorn", "doctor", "--fix"},
      {"vorn", "send", "target", "from"},
      {"vorn", "send", "target"},
      {"vorn", "send", "target", "--reply-to", "myid"},
      {"vorn", "send", "target", "from", "--deferred"},
      {"vorn", "deliver", "target", "from"},
      {"vorn", "ring", "target", "from"},
      {"vorn", "ring", "target"},
      {"vorn", "ask", "target", "from"},
      {"vorn", "reply", "sender", "myid"},
      {"vorn", "list"},
      {"vorn", "stop", "myid"},
      {"vorn", "stop", "--all"},
      {"vorn", "cleanup-session"},
      {"vorn", "cleanup-session", "sess123"},
      {"vorn", "gsd-setup"},
      {"vorn", "reboot", "myid"},
      {"vorn", "reboot"},
      {"vorn", "stash", "myid"},
      {"vorn", "stash", "myid", "has_psyche"},
      {"vorn", "session-resume"},
      {"vorn", "live", "start", "waffle"},
      {"vorn", "live", "start", "waffle", "--period", "600"},
      {"vorn", "live", "stop", "myid"},
      {"vorn", "live", "stop", "--all"},
      {"vorn", "live", "list"},
      {"vorn", "live", "commune", "selfid"},
      {"vorn", "live", "commune"},
      {"vorn", "live", "amend-signoff", "quill", "extra", "work", "done"},
      {"vorn", "live", "pulse-wait", "120"},
      {"vorn", "live", "list-psyches"},
      {"vorn", "live", "context-save", "selfid", "summary", "text"},
      {"vorn", "live", "psyche-download", "selfid"},
      {"vorn", "live", "clear-psyche", "selfid"},
      {"vorn", "live", "revive", "myid"},
      {"vorn", "live", "revive", "myid", "--period", "300"},
      {"vorn", "foobar"},
  }};
  return vectors;
}

}  // namespace vorn::testing
