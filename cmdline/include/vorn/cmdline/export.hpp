// VORN_CMDLINE_API marks what the cmdline library exports: every function declared
// in its installed headers and defined in a source file, and every class with
// a member defined in a source file. Inline functions, templates defined in
// headers and classes that are wholly inline need no mark.
//
// A static library exports nothing (VORN_CMDLINE_SHARED undefined). A shared one
// is built with hidden symbols, so the mark makes the API visible; on Windows
// it exports while the library is built (VORN_CMDLINE_BUILDING) and imports in its
// users. The build passes both definitions on; nothing needs setting by hand.
#pragma once

#if !defined(VORN_CMDLINE_SHARED)
#define VORN_CMDLINE_API
#elif defined(_WIN32)
#if defined(VORN_CMDLINE_BUILDING)
#define VORN_CMDLINE_API __declspec(dllexport)
#else
#define VORN_CMDLINE_API __declspec(dllimport)
#endif
#else
#define VORN_CMDLINE_API __attribute__((visibility("default")))
#endif
