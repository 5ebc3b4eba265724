// The preference store: int, float and string values by key, written through to SQLite at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;

struct PrefEntry {
  std::string key;
  PrefValue value;
  friend bool operator==(const PrefEntry&, const PrefEntry&) = default;
};

/// Keys are case-sensitive byte strings; each key holds one value and its type, and a set of another type
/// replaces it. A getter returns its default when the key is absent or holds another type. Every set and
/// delete is committed before it returns, so a crash or a kill loses nothing already written.
///
/// A store that cannot be written (a read-only file or folder, another user's "-wal" or "-shm", a full
/// disk, a folder where SQLite wants a file) is not an error for the caller: the first failure is logged
/// once as an error, kept in problem(), and from then on the store keeps every value in memory for the
/// rest of the session, starting from what could still be read. Other database errors on use throw
/// std::runtime_error. Main thread only.
class PrefStore {
 public:
  static constexpr std::string_view kFileName = "prefs.sqlite";

  /// Opens or creates `<folder>/prefs.sqlite`. A file that SQLite reports as corrupt or not a database,
  /// one whose table has another shape, and anything there that is not a regular file (a FIFO, a
  /// device, a socket) is kept aside as "prefs.sqlite.broken-<n>" (never deleted), logged as an error,
  /// and a fresh store started. A database that cannot be opened for any other reason stays where it
  /// is and the store runs in memory (see above). Throws std::runtime_error only when the folder cannot
  /// be made.
  static std::unique_ptr<PrefStore> Open(const std::filesystem::path& folder);
  /// A store in memory holding what `<folder>/prefs.sqlite` holds now (read only, never changed):
  /// for a session that must not write the folder, `why` (another session owns it). Logged as an
  /// error and kept in problem(), as a store that cannot be written is.
  static std::unique_ptr<PrefStore> OpenCopy(const std::filesystem::path& folder, std::string_view why);
  /// A private store that lives as long as the object (tests).
  static std::unique_ptr<PrefStore> OpenInMemory();

  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Every entry, sorted by key (byte order).
  std::vector<PrefEntry> All() const;

  /// Runs `writes` (sets and deletes on this store) as one commit: after a crash or a kill either all of
  /// them are on disk or none. An exception from `writes` undoes them all and is rethrown. Should the
  /// store fall back to memory during the batch, the batch is undone and `writes` runs once more against
  /// the memory store, so `writes` must only read and write the store. Nested batches join the outer one.
  void Batch(const std::function<void()>& writes);

  /// False once values are kept in memory only.
  bool writable() const { return problem_.empty(); }
  /// The error line logged when the store fell back to memory; empty while it writes through.
  const std::string& problem() const { return problem_; }

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  PrefStore(sqlite3* db, std::string where, std::string problem);
  void PrepareStatements();
  void FinalizeStatements();
  Statement Prepare(std::string_view sql) const;
  void Set(std::string_view key, const PrefValue& value);
  std::optional<PrefValue> Get(std::string_view key) const;
  /// Binds and steps one write statement. On a failure it falls back to memory and, outside a batch,
  /// writes again there; inside a batch the batch starts over.
  void Write(Statement PrefStore::*which, std::string_view what, const std::function<void(sqlite3_stmt*)>& bind);
  /// Runs a statement of the batch; false (with the reason) when the database refused it.
  bool Exec(const char* sql, std::string& reason);
  /// Copies what the database holds into a fresh memory database and uses that from now on.
  void FallBackToMemory(std::string_view reason);
  [[noreturn]] void Fail(std::string_view what) const;

  sqlite3* db_;
  std::string where_;
  std::string problem_;
  int batchDepth_ = 0;
  Statement set_;
  Statement get_;
  Statement delete_;
  Statement deleteAll_;
  Statement all_;
};

}  // namespace engine
