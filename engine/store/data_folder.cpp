// The persistent data folder: name checks, atomic replacement, keeping broken files aside.
#include "engine/store/data_folder.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/store/keep_aside.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowIo(std::string_view what, const fs::path& p, int err) {
  throw std::runtime_error(std::string(what) + " " + p.string() + ": " + std::strerror(err));
}

void CheckName(std::string_view name) {
  const bool bad = name.empty() || name == "." || name == ".." ||
                   name.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos;
  if (bad) throw InvalidDataFileName(name);
}

fs::path StripTrailingSeparators(fs::path p) {
  std::string s = p.string();
  while (s.size() > 1 && (s.back() == '/' || s.back() == fs::path::preferred_separator)) s.pop_back();
  return fs::path(s);
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  /// Closes now so that a failing close (deferred write errors) is seen.
  int Close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

void WriteAll(int fd, std::string_view content, const fs::path& p) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowIo("cannot write", p, errno);
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Makes the rename itself survive a power loss. Some file systems refuse fsync on a directory; the new
// content is in place either way, so that is not an error.
void SyncFolder(const fs::path& folder) {
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

InvalidDataFileName::InvalidDataFileName(std::string_view name)
    : std::runtime_error("invalid data file name \"" + std::string(name) + "\""), name_(name) {}

DataFolder::DataFolder(fs::path folder) : folder_(StripTrailingSeparators(std::move(folder))) {
  if (folder_.empty()) throw std::runtime_error("data folder path is empty");
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) throw std::runtime_error("cannot create data folder " + folder_.string() + ": " + ec.message());
  if (!fs::is_directory(folder_, ec)) throw std::runtime_error("data folder " + folder_.string() + " is not a folder");
}

DataFolder DataFolder::FromEnvironment() {
  if (const char* env = std::getenv("GRIDLIGHT_DATA_DIR"); env != nullptr && *env != '\0') {
    return DataFolder(fs::path(env));
  }
  char* pref = SDL_GetPrefPath("gridlight", "gridlight");
  if (pref == nullptr) throw std::runtime_error(std::string("no per-user data folder: ") + SDL_GetError());
  fs::path folder(pref);
  SDL_free(pref);
  return DataFolder(std::move(folder));
}

fs::path DataFolder::PathOf(std::string_view name) const {
  CheckName(name);
  return folder_ / fs::path(name);
}

bool DataFolder::Exists(std::string_view name) const {
  const fs::path p = PathOf(name);
  std::error_code ec;
  const bool exists = fs::exists(p, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    throw std::runtime_error("cannot inspect " + p.string() + ": " + ec.message());
  }
  return exists;
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
  const fs::path p = PathOf(name);
  Fd fd(::open(p.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowIo("cannot open", p, errno);
  }
  std::string content;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowIo("cannot read", p, errno);
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  return content;
}

void DataFolder::WriteAtomic(std::string_view name, std::string_view content) const {
  const fs::path target = PathOf(name);
  // One process owns the folder, so a fixed temporary name is enough; a leftover from a crash is reused.
  const fs::path temp = folder_ / fs::path("." + std::string(name) + ".tmp");
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) ThrowIo("cannot create", temp, errno);
  try {
    WriteAll(fd.get(), content, temp);
    if (::fsync(fd.get()) != 0) ThrowIo("cannot flush", temp, errno);
    if (fd.Close() != 0) ThrowIo("cannot close", temp, errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) ThrowIo("cannot replace", target, errno);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  SyncFolder(folder_);
}

bool DataFolder::Delete(std::string_view name) const {
  const fs::path p = PathOf(name);
  std::error_code ec;
  const bool removed = fs::remove(p, ec);
  if (ec) throw std::runtime_error("cannot delete " + p.string() + ": " + ec.message());
  return removed;
}

std::string DataFolder::KeepAside(std::string_view name) const {
  return KeepAsidePath(PathOf(name)).filename().string();
}

}  // namespace engine
