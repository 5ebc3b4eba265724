// The preference store over SQLite: one row per key, the value's kind stored beside it.
#include "engine/store/pref_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"
#include "engine/store/file_kind.hpp"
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

// Only these say the file itself is unusable. "Cannot open" also means a read-only folder or a folder
// where the write-ahead log should be: the database is then healthy and must stay where it is.
bool IsBrokenCode(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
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

// A fresh memory database holding what `source` holds (nothing when source is null or unreadable).
DbHandle CopyIntoMemory(sqlite3* source) {
  DbHandle memory = OpenDatabase(":memory:");
  if (source != nullptr) {
    if (sqlite3_backup* b = sqlite3_backup_init(memory.get(), "main", source, "main")) {
      sqlite3_backup_step(b, -1);
      sqlite3_backup_finish(b);
    }
    Exec(memory.get(), kSchema, true);
  }
  return memory;
}

std::string UriPath(const std::string& path) {
  std::string out = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += '%';
      out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      out += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

// Whatever can still be read from a database that cannot be written: through SQLite's read-only mode,
// else (the write-ahead log cannot be opened at all) from the main file alone.
DbHandle SalvageIntoMemory(const std::string& file) {
  for (const char* query : {"?mode=ro", "?immutable=1"}) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2((UriPath(file) + query).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    DbHandle source(raw);
    if (rc != SQLITE_OK) continue;
    if (sqlite3_exec(source.get(), "SELECT key, kind, value FROM prefs LIMIT 1", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
      continue;
    return CopyIntoMemory(source.get());
  }
  return CopyIntoMemory(nullptr);
}

// The files SQLite keeps beside the database.
constexpr std::array<std::string_view, 3> kCompanions = {"-wal", "-shm", "-journal"};

// Thrown by a write inside a batch when the database refused it: the batch starts over in memory.
// Not a std::exception, so that the caller's writes cannot swallow it.
struct BatchWriteFailed {
  std::string reason;
};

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
  const std::string where = "preference store " + file.string();
  for (int attempt = 0;; ++attempt) {
    try {
      // Checked before anything opens the file: opening a FIFO would wait for a writer for ever. A folder
      // may hold anything; it stays where it is.
      if (const std::string kind = NonRegularKind(file); !kind.empty())
        throw OpenFailure{SQLITE_NOTADB, "it is " + kind, kind != "a folder"};
      for (std::string_view suffix : kCompanions) {
        const fs::path companion = fs::path(file.string() + std::string(suffix));
        if (const std::string kind = NonRegularKind(companion); !kind.empty())
          throw OpenFailure{SQLITE_CANTOPEN, companion.filename().string() + " is " + kind, false};
      }
      if (!IsEmptyOrSqlite(file)) throw OpenFailure{SQLITE_NOTADB, "not an SQLite database", true};
      DbHandle db = OpenDatabase(file.string());
      return std::unique_ptr<PrefStore>(new PrefStore(db.release(), where, ""));
    } catch (const OpenFailure& failure) {
      const std::string what = where + ": " + failure.message;
      if (failure.broken && attempt == 0 && fs::exists(fs::symlink_status(file, ec))) {
        // The write-ahead log and shared-memory index belong to the old file; a fresh database must not replay them.
        const fs::path aside = KeepAsidePath(file, {kCompanions[0], kCompanions[1], kCompanions[2]});
        LogError(what + "; kept it aside as " + aside.filename().string() + " and started a fresh store");
        continue;
      }
      const std::string problem = what + "; progress is kept for this session only";
      LogError(problem);
      DbHandle memory = SalvageIntoMemory(file.string());
      return std::unique_ptr<PrefStore>(new PrefStore(memory.release(), where, problem));
    }
  }
}

std::unique_ptr<PrefStore> PrefStore::OpenCopy(const fs::path& folder, std::string_view why) {
  const fs::path file = folder / std::string(kFileName);
  const std::string where = "preference store " + file.string();
  const std::string problem = where + ": " + std::string(why) + "; progress is kept for this session only";
  LogError(problem);
  // Nothing of a special file is opened: it is the owning session's to keep aside.
  DbHandle memory = NonRegularKind(file).empty() ? SalvageIntoMemory(file.string()) : CopyIntoMemory(nullptr);
  return std::unique_ptr<PrefStore>(new PrefStore(memory.release(), where, problem));
}

std::unique_ptr<PrefStore> PrefStore::OpenInMemory() {
  try {
    DbHandle db = OpenDatabase(":memory:");
    return std::unique_ptr<PrefStore>(new PrefStore(db.release(), "in-memory preference store", ""));
  } catch (const OpenFailure& failure) {
    throw std::runtime_error("in-memory preference store: " + failure.message);
  }
}

PrefStore::PrefStore(sqlite3* db, std::string where, std::string problem)
    : db_(db), where_(std::move(where)), problem_(std::move(problem)) {
  try {
    PrepareStatements();
  } catch (...) {
    FinalizeStatements();
    sqlite3_close_v2(db_);
    throw;
  }
}

void PrefStore::PrepareStatements() {
  set_ = Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
  get_ = Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
  delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
  deleteAll_ = Prepare("DELETE FROM prefs");
  all_ = Prepare("SELECT key, kind, value FROM prefs ORDER BY key");
}

void PrefStore::FinalizeStatements() {
  set_.reset();
  get_.reset();
  delete_.reset();
  deleteAll_.reset();
  all_.reset();
}

// close_v2 defers the close until the statements, finalised after this body, are gone.
PrefStore::~PrefStore() { sqlite3_close_v2(db_); }

void PrefStore::FallBackToMemory(std::string_view reason) {
  problem_ = where_ + ": " + std::string(reason) + "; progress is kept for this session only";
  LogError(problem_);
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);  // a batch under way; harmless otherwise
  DbHandle memory;
  try {
    memory = CopyIntoMemory(db_);
  } catch (const OpenFailure& failure) {
    throw std::runtime_error(where_ + ": no memory store either: " + failure.message);
  }
  FinalizeStatements();
  sqlite3_close_v2(db_);
  db_ = memory.release();
  PrepareStatements();
}

bool PrefStore::Exec(const char* sql, std::string& reason) {
  char* err = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  if (rc == SQLITE_OK) return true;
  reason = std::string(sql) + ": " + (err != nullptr ? err : sqlite3_errstr(rc));
  sqlite3_free(err);
  return false;
}

void PrefStore::Batch(const std::function<void()>& writes) {
  if (batchDepth_ > 0) {
    writes();
    return;
  }
  for (;;) {
    std::string reason;
    try {
      if (Exec("BEGIN IMMEDIATE", reason)) {
        batchDepth_ = 1;
        writes();
        batchDepth_ = 0;
        if (Exec("COMMIT", reason)) return;
      }
    } catch (const BatchWriteFailed& failed) {
      reason = failed.reason;
    } catch (...) {
      batchDepth_ = 0;
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    batchDepth_ = 0;
    if (!writable()) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw std::runtime_error(where_ + " (in memory): " + reason);
    }
    FallBackToMemory(reason);
  }
}

PrefStore::Statement PrefStore::Prepare(std::string_view sql) const {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
      SQLITE_OK) {
    Fail("prepare");
  }
  return Statement(stmt);
}

void PrefStore::Fail(std::string_view what) const {
  throw std::runtime_error(where_ + " " + std::string(what) + ": " + sqlite3_errmsg(db_));
}

void PrefStore::Write(Statement PrefStore::*which, std::string_view what,
                      const std::function<void(sqlite3_stmt*)>& bind) {
  for (;;) {
    sqlite3_stmt* stmt = (this->*which).get();
    std::string reason;
    {
      StatementUse use(stmt);
      bind(stmt);
      if (sqlite3_step(stmt) == SQLITE_DONE) return;
      reason = std::string(what) + ": " + sqlite3_errmsg(db_);
    }
    if (!writable()) throw std::runtime_error(where_ + " (in memory) " + reason);
    if (batchDepth_ > 0) throw BatchWriteFailed{reason};
    FallBackToMemory(reason);
  }
}

void PrefStore::Set(std::string_view key, const PrefValue& value) {
  Write(&PrefStore::set_, "write of \"" + Excerpt(key) + "\"", [&](sqlite3_stmt* stmt) {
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
  });
}

std::optional<PrefValue> PrefStore::Get(std::string_view key) const {
  sqlite3_stmt* stmt = get_.get();
  StatementUse use(stmt);
  BindKey(stmt, key);
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) Fail("read of \"" + Excerpt(key) + "\"");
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
  Write(&PrefStore::delete_, "delete of \"" + Excerpt(key) + "\"", [&](sqlite3_stmt* stmt) { BindKey(stmt, key); });
}

void PrefStore::DeleteAll() {
  Write(&PrefStore::deleteAll_, "delete of every key", [](sqlite3_stmt*) {});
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
