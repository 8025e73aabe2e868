// Many threads parsing at once must see exactly what a single thread sees:
// parse_command_line keeps no shared state. Under ThreadSanitizer this test
// also reports any data race inside the parser or the grammar.
#include <gtest/gtest.h>

#include <cstddef>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "conformance_vectors.hpp"
#include "parse_outcome.hpp"
#include "vorn/cli.hpp"

namespace {

using Words = std::vector<std::string>;

using vorn::test::Expected;

// The vectors of the conformance suite that yield `expected`.
std::vector<Words> conformance_vectors(Expected expected) {
  std::vector<Words> out;
  for (const auto& row : vorn::test::conformance_vectors()) {
    if (row.expected == expected) out.push_back(row.args);
  }
  return out;
}

// One text that tells results apart.
std::string outcome(const Words& words) { return full_outcome(vorn::cli::parse_command_line(words)); }

TEST(ConcurrentParse, EveryThreadSeesTheSerialResults) {
  std::vector<Words> vectors = conformance_vectors(Expected::Command);
  const std::size_t accepted_count = vectors.size();
  for (const auto& rejected : {conformance_vectors(Expected::Refusal), vorn::test::refused_vectors()}) {
    vectors.insert(vectors.end(), rejected.begin(), rejected.end());
  }

  std::vector<std::string> serial;
  for (const auto& words : vectors) serial.push_back(outcome(words));
  // The comparison below means something only if the serial run itself is right.
  for (std::size_t i = 0; i < accepted_count; ++i) ASSERT_TRUE(serial[i].starts_with("ok ")) << serial[i];
  for (std::size_t i = accepted_count; i < vectors.size(); ++i)
    ASSERT_TRUE(serial[i].starts_with("error ")) << serial[i];

  constexpr int thread_count = 8;
  constexpr int rounds = 200;
  std::vector<std::vector<std::string>> mismatches(thread_count);
  std::latch start(thread_count);
  {
    std::vector<std::thread> threads;
    for (int t = 0; t < thread_count; ++t) {
      threads.emplace_back([&, t] {
        start.arrive_and_wait();
        for (int round = 0; round < rounds; ++round) {
          // Each thread walks the vectors from its own offset, so different
          // commands are parsed at the same moment.
          for (std::size_t k = 0; k < vectors.size(); ++k) {
            const std::size_t i = (k + static_cast<std::size_t>(t) * 7) % vectors.size();
            std::string got = outcome(vectors[i]);
            if (got != serial[i]) mismatches[t].push_back("expected " + serial[i] + "\ngot " + got);
          }
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
  }
  for (int t = 0; t < thread_count; ++t) {
    EXPECT_TRUE(mismatches[t].empty()) << "thread " << t << ": " << mismatches[t].size() << " mismatches, first:\n"
                                       << (mismatches[t].empty() ? "" : mismatches[t].front());
  }
}

}  // namespace
