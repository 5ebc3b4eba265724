// Captures log lines for the duration of a test.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace testsupport {

class LogCapture {
 public:
  LogCapture();
  const std::vector<std::string>& errors() const { return errors_; }
  const std::vector<std::string>& warnings() const { return warnings_; }
  const std::vector<std::string>& logs() const { return logs_; }
  bool HasError(const std::string& fragment) const;
  bool HasWarning(const std::string& fragment) const;

 private:
  std::vector<std::string> errors_, warnings_, logs_;
  engine::LogSinkGuard guard_;
};

/// A fresh folder under the system temp dir, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace testsupport
