// DataFolderLock: one session at a time writes a data folder.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// An advisory lock on the folder itself (flock on the folder, so no lock file is left behind),
/// held from construction to destruction and given back by the system when the process ends,
/// however it ends. Taking it never waits: a second session on the folder learns at once that it
/// is not the owner. Two locks on one folder exclude each other within one process too.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  /// False when another session holds the folder. A folder that cannot be locked at all (a file
  /// system without locks) counts as held: the session then runs as it would without the lock.
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = true;
};

}  // namespace engine
