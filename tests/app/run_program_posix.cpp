// Running a child process with posix_spawn.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "child_environment.hpp"
#include "run_program.hpp"

extern char** environ;

namespace vorn::test {
namespace {

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  Fd() = default;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(); }
  int get() const { return fd_; }
  // Takes ownership of `fd` after closing what was held; with no argument it only closes. Zero is
  // a valid descriptor, so a negative value alone stands for nothing held.
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

bool make_pipe(Fd& read_end, Fd& write_end) {
  int fds[2];
  // The ends close on exec, so the child keeps only the copies that dup2 puts on 1 and 2. A stray
  // write end in the child would hold the pipe open even after it closed those.
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  read_end.reset(fds[0]);
  write_end.reset(fds[1]);
  return true;
}

std::vector<std::string> current_environment() {
  std::vector<std::string> out;
  for (char** entry = environ; *entry != nullptr; ++entry) out.emplace_back(*entry);
  return out;
}

// The pointers borrow from `strings`, which must outlive them and stay unchanged; the null added
// last ends the array for posix_spawn.
std::vector<char*> pointers_to(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& text : strings) out.push_back(text.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

void drain(int out_fd, std::string& out, int err_fd, std::string& err) {
  // poll passes over a negative descriptor, so -1 serves both for a stream not asked for and for
  // one that has ended.
  std::array<pollfd, 2> fds{pollfd{out_fd, POLLIN, 0}, pollfd{err_fd, POLLIN, 0}};
  std::array<std::string*, 2> sinks{&out, &err};
  int open = (out_fd >= 0) + (err_fd >= 0);
  while (open > 0) {
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      // A hang-up or error sets revents although only POLLIN was requested, so it too leads to the
      // read that finds the end.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

bool command_line_can_carry(const std::vector<std::string>&) { return true; }

std::optional<Outcome> run_program(const std::string& program, const std::vector<std::string>& argv,
                                   StdoutSetup stdout_setup, const std::vector<std::string>& environment) {
  Fd out_read, out_write, err_read, err_write;
  if (!make_pipe(err_read, err_write)) return std::nullopt;
  if (stdout_setup == StdoutSetup::Pipe || stdout_setup == StdoutSetup::BrokenPipe) {
    if (!make_pipe(out_read, out_write)) return std::nullopt;
    // Closed before the spawn, so the child's first write already finds no reader.
    if (stdout_setup == StdoutSetup::BrokenPipe) out_read.reset();
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  switch (stdout_setup) {
    case StdoutSetup::Pipe:
    case StdoutSetup::BrokenPipe:
      posix_spawn_file_actions_adddup2(&actions, out_write.get(), STDOUT_FILENO);
      break;
    case StdoutSetup::Closed:
      posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
      break;
    case StdoutSetup::Full:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
      break;
  }
  posix_spawn_file_actions_adddup2(&actions, err_write.get(), STDERR_FILENO);

  // posix_spawn takes pointers to non-const characters, hence copies that live until it returns.
  std::vector<std::string> argv_copy = argv;
  std::vector<std::string> environment_copy = child_environment(current_environment(), environment);
  const std::vector<char*> child_argv = pointers_to(argv_copy);
  const std::vector<char*> child_environ = pointers_to(environment_copy);

  pid_t pid = 0;
  const int spawned =
      ::posix_spawn(&pid, program.c_str(), &actions, nullptr, child_argv.data(), child_environ.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return std::nullopt;

  // This process must give up its own write ends first, or drain would wait forever for an end of
  // file.
  out_write.reset();
  err_write.reset();
  Outcome outcome;
  // Read before waiting: a child blocked on a full pipe would never exit. Except for Pipe,
  // out_read holds -1 and `out` stays empty.
  drain(out_read.get(), outcome.out, err_read.get(), outcome.err);

  int wait_status = 0;
  while (::waitpid(pid, &wait_status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (WIFEXITED(wait_status)) outcome.status = WEXITSTATUS(wait_status);
  // For example, signal 9 gives 137.
  if (WIFSIGNALED(wait_status)) outcome.status = 128 + WTERMSIG(wait_status);
  return outcome;
}

}  // namespace vorn::test
