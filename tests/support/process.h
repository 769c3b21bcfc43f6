#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace support {

/// A shell command in the background. It ends with this object, or with the test program if that crashes.
class Process {
 public:
  explicit Process(const std::string& command) {
    const std::string line = "exec " + command;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start " + command);
    if (id_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      dup2(ends[1], STDOUT_FILENO);
      execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
      _exit(127);
    }
    close(ends[1]);
    output_ = ends[0];
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() {
    if (!exitStatus()) {
      kill(id_, SIGTERM);
      waitpid(id_, nullptr, 0);
    }
    close(output_);
  }

  /// The standard output up to the delimiter, or else to its end.
  std::string read(std::optional<char> delimiter = {}) const {
    std::string text;
    for (char next = 0; ::read(output_, &next, 1) == 1 && next != delimiter;) text += next;
    return text;
  }

  /// Waits for it to end: its exit status, or -1 if a signal ended it.
  int wait() {
    if (int status = 0; !exitStatus_ && waitpid(id_, &status, 0) == id_) {
      exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return exitStatus_.value_or(-1);
  }

  /// Empty while it runs; -1 if a signal ended it.
  std::optional<int> exitStatus() {
    if (int status = 0; !exitStatus_ && waitpid(id_, &status, WNOHANG) == id_) {
      exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return exitStatus_;
  }

 private:
  pid_t id_ = 0;
  int output_ = -1;
  std::optional<int> exitStatus_;
};

/// A word for the shell, whatever it holds.
inline std::string quoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

/// What a shell command printed, its errors among it, and how it ended.
struct Said {
  std::string output;
  int status = 0;

  bool operator==(const Said&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Said& said) {
    return out << "exit " << said.status << ": " << said.output;
  }
};

/// Runs a shell command to its end.
inline Said run(const std::string& command) {
  Process process(command + " 2>&1");
  Said said{.output = process.read()};
  said.status = process.wait();
  return said;
}

/// An X server on a free display number, which DISPLAY names from then on.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& options) : server_("Xvfb -displayfd 1 -noreset " + options) {
    const std::string number = server_.read('\n');
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
  }

 private:
  Process server_;
};

}  // namespace support
