// The persistent data folder: name checks, atomic replacement, keeping broken files aside.
#include "engine/store/data_folder.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/core/log.hpp"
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

struct DataFolder::MemoryFiles {
  std::map<std::string, std::optional<std::string>, std::less<>> files;
};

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
  if (memory_) {
    if (const auto it = memory_->files.find(name); it != memory_->files.end()) return it->second.has_value();
  }
  std::error_code ec;
  const bool exists = fs::exists(p, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    throw std::runtime_error("cannot inspect " + p.string() + ": " + ec.message());
  }
  return exists;
}

namespace {

const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

bool DataFolder::KeepAsideIfSpecial(std::string_view name) const {
  const fs::path p = PathOf(name);
  struct stat st {};
  // stat follows a link: a link to a device is as bad as the device. A folder may hold anything: it is
  // left where it is, and the operation fails on it.
  if (::stat(p.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) return false;
  const std::string kept = KeepAside(name);
  LogError(p.string() + " is " + KindOf(st.st_mode) + ", not a file of the game; kept it aside as " + kept);
  return true;
}

int DataFolder::OpenRegular(std::string_view name, int flags) const {
  const fs::path p = PathOf(name);
  for (int attempt = 0; attempt < 2; ++attempt) {
    // O_NONBLOCK: opening a FIFO would otherwise wait for its other end.
    const int fd = ::open(p.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == ENOENT && (flags & O_CREAT) == 0) return -1;
      // A FIFO without a reader refuses a writer (ENXIO); a folder refuses one too (EISDIR).
      if ((errno == ENXIO || errno == EISDIR) && KeepAsideIfSpecial(name)) continue;
      ThrowIo("cannot open", p, errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      const int err = errno;
      ::close(fd);
      ThrowIo("cannot inspect", p, err);
    }
    if (S_ISREG(st.st_mode)) {
      // Back to blocking reads and writes on the regular file.
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      return fd;
    }
    ::close(fd);
    if (S_ISDIR(st.st_mode)) ThrowIo("cannot use", p, EISDIR);
    KeepAsideIfSpecial(name);
  }
  if ((flags & O_CREAT) == 0) return -1;
  ThrowIo("cannot open", p, EEXIST);
}

std::optional<std::string> DataFolder::Read(std::string_view name, std::size_t maxSize) const {
  const fs::path p = PathOf(name);
  if (memory_) {
    if (const auto it = memory_->files.find(name); it != memory_->files.end()) return it->second;
  }
  Fd fd(OpenRegular(name, O_RDONLY));
  if (fd.get() < 0) return std::nullopt;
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
    if (content.size() > maxSize) {
      fd.Close();
      const std::string kept = KeepAside(name);
      LogError(p.string() + " is larger than " + std::to_string(maxSize) +
               " bytes, not a file of the game; kept it aside as " + kept);
      return std::nullopt;
    }
  }
  return content;
}

void DataFolder::WriteAtomic(std::string_view name, std::string_view content) const {
  const fs::path target = PathOf(name);
  if (memory_) {
    memory_->files.insert_or_assign(std::string(name), std::string(content));
    return;
  }
  KeepAsideIfSpecial(name);
  // One process owns the folder (the session's DataFolderLock), so a fixed temporary name is enough; a leftover from a
  // crash is removed first, and the new one must not exist, so that no FIFO or link there is ever opened.
  const fs::path temp = folder_ / fs::path("." + std::string(name) + ".tmp");
  std::error_code ec;
  fs::remove(temp, ec);
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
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

void DataFolder::Append(std::string_view name, std::string_view content) const {
  const fs::path p = PathOf(name);
  Fd fd(OpenRegular(name, O_WRONLY | O_APPEND | O_CREAT));
  WriteAll(fd.get(), content, p);
  if (fd.Close() != 0) ThrowIo("cannot close", p, errno);
}

bool DataFolder::Delete(std::string_view name) const {
  const fs::path p = PathOf(name);
  if (memory_) {
    const bool existed = Exists(name);
    memory_->files.insert_or_assign(std::string(name), std::nullopt);
    return existed;
  }
  std::error_code ec;
  const bool removed = fs::remove(p, ec);
  if (ec) throw std::runtime_error("cannot delete " + p.string() + ": " + ec.message());
  return removed;
}

std::string DataFolder::KeepAside(std::string_view name) const {
  if (memory_) {
    throw std::runtime_error("cannot keep " + PathOf(name).string() +
                             " aside: another session uses the folder; it stays as it is");
  }
  return KeepAsidePath(PathOf(name)).filename().string();
}

void DataFolder::KeepChangesInMemory() {
  if (!memory_) memory_ = std::make_shared<MemoryFiles>();
}

}  // namespace engine
