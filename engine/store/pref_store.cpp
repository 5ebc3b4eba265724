// The preference store over SQLite: one row per key, the value's kind stored beside it.
#include "engine/store/pref_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/store/keep_aside.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Stored in the kind column; never renumber.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr int kBusyTimeoutMs = 2000;

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

/// Why a database could not be set up; `broken` when the file itself is unusable (as opposed to busy,
/// read-only, out of space), so that keeping it aside and starting afresh is the right answer.
struct OpenFailure {
  int code;
  std::string message;
  bool broken;
};

bool IsBrokenCode(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_CANTOPEN;
}

void Exec(sqlite3* db, const char* sql, bool schemaStep) {
  char* err = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (rc == SQLITE_OK) return;
  std::string message = err != nullptr ? err : sqlite3_errstr(rc);
  sqlite3_free(err);
  // A table of another shape makes the schema step fail with a plain SQLITE_ERROR.
  throw OpenFailure{rc, std::move(message), IsBrokenCode(rc) || (schemaStep && (rc & 0xff) == SQLITE_ERROR)};
}

void CheckIntegrity(sqlite3* db) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> stmt(raw, &sqlite3_finalize);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW) throw OpenFailure{rc, sqlite3_errmsg(db), IsBrokenCode(rc)};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
  std::string verdict = text != nullptr ? text : "";
  if (verdict == "ok") return;
  // One log line: the report can run to many lines.
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');
  constexpr std::size_t kMaxReport = 160;
  if (verdict.size() > kMaxReport) verdict = verdict.substr(0, kMaxReport) + "...";
  throw OpenFailure{SQLITE_CORRUPT, "integrity check: " + verdict, true};
}

void Setup(sqlite3* db) {
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  CheckIntegrity(db);
  // Shape checks come before anything that rewrites the file, so a file kept aside is kept as it was.
  Exec(db, kSchema, true);
  Exec(db, "SELECT key, kind, value FROM prefs LIMIT 0", true);
  // WAL with a full sync per commit: each write is on disk before the set returns.
  Exec(db, "PRAGMA journal_mode=WAL", false);
  Exec(db, "PRAGMA synchronous=FULL", false);
}

// Checked before SQLite sees the file: on a foreign file SQLite may already reset or delete the
// write-ahead log beside it, which should be kept aside untouched instead.
bool IsEmptyOrSqlite(const fs::path& file) {
  static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  std::ifstream in(file, std::ios::binary);
  if (!in) return true;  // missing, or unreadable: SQLite reports that itself
  char header[sizeof kMagic] = {};
  in.read(header, sizeof header);
  return in.gcount() == 0 || (in.gcount() == sizeof header && std::memcmp(header, kMagic, sizeof header) == 0);
}

DbHandle OpenDatabase(const std::string& where) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(where.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DbHandle db(raw);
  if (rc != SQLITE_OK) {
    throw OpenFailure{rc, db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc), IsBrokenCode(rc)};
  }
  Setup(db.get());
  return db;
}

void BindKey(sqlite3_stmt* stmt, std::string_view key) {
  if (key.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw std::runtime_error("preference key too long");
  }
  // A null pointer would bind SQL NULL; an empty key is a valid key.
  const char* data = key.data() != nullptr ? key.data() : "";
  sqlite3_bind_text(stmt, 1, data, static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

std::string ColumnString(sqlite3_stmt* stmt, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
}

// A row that does not decode (edited by hand, written by a future version) reads as absent.
std::optional<PrefValue> DecodeValue(sqlite3_stmt* stmt, int kindCol, int valueCol) {
  const int type = sqlite3_column_type(stmt, valueCol);
  switch (static_cast<Kind>(sqlite3_column_int(stmt, kindCol))) {
    case Kind::Int: {
      if (type != SQLITE_INTEGER) return std::nullopt;
      const sqlite3_int64 v = sqlite3_column_int64(stmt, valueCol);
      if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
      }
      return PrefValue(static_cast<std::int32_t>(v));
    }
    case Kind::Float: {
      // SQLite stores a NaN as NULL.
      if (type == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
      if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
      const double v = sqlite3_column_double(stmt, valueCol);
      if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
      return PrefValue(static_cast<float>(v));
    }
    case Kind::String:
      if (type != SQLITE_TEXT) return std::nullopt;
      return PrefValue(ColumnString(stmt, valueCol));
  }
  return std::nullopt;
}

/// Resets a shared statement however its use ends.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~StatementUse() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* stmt_;
};

}  // namespace

void PrefStore::StatementDeleter::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw std::runtime_error("cannot create preference folder " + folder.string() + ": " + ec.message());
  const fs::path file = folder / std::string(kFileName);
  for (int attempt = 0;; ++attempt) {
    try {
      if (!IsEmptyOrSqlite(file)) throw OpenFailure{SQLITE_NOTADB, "not an SQLite database", true};
      DbHandle db = OpenDatabase(file.string());
      return std::unique_ptr<PrefStore>(new PrefStore(db.release()));
    } catch (const OpenFailure& failure) {
      const std::string what = "preference store " + file.string() + ": " + failure.message;
      if (!failure.broken || attempt > 0 || !fs::exists(file, ec)) throw std::runtime_error(what);
      // The write-ahead log and shared-memory index belong to the old file; a fresh database must not replay them.
      const fs::path aside = KeepAsidePath(file, {"-wal", "-shm", "-journal"});
      LogError(what + "; kept it aside as " + aside.filename().string() + " and started a fresh store");
    }
  }
}

std::unique_ptr<PrefStore> PrefStore::OpenInMemory() {
  try {
    DbHandle db = OpenDatabase(":memory:");
    return std::unique_ptr<PrefStore>(new PrefStore(db.release()));
  } catch (const OpenFailure& failure) {
    throw std::runtime_error("in-memory preference store: " + failure.message);
  }
}

PrefStore::PrefStore(sqlite3* db) : db_(db) {
  try {
    set_ = Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    get_ = Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
    delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM prefs");
    all_ = Prepare("SELECT key, kind, value FROM prefs ORDER BY key");
  } catch (...) {
    sqlite3_close_v2(db_);
    throw;
  }
}

// close_v2 defers the close until the statements, finalised after this body, are gone.
PrefStore::~PrefStore() { sqlite3_close_v2(db_); }

PrefStore::Statement PrefStore::Prepare(std::string_view sql) const {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
      SQLITE_OK) {
    Fail("prepare");
  }
  return Statement(stmt);
}

void PrefStore::Fail(std::string_view what) const {
  throw std::runtime_error("preference store " + std::string(what) + ": " + sqlite3_errmsg(db_));
}

void PrefStore::Set(std::string_view key, const PrefValue& value) {
  sqlite3_stmt* stmt = set_.get();
  StatementUse use(stmt);
  BindKey(stmt, key);
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Int));
    sqlite3_bind_int(stmt, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Float));
    sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::String));
    sqlite3_bind_text64(stmt, 3, s.c_str(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  if (sqlite3_step(stmt) != SQLITE_DONE) Fail("write of \"" + std::string(key) + "\"");
}

std::optional<PrefValue> PrefStore::Get(std::string_view key) const {
  sqlite3_stmt* stmt = get_.get();
  StatementUse use(stmt);
  BindKey(stmt, key);
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) Fail("read of \"" + std::string(key) + "\"");
  return DecodeValue(stmt, 0, 1);
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) { Set(key, PrefValue(value)); }
void PrefStore::SetFloat(std::string_view key, float value) { Set(key, PrefValue(value)); }
void PrefStore::SetString(std::string_view key, std::string_view value) { Set(key, PrefValue(std::string(value))); }

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto v = Get(key);
  const auto* i = v ? std::get_if<std::int32_t>(&*v) : nullptr;
  return i != nullptr ? *i : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto v = Get(key);
  const auto* f = v ? std::get_if<float>(&*v) : nullptr;
  return f != nullptr ? *f : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto v = Get(key);
  auto* s = v ? std::get_if<std::string>(&*v) : nullptr;
  return s != nullptr ? std::move(*s) : std::string(defaultValue);
}

bool PrefStore::HasKey(std::string_view key) const { return Get(key).has_value(); }

void PrefStore::DeleteKey(std::string_view key) {
  sqlite3_stmt* stmt = delete_.get();
  StatementUse use(stmt);
  BindKey(stmt, key);
  if (sqlite3_step(stmt) != SQLITE_DONE) Fail("delete of \"" + std::string(key) + "\"");
}

void PrefStore::DeleteAll() {
  sqlite3_stmt* stmt = deleteAll_.get();
  StatementUse use(stmt);
  if (sqlite3_step(stmt) != SQLITE_DONE) Fail("delete of every key");
}

std::vector<PrefEntry> PrefStore::All() const {
  sqlite3_stmt* stmt = all_.get();
  StatementUse use(stmt);
  std::vector<PrefEntry> entries;
  for (;;) {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) Fail("listing");
    if (auto value = DecodeValue(stmt, 1, 2)) entries.push_back({ColumnString(stmt, 0), std::move(*value)});
  }
  return entries;
}

}  // namespace engine
