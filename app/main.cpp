// The `vorn` executable: parses its command line and shows the outcome.
//
// A parsed command is printed as its single-line rendering on standard output
// (status 0). Help and version requests go to standard output (status 0);
// help shown for an empty command line and every error go to standard error
// (status 2). Help and errors are laid out for the stream they go to: its
// width and, on a terminal, colour (see terminal.hpp). A failed write to
// standard output ends with status 1; it is reported on standard error,
// except when the reader closed its end of the pipe (`vorn ... | head`),
// which is how a reader says it has seen enough, not an error to show.
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "completion.hpp"
#include "paint.hpp"
#include "process.hpp"
#include "terminal.hpp"
#include "vorn/cli.hpp"

namespace {

using vorn::app::OutputStream;

constexpr int status_ok = 0;
constexpr int status_write_failed = 1;
constexpr int status_usage = 2;

// What the program shows and how it ends.
struct Reply {
  OutputStream stream;
  std::string text;
  int status;
};

// "error: <message>\n" of the front end itself, as shown on standard error.
std::string own_error(std::string_view message) {
  const cmdline::StyledText text{{cmdline::Style::Error, "error:"},
                                 {cmdline::Style::Plain, " " + std::string(message) + "\n"}};
  return vorn::app::paint(text, vorn::app::presentation_for(OutputStream::Err).colour);
}

Reply reply_to(const std::vector<std::string>& args) {
  auto parsed = vorn::cli::parse_command_line(args);
  if (!parsed) {
    const auto& error = parsed.error();
    const OutputStream stream = error.is_request() ? OutputStream::Out : OutputStream::Err;
    const vorn::app::Presentation presentation = vorn::app::presentation_for(stream);
    return {stream, vorn::app::paint(error.styled(presentation.width), presentation.colour),
            error.is_request() ? status_ok : status_usage};
  }
  if (!parsed->command) {
    // The grammar shows help for a command line that names no subcommand, so
    // a parse without one is not expected; refuse it all the same.
    return {OutputStream::Err, own_error("no subcommand was given"), status_usage};
  }
  return {OutputStream::Out, vorn::cli::debug_string(*parsed->command) + '\n', status_ok};
}

}  // namespace

int main(int argc, char** argv) {
  vorn::app::prepare_output_streams();

  std::vector<std::string> args = vorn::app::program_arguments(argc, argv);
  if (args.empty()) args.emplace_back();  // started without even argument zero
  if (const auto status = vorn::app::answer_completion_request(args)) return *status;

  const Reply reply = reply_to(args);
  const int error = vorn::app::write_all(reply.stream, reply.text);
  if (error != 0 && reply.stream == OutputStream::Out) {
    if (error != EPIPE) {
      vorn::app::write_all(OutputStream::Err,
                           own_error(std::string("cannot write to standard output: ") + std::strerror(error)));
    }
    return status_write_failed;
  }
  return reply.status;
}
