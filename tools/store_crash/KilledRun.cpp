#include "KilledRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace crash {
namespace {

using Clock = std::chrono::steady_clock;

struct Pty {
  int master = -1;
  int replica = -1;
};

// Raw, so the lines arrive as the game wrote them (no CR added, no echo).
Pty openPty() {
  Pty pty;
  pty.master = posix_openpt(O_RDWR | O_NOCTTY);
  if (pty.master < 0 || grantpt(pty.master) != 0 || unlockpt(pty.master) != 0)
    throw std::runtime_error(std::string("crash: no pseudo-terminal: ") + std::strerror(errno));
  pty.replica = open(ptsname(pty.master), O_RDWR | O_NOCTTY);
  if (pty.replica < 0) throw std::runtime_error(std::string("crash: cannot open the pseudo-terminal"));
  termios mode{};
  tcgetattr(pty.replica, &mode);
  cfmakeraw(&mode);
  tcsetattr(pty.replica, TCSANOW, &mode);
  fcntl(pty.master, F_SETFL, fcntl(pty.master, F_GETFL) | O_NONBLOCK);
  return pty;
}

[[noreturn]] void execGame(const std::vector<std::string>& args, int out, const std::string& stderrFile) {
  const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int in = open("/dev/null", O_RDONLY);
  if (err < 0 || in < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

// Splits what arrives into lines for the caller.
class LineReader {
 public:
  explicit LineReader(const std::function<void(std::string_view)>& onLine) : onLine_(onLine) {}

  // Reads what is there, or up to the kill's line when `toKillLine`; false once the other end is
  // gone.
  bool readSome(int fd, bool toKillLine) {
    char chunk[8192];
    for (;;) {
      const ssize_t n = read(fd, chunk, sizeof chunk);
      if (n > 0) {
        take(std::string_view(chunk, static_cast<std::size_t>(n)));
        if (toKillLine && killLineSeen_) return true;  // the kill's moment counts from here
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      return n < 0 && errno == EAGAIN;  // EIO: the game's side of the terminal has closed
    }
  }

  bool sawKillLine() const { return killLineSeen_; }
  void watchFor(const std::function<bool(std::string_view)>& test) { test_ = test; }

 private:
  void take(std::string_view bytes) {
    for (char c : bytes) {
      if (c != '\n') {
        pending_ += c;
        continue;
      }
      onLine_(pending_);
      if (!killLineSeen_ && test_ && test_(pending_)) killLineSeen_ = true;
      pending_.clear();
    }
  }

  const std::function<void(std::string_view)>& onLine_;
  std::function<bool(std::string_view)> test_;
  std::string pending_;  // a line cut by the kill is not a line: it is dropped
  bool killLineSeen_ = false;
};

std::string readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

RunOutcome runAndKill(const std::vector<std::string>& args, const std::string& stderrFile,
                      const KillPlan& plan, const std::function<void(std::string_view line)>& onLine) {
  Pty pty = openPty();
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error(std::string("crash: fork: ") + std::strerror(errno));
  if (child == 0) {
    close(pty.master);
    execGame(args, pty.replica, stderrFile);
  }
  close(pty.replica);

  LineReader reader(onLine);
  if (plan.killOnLine) reader.watchFor(plan.killOnLine);
  Clock::time_point killAt = start + plan.deadline;
  bool lineDeadlineSet = false;
  RunOutcome outcome;
  int status = 0;
  for (;;) {
    const bool open = reader.readSome(pty.master, true);
    if (reader.sawKillLine() && !lineDeadlineSet) {
      lineDeadlineSet = true;
      killAt = std::min(killAt, Clock::now() + plan.afterLine);
    }
    const Clock::time_point now = Clock::now();
    if (now >= killAt) {
      kill(child, SIGKILL);
      outcome.killed = true;
      break;
    }
    if (!open) break;  // ended by itself
    pollfd watch{pty.master, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - now).count();
    // Short waits once the line is seen: the kill then lands within microseconds of its moment.
    const int wait = lineDeadlineSet ? 0 : static_cast<int>(std::min<long long>(left, 5));
    if (wait > 0) poll(&watch, 1, wait);
  }
  waitpid(child, &status, 0);
  // Whatever the game wrote before it died was written before the kill took hold.
  reader.readSome(pty.master, false);
  close(pty.master);
  if (outcome.killed && WIFEXITED(status)) outcome.killed = false;  // it was quicker
  if (!outcome.killed) outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  outcome.stderrText = readFile(stderrFile);
  return outcome;
}

}  // namespace crash
