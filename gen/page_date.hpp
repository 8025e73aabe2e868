// The date on the man pages, fixed so that a build gives the same pages
// whenever and wherever it runs.
#pragma once

#include <expected>
#include <string>

namespace vorn::gen {

// The date of the pages as YYYY-MM-DD: the UTC day of `source_date_epoch`
// (the value of SOURCE_DATE_EPOCH, seconds since 1970) when it is given,
// else the date of the current release. Fails on a value that is not a
// number of seconds, or that lies after the year 9999.
std::expected<std::string, std::string> page_date(const char* source_date_epoch);

}  // namespace vorn::gen
