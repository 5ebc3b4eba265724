// Moving a broken file out of the way under a fresh "<name>.broken-<n>" name.
#include "engine/store/keep_aside.hpp"

#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool PathExists(const fs::path& p) {
  std::error_code ec;
  // symlink_status so that a dangling link still counts as taken.
  const fs::file_status st = fs::symlink_status(p, ec);
  // A missing file can set ec too and simply counts as absent; other errors throw, because taking
  // them for "free" could pick a name already in use.
  if (ec && ec != std::errc::no_such_file_or_directory) {
    throw std::runtime_error("cannot inspect " + p.string() + ": " + ec.message());
  }
  return fs::exists(st);
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  // += extends the file name itself, where /= would add a path separator.
  out += std::string(suffix);
  return out;
}

// On POSIX, rename silently replaces an existing file, so the caller must have found `to` free
// first.
void RenameOrThrow(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) throw std::runtime_error("cannot move " + from.string() + " to " + to.string() + ": " + ec.message());
}

}  // namespace

fs::path KeepAsidePath(const fs::path& file, std::initializer_list<std::string_view> companionSuffixes) {
  if (!PathExists(file)) throw std::runtime_error("cannot keep aside " + file.string() + ": it does not exist");
  for (unsigned n = 1;; ++n) {
    const fs::path target = WithSuffix(file, ".broken-" + std::to_string(n));
    bool taken = PathExists(target);
    // One leftover companion is enough to rule a number out: with only "a.db.broken-1-wal"
    // present, "a.db" moves to "a.db.broken-2".
    for (std::string_view suffix : companionSuffixes) taken = taken || PathExists(WithSuffix(target, suffix));
    if (taken) continue;
    RenameOrThrow(file, target);
    for (std::string_view suffix : companionSuffixes) {
      const fs::path companion = WithSuffix(file, suffix);
      // The suffix stays last, "a.db-wal" becoming "a.db.broken-2-wal", so SQLite still finds the
      // log beside its renamed database.
      if (PathExists(companion)) RenameOrThrow(companion, WithSuffix(target, suffix));
    }
    return target;
  }
}

}  // namespace engine
