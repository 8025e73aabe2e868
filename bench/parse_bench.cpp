// Benchmarks of the vorn grammar: whole parses of the conformance vectors,
// their parts (building the definition, matching, conversion, rendering),
// heap allocations per parse, how a parse grows with its input, and
// completion at a keystroke.
//
// `vorn_bench --loop=N` skips the benchmarks and parses the conformance
// vectors N times, for instruction counts under callgrind (see
// bench/count-instructions.sh).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "vorn/cmdline/complete.hpp"
#include "vorn/cmdline/help.hpp"
#include "vorn/cmdline/parse.hpp"
#include "conformance_vectors.hpp"
#include "count_allocations.hpp"
#include "vorn/cli.hpp"
#include "vorn/grammar.hpp"
#include "parse_arena.hpp"

namespace {

using vorn::test::conformance_vectors;

// Memory for one definition, reserved per call the way the parse entry does.
struct CallArena {
  alignas(std::max_align_t) std::array<std::byte, vorn::cli::parse_arena_size> buffer;
  cmdline::Arena arena{buffer};
};

void report_allocations(benchmark::State& state, std::size_t before, std::size_t calls) {
  const auto allocations = static_cast<double>(vorn::bench::allocation_count() - before);
  state.counters["allocs_per_call"] =
      benchmark::Counter(allocations / static_cast<double>(calls));
}

// parse_command_line on one conformance vector.
void BM_Parse(benchmark::State& state) {
  const auto& args = conformance_vectors()[static_cast<std::size_t>(state.range(0))].args;
  std::string label;
  for (std::size_t i = 1; i < args.size(); ++i) label += (i > 1 ? " " : "") + args[i];
  state.SetLabel(label);
  const std::size_t before = vorn::bench::allocation_count();
  for (auto _ : state) benchmark::DoNotOptimize(vorn::cli::parse_command_line(args));
  report_allocations(state, before, static_cast<std::size_t>(state.iterations()));
}
BENCHMARK(BM_Parse)->DenseRange(0, static_cast<int>(conformance_vectors().size()) - 1);

// All the vectors per iteration: the mean cost of a call is the time per item.
void BM_ParseMean(benchmark::State& state) {
  const auto& vectors = conformance_vectors();
  const std::size_t before = vorn::bench::allocation_count();
  for (auto _ : state) {
    for (const auto& row : vectors) benchmark::DoNotOptimize(vorn::cli::parse_command_line(row.args));
  }
  const auto calls = static_cast<std::size_t>(state.iterations()) * vectors.size();
  state.SetItemsProcessed(static_cast<std::int64_t>(calls));
  state.counters["ns_per_call"] = benchmark::Counter(
      static_cast<double>(calls) * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  report_allocations(state, before, calls);
}
BENCHMARK(BM_ParseMean);

// Building the whole definition alone.
void BM_BuildCommand(benchmark::State& state) {
  const std::size_t before = vorn::bench::allocation_count();
  for (auto _ : state) {
    CallArena arena;
    benchmark::DoNotOptimize(vorn::cli::build_command(arena.arena));
  }
  report_allocations(state, before, static_cast<std::size_t>(state.iterations()));
}
BENCHMARK(BM_BuildCommand);

// Building and matching without the conversion; the conversion's cost is
// BM_ParseMean minus this.
void BM_BuildAndMatchMean(benchmark::State& state) {
  const auto& vectors = conformance_vectors();
  for (auto _ : state) {
    for (const auto& row : vectors) {
      CallArena arena;
      const auto root = vorn::cli::build_command(arena.arena);
      benchmark::DoNotOptimize(cmdline::parse(root, row.args, arena.arena.resource()));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(vectors.size()));
}
BENCHMARK(BM_BuildAndMatchMean);

// debug_string on a large command: a 1,000-word message with escapes and
// non-ASCII text.
void BM_DebugStringLarge(benchmark::State& state) {
  std::vector<std::string> args{"vorn", "new-alarm", "a1", "5m", "--message-file", "body.txt"};
  for (int i = 0; i < 1000; ++i) {
    args.push_back(i % 3 == 0 ? "caf\xC3\xA9 \"quoted\"\ttab" : "plain-word-" + std::to_string(i));
  }
  const auto cli = vorn::cli::parse_command_line(args);
  if (!cli || !cli->command) {
    state.SkipWithError("the large command did not parse");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(vorn::cli::debug_string(*cli->command));
}
BENCHMARK(BM_DebugStringLarge);

// The root help text, definition included.
void BM_RootHelp(benchmark::State& state) {
  for (auto _ : state) {
    CallArena arena;
    const auto root = vorn::cli::build_command(arena.arena);
    benchmark::DoNotOptimize(cmdline::render_help(root, "vorn"));
  }
}
BENCHMARK(BM_RootHelp);

// The root help as the front end shows it on an 80-column terminal: laid out
// at that width with its styles marked, definition included.
void BM_RootHelpAt80(benchmark::State& state) {
  for (auto _ : state) {
    CallArena arena;
    const auto root = vorn::cli::build_command(arena.arena);
    benchmark::DoNotOptimize(cmdline::layout_help(cmdline::help_page(root, "vorn"), 80));
  }
}
BENCHMARK(BM_RootHelpAt80);

// Completion as a shell asks for it at each TAB: the words before the
// cursor and the word at it, definition included, as vorn answers.
struct CompletionCase {
  std::vector<std::string> words;
  std::string_view current;
};
const CompletionCase completion_cases[] = {
    {{}, ""},
    {{}, "li"},
    {{"live"}, "s"},
    {{"poll", "x"}, "--t"},
    {{"new-alarm", "a1", "5m"}, "--message-file="},
    {{"send"}, ""},
};

void BM_Complete(benchmark::State& state) {
  const CompletionCase& c = completion_cases[static_cast<std::size_t>(state.range(0))];
  std::string label;
  for (const auto& word : c.words) label += word + " ";
  state.SetLabel(label + "[" + std::string(c.current) + "]");
  const std::size_t before = vorn::bench::allocation_count();
  for (auto _ : state) {
    CallArena arena;
    const auto root = vorn::cli::build_command(arena.arena);
    benchmark::DoNotOptimize(cmdline::complete(root, c.words, c.current));
  }
  report_allocations(state, before, static_cast<std::size_t>(state.iterations()));
}
BENCHMARK(BM_Complete)->DenseRange(0, static_cast<int>(std::size(completion_cases)) - 1);

// Runs parse_command_line on `args` for the benchmark's iterations and
// reports the heap bytes per call beside the time, for the complexity report.
void parse_growing(benchmark::State& state, const std::vector<std::string>& args) {
  const std::size_t before = vorn::bench::allocated_bytes();
  for (auto _ : state) benchmark::DoNotOptimize(vorn::cli::parse_command_line(args));
  state.counters["heap_bytes_per_call"] = benchmark::Counter(
      static_cast<double>(vorn::bench::allocated_bytes() - before) / static_cast<double>(state.iterations()));
  state.SetComplexityN(state.range(0));
}

// A parse as the number of words in a trailing list grows.
void BM_TrailingList(benchmark::State& state) {
  std::vector<std::string> args{"vorn", "live", "context-save", "selfid"};
  for (std::int64_t i = 0; i < state.range(0); ++i) args.push_back("w" + std::to_string(i));
  parse_growing(state, args);
}
BENCHMARK(BM_TrailingList)->RangeMultiplier(4)->Range(16, 1 << 16)->Complexity(benchmark::oN);

// One value word of growing length (up to 16 MiB).
void BM_LongWord(benchmark::State& state) {
  parse_growing(state, {"vorn", "send", std::string(static_cast<std::size_t>(state.range(0)), 'x')});
}
BENCHMARK(BM_LongWord)->RangeMultiplier(8)->Range(1 << 10, 1 << 24)->Complexity(benchmark::oN);

// A growing run of `help` words: an error or a help text, never deep recursion.
void BM_HelpWords(benchmark::State& state) {
  std::vector<std::string> args{"vorn"};
  args.insert(args.end(), static_cast<std::size_t>(state.range(0)), "help");
  parse_growing(state, args);
}
BENCHMARK(BM_HelpWords)->RangeMultiplier(8)->Range(8, 1 << 15)->Complexity();

// Parses the conformance vectors `rounds` times; returns non-zero when the
// number of commands is not what the table expects.
int loop(long rounds) {
  const auto& vectors = conformance_vectors();
  const auto expected = std::ranges::count(vectors, vorn::test::Expected::Command, &vorn::test::ConformanceVector::expected);
  long commands = 0;
  for (long r = 0; r < rounds; ++r) {
    for (const auto& row : vectors) {
      const auto result = vorn::cli::parse_command_line(row.args);
      commands += result.has_value() ? 1 : 0;
    }
  }
  std::printf("%ld parses, %ld commands\n", rounds * static_cast<long>(vectors.size()), commands);
  return commands == rounds * expected ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr std::string_view loop_flag = "--loop=";
  if (argc == 2 && std::string_view(argv[1]).starts_with(loop_flag)) {
    return loop(std::strtol(argv[1] + loop_flag.size(), nullptr, 10));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
