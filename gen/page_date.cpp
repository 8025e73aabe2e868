/*
 * Turns an optional count of seconds into a YYYY-MM-DD string without reading the clock, and hands
 * back bad input as an error message.
 */
#include "page_date.hpp"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace vorn::gen {
namespace {

// Update together with the version.
constexpr std::string_view release_date = "2026-12-17";

// 9999-12-31T23:59:59Z: the last second whose date has four digits.
constexpr std::int64_t last_second = 253'402'300'799;

}  // namespace

std::expected<std::string, std::string> page_date(const char* source_date_epoch) {
  if (source_date_epoch == nullptr) return std::string(release_date);
  const std::string_view text = source_date_epoch;
  std::int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // from_chars stops at the first character it cannot use, so the check of end refuses "12x"; a
  // number too large for 64 bits shows in error.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || seconds < 0) {
    return std::unexpected("SOURCE_DATE_EPOCH is not a number of seconds: '" + std::string(text) + "'");
  }
  if (seconds > last_second) {
    return std::unexpected("SOURCE_DATE_EPOCH lies after the year 9999: '" + std::string(text) + "'");
  }
  using namespace std::chrono;
  // The division drops the time of day: 86399 gives 1970-01-01, 86400 gives 1970-01-02.
  const year_month_day day{sys_days{} + days{seconds / 86400}};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return std::string(buffer);
}

}  // namespace vorn::gen
