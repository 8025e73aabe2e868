// The declarative command-line parser: everything in one include.
#pragma once

#include "cmdline/argv_writer.hpp"
#include "cmdline/check.hpp"
#include "cmdline/command.hpp"
#include "cmdline/complete.hpp"
#include "cmdline/definition.hpp"
#include "cmdline/error.hpp"
#include "cmdline/help.hpp"
#include "cmdline/matches.hpp"
#include "cmdline/parse.hpp"
#include "cmdline/path_text.hpp"
#include "cmdline/style.hpp"
#include "cmdline/suggest.hpp"
#include "cmdline/unicode.hpp"
#include "cmdline/utf8.hpp"
