#include "platform/services/PrefStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <variant>

#include "platform/base/Log.h"

namespace fs = std::filesystem;

namespace {

// Marks a database file as a store of ours ("GLMF").
constexpr int kApplicationId = 0x474C4D46;
// The value column has no declared type, so integers stay integers and texts stay texts.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

using Value = std::variant<int, std::string>;

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement() = default;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement& operator=(Statement&& o) noexcept {
    std::swap(stmt, o.stmt);
    return *this;
  }
  ~Statement() { sqlite3_finalize(stmt); }
  explicit operator bool() const { return stmt != nullptr; }
};

struct Store {
  bool open = false;
  sqlite3* db = nullptr;  // null: the store lives in memory only
  std::string path;
  std::unordered_map<std::string, Value> values;
  // Changes since the last commit; an empty optional deletes the key.
  std::map<std::string, std::optional<Value>> pending;
  bool pendingDeleteAll = false;
  bool commitFailing = false;  // the last commit failed (logged once until one succeeds)
  Statement upsert, remove, removeAll;
};

Store& S() {
  static Store s;
  return s;
}

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Result of looking at an existing file.
enum class Check { Ours, Empty, NotOurs, Unusable };

// Decides whether an opened file is a healthy store of ours. `reason` explains the rest.
Check Inspect(sqlite3* db, std::string& reason) {
  // quick_check reads every page; garbage bytes fail here with "file is not a database".
  {
    Statement st(db, "PRAGMA quick_check");
    if (!st) {
      int code = sqlite3_errcode(db);
      reason = ErrorText(db);
      return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Check::NotOurs : Check::Unusable;
    }
    int rc = sqlite3_step(st.stmt);
    if (rc != SQLITE_ROW) {
      reason = ErrorText(db);
      return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT ? Check::NotOurs : Check::Unusable;
    }
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0));
    if (!text || std::string(text) != "ok") {
      reason = std::string("damaged: ") + (text ? text : "?");
      return Check::NotOurs;
    }
  }
  int appId = 0, tables = 0;
  {
    Statement st(db, "PRAGMA application_id");
    if (st && sqlite3_step(st.stmt) == SQLITE_ROW) appId = sqlite3_column_int(st.stmt, 0);
  }
  {
    Statement st(db, "SELECT count(*) FROM sqlite_master");
    if (!st || sqlite3_step(st.stmt) != SQLITE_ROW) {
      reason = ErrorText(db);
      return Check::Unusable;
    }
    tables = sqlite3_column_int(st.stmt, 0);
  }
  if (tables == 0 && appId == 0) return Check::Empty;
  if (appId != kApplicationId) {
    reason = "a database of another program";
    return Check::NotOurs;
  }
  std::map<std::string, std::string> columns;
  Statement st(db, "SELECT name, type FROM pragma_table_info('prefs')");
  while (st && sqlite3_step(st.stmt) == SQLITE_ROW) {
    auto name = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0));
    auto type = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 1));
    columns[name ? name : ""] = type ? type : "";
  }
  if (columns != std::map<std::string, std::string>{{"key", "TEXT"}, {"value", ""}}) {
    reason = columns.empty() ? "no prefs table" : "prefs table of another layout";
    return Check::NotOurs;
  }
  return Check::Ours;
}

bool CreateSchema(sqlite3* db) {
  std::string sql = "PRAGMA application_id = " + std::to_string(kApplicationId);
  return Exec(db, sql.c_str()) && Exec(db, kCreateTable);
}

// WAL with synchronous=NORMAL survives a killed process with every committed transaction
// (only a power cut may drop the last ones) and needs no sync per frame. Where WAL is not
// available, the rollback journal with synchronous=FULL gives the same guarantee.
void ChooseJournal(sqlite3* db) {
  std::string mode;
  {
    Statement st(db, "PRAGMA journal_mode = WAL");
    if (st && sqlite3_step(st.stmt) == SQLITE_ROW) {
      auto text = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0));
      mode = text ? text : "";
    }
  }
  Exec(db, mode == "wal" ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Renames the store file (and SQLite's side files, so an old journal is never replayed
// into the fresh store) to "<path>.broken-<timestamp>". Returns false when that failed.
bool MoveAside(const std::string& path, const std::string& reason) {
  std::string target = path + ".broken-" + Timestamp();
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec); ++n) target = path + ".broken-" + Timestamp() + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) {
    LogError("PrefStore: " + path + " is not a usable store (" + reason + ") and could not be moved aside (" +
             ec.message() + "); saved progress stays in memory for this run");
    return false;
  }
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    std::error_code sideEc;
    if (fs::exists(path + side, sideEc)) fs::rename(path + side, target + side, sideEc);
  }
  LogWarning("PrefStore: " + path + " is not a usable store (" + reason + "); moved it to " + target +
             " and started a fresh store");
  return true;
}

void Load(Store& s) {
  Statement st(s.db, "SELECT key, value FROM prefs");
  while (st && sqlite3_step(st.stmt) == SQLITE_ROW) {
    auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0));
    std::string key(keyText ? keyText : "", sqlite3_column_bytes(st.stmt, 0));
    switch (sqlite3_column_type(st.stmt, 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(st.stmt, 1);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
          LogWarning("PrefStore: key \"" + key + "\" holds " + std::to_string(v) +
                     ", expected a 32-bit integer; treated as missing");
          break;
        }
        s.values[key] = int(v);
        break;
      }
      case SQLITE_TEXT: {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 1));
        s.values[key] = std::string(text ? text : "", sqlite3_column_bytes(st.stmt, 1));
        break;
      }
      default:
        LogWarning("PrefStore: key \"" + key + "\" holds neither an integer nor a text; treated as missing");
    }
  }
}

// Prepares the statements of a connection whose schema is in place, and loads it.
bool Attach(Store& s, sqlite3* db) {
  s.db = db;
  s.upsert = Statement(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
  s.remove = Statement(db, "DELETE FROM prefs WHERE key = ?1");
  s.removeAll = Statement(db, "DELETE FROM prefs");
  if (!s.upsert || !s.remove || !s.removeAll) {
    LogError("PrefStore: cannot prepare statements: " + ErrorText(db));
    s.upsert = Statement();
    s.remove = Statement();
    s.removeAll = Statement();
    s.db = nullptr;
    sqlite3_close(db);
    return false;
  }
  Load(s);
  return true;
}

void Reset(Store& s) {
  s.upsert = Statement();
  s.remove = Statement();
  s.removeAll = Statement();
  if (s.db) sqlite3_close(s.db);
  s.db = nullptr;
  s.path.clear();
  s.values.clear();
  s.pending.clear();
  s.pendingDeleteAll = false;
  s.commitFailing = false;
  s.open = false;
}

void Change(const std::string& key, std::optional<Value> value) {
  auto& s = S();
  auto it = s.values.find(key);
  if (value) {
    if (it != s.values.end() && it->second == *value) return;  // already stored or pending
    s.values[key] = *value;
  } else {
    if (it == s.values.end()) return;
    s.values.erase(it);
  }
  s.pending[key] = std::move(value);
}

bool Step(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

bool WritePending(Store& s) {
  if (s.pendingDeleteAll && !Step(s.removeAll.stmt)) return false;
  for (auto& [key, value] : s.pending) {
    if (!value) {
      sqlite3_bind_text(s.remove.stmt, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
      if (!Step(s.remove.stmt)) return false;
      continue;
    }
    sqlite3_bind_text(s.upsert.stmt, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (auto* i = std::get_if<int>(&*value)) {
      sqlite3_bind_int(s.upsert.stmt, 2, *i);
    } else {
      auto& text = std::get<std::string>(*value);
      sqlite3_bind_text(s.upsert.stmt, 2, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
    if (!Step(s.upsert.stmt)) return false;
  }
  return true;
}

}  // namespace

int PrefStore::GetInt(const std::string& key, int def) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return def;
  auto* i = std::get_if<int>(&it->second);
  return i ? *i : def;
}

void PrefStore::SetInt(const std::string& key, int value) { Change(key, Value(value)); }

std::string PrefStore::GetString(const std::string& key, const std::string& def) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return def;
  auto* text = std::get_if<std::string>(&it->second);
  return text ? *text : def;
}

void PrefStore::SetString(const std::string& key, const std::string& value) { Change(key, Value(value)); }

bool PrefStore::HasKey(const std::string& key) { return S().values.count(key) > 0; }

void PrefStore::DeleteKey(const std::string& key) { Change(key, std::nullopt); }

void PrefStore::DeleteAll() {
  auto& s = S();
  s.values.clear();
  s.pending.clear();
  s.pendingDeleteAll = true;
}

bool PrefStore::Open(const std::string& dbPath) {
  Close();
  auto& s = S();
  s.open = true;
  std::error_code ec;
  fs::path parent = fs::path(dbPath).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  const bool existed = fs::exists(dbPath, ec) && fs::file_size(dbPath, ec) > 0;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    LogError("PrefStore: cannot open " + dbPath + ": " + ErrorText(db) +
             "; saved progress stays in memory for this run");
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 200);

  Check check = Check::Empty;
  std::string reason;
  if (existed) check = Inspect(db, reason);
  if (check == Check::Unusable) {
    // Locked by another program or an I/O error: the file may be fine, so leave it alone.
    LogError("PrefStore: cannot read " + dbPath + ": " + reason + "; saved progress stays in memory for this run");
    sqlite3_close(db);
    return false;
  }
  if (check == Check::NotOurs) {
    sqlite3_close(db);
    db = nullptr;
    if (!MoveAside(dbPath, reason)) return false;
    rc = sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      LogError("PrefStore: cannot create " + dbPath + ": " + ErrorText(db) +
               "; saved progress stays in memory for this run");
      sqlite3_close(db);
      return false;
    }
    sqlite3_busy_timeout(db, 200);
  }
  ChooseJournal(db);
  if (check != Check::Ours && !CreateSchema(db)) {
    LogError("PrefStore: cannot create the store in " + dbPath + ": " + ErrorText(db) +
             "; saved progress stays in memory for this run");
    sqlite3_close(db);
    return false;
  }
  if (!Attach(s, db)) return false;
  s.path = dbPath;
  return true;
}

void PrefStore::OpenInMemory() {
  Close();
  auto& s = S();
  s.open = true;
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK || !CreateSchema(db)) {
    LogError("PrefStore: cannot create a store in memory: " + ErrorText(db));
    sqlite3_close(db);
    return;
  }
  Attach(s, db);
}

void PrefStore::Commit() {
  auto& s = S();
  if (s.pending.empty() && !s.pendingDeleteAll) return;
  if (!s.db) {  // memory only: nothing to write to
    s.pending.clear();
    s.pendingDeleteAll = false;
    return;
  }
  bool written = Exec(s.db, "BEGIN IMMEDIATE") && WritePending(s) && Exec(s.db, "COMMIT");
  if (!written) {
    std::string why = ErrorText(s.db);
    Exec(s.db, "ROLLBACK");
    if (!s.commitFailing)
      LogError("PrefStore: cannot save " + std::to_string(s.pending.size()) + " changes to " + s.path + ": " + why +
               "; trying again at the next commit");
    s.commitFailing = true;
    return;
  }
  if (s.commitFailing) Log("PrefStore: saving works again");
  s.commitFailing = false;
  s.pending.clear();
  s.pendingDeleteAll = false;
}

void PrefStore::Close() {
  auto& s = S();
  if (s.open) Commit();
  Reset(s);
}

bool PrefStore::isOpen() { return S().open; }

int PrefStore::pendingChanges() { return int(S().pending.size()) + (S().pendingDeleteAll ? 1 : 0); }
