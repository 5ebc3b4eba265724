// Test helpers for the store: a temporary folder with a file writer, whole-file reads, environment overrides.
#pragma once

#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "tests/support/log_capture.hpp"

namespace engine::store_test {

class ScratchFolder {
 public:
  const std::filesystem::path& Path() const { return path_; }

  /// Writes `content` to a file below the folder, creating parent folders.
  std::filesystem::path Write(const std::filesystem::path& relative, std::string_view content) const {
    const std::filesystem::path p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    return p;
  }

 private:
  testsupport::TempDir dir_;
  std::filesystem::path path_{dir_.path()};
};

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Sets (or, given nullptr, clears) an environment variable for the lifetime of the guard.
class EnvGuard {
 public:
  EnvGuard(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      hadOld_ = true;
      old_ = old;
    }
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvGuard() {
    if (hadOld_) {
      setenv(name_.c_str(), old_.c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

 private:
  std::string name_;
  std::string old_;
  bool hadOld_ = false;
};

/// The user id of "nobody", for files that should belong to another user.
inline constexpr uid_t kOtherUser = 65534;

/// Runs `body` in a forked child and returns its exit status (0: every check held; -1: it did not exit).
/// With `asOtherUser` the child first becomes "nobody" when the tests run as root, for whom no permission
/// bit would stop a write. The child never returns into the test framework.
inline int RunInChild(bool asOtherUser, const std::function<int()>& body) {
  std::cout.flush();
  std::cerr.flush();
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (asOtherUser && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0)) {
      _exit(100);
    }
    const int code = body();
    std::cerr.flush();
    _exit(code);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace engine::store_test
