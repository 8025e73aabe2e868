// The declarative command-line parser: everything in one include.
#pragma once

#include "vorn/cmdline/arena_resource.hpp"
#include "vorn/cmdline/argv_writer.hpp"
#include "vorn/cmdline/built_ins.hpp"
#include "vorn/cmdline/check.hpp"
#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/complete.hpp"
#include "vorn/cmdline/definition.hpp"
#include "vorn/cmdline/error.hpp"
#include "vorn/cmdline/escape.hpp"
#include "vorn/cmdline/help.hpp"
#include "vorn/cmdline/matches.hpp"
#include "vorn/cmdline/parse.hpp"
#include "vorn/cmdline/path_text.hpp"
#include "vorn/cmdline/program_name.hpp"
#include "vorn/cmdline/style.hpp"
#include "vorn/cmdline/summary.hpp"
