// The preference store: int, float and string values by key, written through to SQLite at once.
#pragma once

#include <cstdint>
#include <filesystem>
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
/// delete is committed before it returns, so a crash or a kill loses nothing already written. Database
/// errors on use throw std::runtime_error. Main thread only.
class PrefStore {
 public:
  static constexpr std::string_view kFileName = "prefs.sqlite";

  /// Opens or creates `<folder>/prefs.sqlite`. A file that is not a usable database is kept aside as
  /// "prefs.sqlite.broken-<n>" (never deleted), logged as an error, and a fresh store started. Throws
  /// std::runtime_error if no store can be opened at all (e.g. the folder is not writable) or the
  /// database is busy in another process.
  static std::unique_ptr<PrefStore> Open(const std::filesystem::path& folder);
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

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  explicit PrefStore(sqlite3* db);
  Statement Prepare(std::string_view sql) const;
  void Set(std::string_view key, const PrefValue& value);
  std::optional<PrefValue> Get(std::string_view key) const;
  [[noreturn]] void Fail(std::string_view what) const;

  sqlite3* db_;
  Statement set_;
  Statement get_;
  Statement delete_;
  Statement deleteAll_;
  Statement all_;
};

}  // namespace engine
