// VORN_CLI_API marks what the vorn_cli library exports: every function
// declared in its installed headers and defined in a source file, and every
// class with a member defined in a source file. Inline functions, templates
// defined in headers and the model's plain structs need no mark.
//
// A static library exports nothing (VORN_CLI_SHARED undefined). A shared one
// is built with hidden symbols, so the mark makes the API visible; on Windows
// it exports while the library is built (VORN_CLI_BUILDING) and imports in
// its users. The build passes both definitions on; nothing needs setting by
// hand.
#pragma once

#if !defined(VORN_CLI_SHARED)
#define VORN_CLI_API
#elif defined(_WIN32)
#if defined(VORN_CLI_BUILDING)
#define VORN_CLI_API __declspec(dllexport)
#else
#define VORN_CLI_API __declspec(dllimport)
#endif
#else
#define VORN_CLI_API __attribute__((visibility("default")))
#endif
