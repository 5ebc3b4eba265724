/*
 * Sorts log lines by level into three searchable lists, and ties a temporary folder's life to an
 * object.
 */
#include "tests/support/log_capture.hpp"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace testsupport {

// The callback writes through this, so guard_ is declared after the lists: they are built before
// it and destroyed after it.
LogCapture::LogCapture()
    : guard_([this](engine::LogLevel level, std::string_view line) {
        switch (level) {
          case engine::LogLevel::Log:
            logs_.emplace_back(line);
            break;
          case engine::LogLevel::Warning:
            warnings_.emplace_back(line);
            break;
          case engine::LogLevel::Error:
            errors_.emplace_back(line);
            break;
        }
      }) {}

namespace {
// Matches case-sensitively anywhere within a single line.
bool Contains(const std::vector<std::string>& lines, const std::string& fragment) {
  for (const auto& l : lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}
}  // namespace

bool LogCapture::HasError(const std::string& fragment) const { return Contains(errors_, fragment); }
bool LogCapture::HasWarning(const std::string& fragment) const { return Contains(warnings_, fragment); }

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "gridlight-test-XXXXXX").string();
  // mkdtemp overwrites the X's in tmpl's own buffer, so the real name is there only after this
  // call.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  // With ec a failed removal is ignored; an exception leaving a destructor would end the test run.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
