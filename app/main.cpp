// The `vorn` executable: parses its command line and shows the outcome.
//
// A parsed command is printed as its single-line rendering on standard output
// (ExitStatus::Ok). Help and version requests go to standard output (Ok);
// help shown for an empty command line and every error go to standard error
// (Refused). Help and errors are laid out for the stream they go to: its
// width and, on a terminal, colour (see terminal.hpp). A failed write to
// standard output ends with OutputFailed; it is reported on standard error,
// except when the reader closed its end of the pipe (`vorn ... | head`),
// which is how a reader says it has seen enough, not an error to show.
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "completion.hpp"
#include "exit_status.hpp"
#include "paint.hpp"
#include "process.hpp"
#include "program_errors.hpp"
#include "terminal.hpp"
#include "vorn/cli.hpp"

namespace {

using vorn::app::ExitStatus;
using vorn::app::OutputStream;

// What the program shows and how it ends.
struct Reply {
  OutputStream stream;
  std::string text;
  ExitStatus status;
};

// "error: <message>\n" of the front end itself, as shown on standard error.
std::string own_error(const vorn::app::ProgramFacts& facts) {
  return vorn::app::paint(cmdline::error_line(vorn::app::program_message(facts)),
                          vorn::app::presentation_for(OutputStream::Err).colour);
}

Reply reply_to(const std::vector<std::string>& args) {
  auto parsed = vorn::cli::parse_command_line(args);
  if (!parsed) {
    const auto& error = parsed.error();
    const OutputStream stream = error.is_request() ? OutputStream::Out : OutputStream::Err;
    const vorn::app::Presentation presentation = vorn::app::presentation_for(stream);
    return {stream, vorn::app::paint(error.styled(presentation.width), presentation.colour),
            error.is_request() ? ExitStatus::Ok : ExitStatus::Refused};
  }
  if (!parsed->command) {
    // The grammar shows help for a command line that names no subcommand, so
    // a parse without one is not expected; refuse it all the same.
    return {OutputStream::Err, own_error(vorn::app::facts::NoCommandGiven{}), ExitStatus::Refused};
  }
  return {OutputStream::Out, vorn::cli::debug_string(*parsed->command) + '\n', ExitStatus::Ok};
}

}  // namespace

int main(int argc, char** argv) {
  vorn::app::prepare_output_streams();

  std::vector<std::string> args = vorn::app::program_arguments(argc, argv);
  if (args.empty()) args.emplace_back();  // started without even argument zero
  if (const auto status = vorn::app::answer_completion_request(args)) return vorn::app::exit_code(*status);

  const Reply reply = reply_to(args);
  const int error = vorn::app::write_all(reply.stream, reply.text);
  if (error != 0 && reply.stream == OutputStream::Out) {
    if (error != EPIPE) {
      vorn::app::write_all(OutputStream::Err, own_error(vorn::app::facts::OutputNotWritten{std::strerror(error)}));
    }
    return vorn::app::exit_code(ExitStatus::OutputFailed);
  }
  return vorn::app::exit_code(reply.status);
}
