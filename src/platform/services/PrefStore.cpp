#include "platform/services/PrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/base/Log.h"
#include "platform/services/Application.h"

namespace fs = std::filesystem;

namespace {

// Marks a database file as a store of ours ("GLMF").
constexpr int kApplicationId = 0x474C4D46;
// The value column has no declared type, so integers stay integers and texts stay texts.
constexpr const char* kCreateTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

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
  bool commitFailing = false;    // the last commit failed (logged once until one succeeds)
  bool saveNoticeShown = false;  // the player was told once that progress cannot be saved
  // Messages for the player, posted at the next commit: the store opens before the engine
  // starts the run (which clears the notices).
  std::vector<std::string> notices;
  // The file could not be opened for writing: the values were read from it (when it could
  // be read at all) and the changes wait for a later try at opening it for writing.
  bool readOnly = false;
  // Another copy of the game holds the folder: this copy never writes.
  bool otherCopy = false;
  bool loadedFromFile = false;       // the values in memory were read from the file
  int commitsSinceTry = 0;           // commits since the last try at opening for writing
  int lockFd = -1;                   // the open lock file, held while this copy owns the store
  std::set<std::string> unreadable;  // keys whose text was reported as not an integer
  Statement upsert, remove, removeAll;
};

// A store that cannot be written is tried again after this many commits (about ten
// seconds at 60 frames a second), and once more when it closes.
constexpr int kRetryCommits = 600;

Store& S() {
  static Store s;
  return s;
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// SQLite's check reports each problem on a line of its own, under a heading: the first
// one and how many followed, so the log gets one line.
std::string FirstProblem(const std::string& report) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= report.size()) {
    size_t nl = report.find('\n', start);
    std::string line = report.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!line.empty() && line.rfind("***", 0) != 0) lines.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  if (lines.empty()) return report;
  if (lines.size() == 1) return lines[0];
  return lines[0] + " (and " + std::to_string(lines.size() - 1) + " more problems)";
}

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
      reason = "damaged: " + FirstProblem(text ? text : "?");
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
  S().notices.push_back("Saved progress was damaged: it was set aside and a new save started");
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
bool Attach(Store& s, sqlite3* db, bool load = true) {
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
  if (load) Load(s);
  return true;
}

void Unlock(Store& s) {
  if (s.lockFd >= 0) close(s.lockFd);  // closing drops the lock
  s.lockFd = -1;
}

enum class Lock { Taken, HeldByOther, Unavailable };

// Takes "<path>.lock" for this copy of the game. Two copies on one folder would each keep
// their own picture of the progress and overwrite each other's, so only one may write.
Lock TakeLock(Store& s, const std::string& dbPath) {
  if (s.lockFd >= 0) return Lock::Taken;
  std::string lockPath = dbPath + ".lock";
  int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);  // a folder we cannot write
  if (fd < 0) return Lock::Unavailable;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return Lock::HeldByOther;
  }
  s.lockFd = fd;
  return Lock::Taken;
}

// Tells the player once per run, on screen, that progress is not being saved.
void NoticeNotSaving(Store& s, const std::string& text) {
  if (s.saveNoticeShown) return;
  s.saveNoticeShown = true;
  s.notices.push_back(text);
}

void PostNotices(Store& s) {
  for (auto& text : s.notices) Application::PostNotice(text);
  s.notices.clear();
}

// SQLite's URI form of a path, for the read-only ways of opening.
std::string FileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      uri += buf;
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

// Reads a store that cannot be opened for writing (a read-only folder or a full disk).
// Values go to s.values; the connection is closed again. Returns false when nothing could
// be read (no file, or not a store of ours).
bool LoadReadOnly(Store& s, const std::string& dbPath, std::string& why) {
  std::error_code ec;
  if (!fs::exists(dbPath, ec) || fs::file_size(dbPath, ec) == 0) {
    why = "no saved progress yet";
    return false;
  }
  // "mode=ro" reads the newest changes (it needs SQLite's side files); "immutable" reads a
  // folder where not even those can be made.
  for (const char* query : {"mode=ro", "immutable=1"}) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(FileUri(dbPath, query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
      why = ErrorText(db);
      sqlite3_close(db);
      continue;
    }
    std::string reason;
    Check check = Inspect(db, reason);
    if (check == Check::Ours) {
      s.db = db;
      Load(s);
      s.db = nullptr;
      sqlite3_close(db);
      return true;
    }
    sqlite3_close(db);
    why = check == Check::Empty ? "no saved progress yet" : reason;
    if (check != Check::Unusable) return false;
  }
  return false;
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
  s.saveNoticeShown = false;
  s.notices.clear();
  s.readOnly = false;
  s.otherCopy = false;
  s.commitsSinceTry = 0;
  s.loadedFromFile = false;
  s.unreadable.clear();
  Unlock(s);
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

// Opens the file for reading and writing, making a fresh store when there is none or the
// file is not a store of ours (that one is moved aside), and attaches it. `load` reads the
// values into memory; `fresh` tells whether the store was new. On false, `why` says why the
// file cannot be written and nothing is attached.
bool OpenWritable(Store& s, const std::string& dbPath, bool load, std::string& why, bool& fresh) {
  std::error_code ec;
  const bool existed = fs::exists(dbPath, ec) && fs::file_size(dbPath, ec) > 0;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite quietly opens a write-protected file for reading only.
  if (rc == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) {
    why = "the file is write-protected";
    sqlite3_close(db);
    return false;
  }
  if (rc != SQLITE_OK) {
    why = ErrorText(db);
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 200);

  Check check = Check::Empty;
  std::string reason;
  if (existed) check = Inspect(db, reason);
  if (check == Check::Unusable) {
    // Locked by another program, a full disk or an I/O error: the file may be fine, so it
    // is left alone.
    why = reason;
    sqlite3_close(db);
    return false;
  }
  if (check == Check::NotOurs) {
    sqlite3_close(db);
    db = nullptr;
    if (!MoveAside(dbPath, reason)) {
      why = "a damaged store that could not be moved aside";
      return false;
    }
    rc = sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      why = ErrorText(db);
      sqlite3_close(db);
      return false;
    }
    sqlite3_busy_timeout(db, 200);
  }
  ChooseJournal(db);
  if (check != Check::Ours && !CreateSchema(db)) {
    why = "cannot create the store: " + ErrorText(db);
    sqlite3_close(db);
    return false;
  }
  if (!Attach(s, db, load)) {
    why = "cannot prepare statements";
    return false;
  }
  fresh = check != Check::Ours;
  return true;
}

// Tries again to open a store that could not be written. Returns true when the changes of
// this run can now be written.
bool TryWritable(Store& s) {
  if (TakeLock(s, s.path) == Lock::HeldByOther) {
    s.otherCopy = true;
    LogError("PrefStore: another copy of the game now uses " + s.path + "; this copy saves nothing");
    return false;
  }
  std::string why;
  bool fresh = false;
  if (!OpenWritable(s, s.path, false, why, fresh)) return false;  // told once already
  s.readOnly = false;
  if (fresh) {
    // A new file: everything this run holds goes into it.
    s.pendingDeleteAll = true;
    for (auto& [key, value] : s.values) s.pending[key] = value;
  } else if (!s.loadedFromFile) {
    // The saved progress could not be read before: the run's changes were made without it
    // and must not replace it.
    LogError("PrefStore: " + s.path + " can be read again; its saved progress replaces the " +
             std::to_string(s.pending.size()) + " changes made without it");
    s.values.clear();
    s.pending.clear();
    s.pendingDeleteAll = false;
    Load(s);
    s.loadedFromFile = true;
    return true;
  }
  Log("PrefStore: " + s.path + " can be written again; saving the progress of this run");
  return true;
}

}  // namespace

namespace {

// A text that is exactly a 32-bit integer in decimal ("5000", "-12"), as another version of
// the game or an editing tool may have stored it.
std::optional<int> CleanInteger(const std::string& text) {
  size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
  if (i == text.size() || text.size() - i > 10) return std::nullopt;
  long long v = 0;
  for (size_t j = i; j < text.size(); ++j) {
    if (text[j] < '0' || text[j] > '9') return std::nullopt;
    v = v * 10 + (text[j] - '0');
  }
  if (text[0] == '-') v = -v;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
  return int(v);
}

std::string Shown(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return "the integer " + std::to_string(*i);
  auto& text = std::get<std::string>(v);
  return "the text \"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
}

// Logs, once per key and run, that a stored value is not of the kind the game reads.
void ReportUnreadable(const std::string& key, const Value& v, const char* wanted, const std::string& instead) {
  if (!S().unreadable.insert(key).second) return;
  LogWarning("PrefStore: key \"" + key + "\" holds " + Shown(v) + ", not " + wanted + "; read as " + instead);
}

// A write over a value that could not be read replaces it: say so.
void ReportReplaced(const std::string& key, const Value& next) {
  auto& values = S().values;
  auto it = values.find(key);
  if (it == values.end() || it->second.index() == next.index()) return;
  if (std::holds_alternative<std::string>(it->second) && std::holds_alternative<int>(next) &&
      CleanInteger(std::get<std::string>(it->second)))
    return;  // it was read as this integer all along
  LogWarning("PrefStore: key \"" + key + "\" held " + Shown(it->second) + "; replaced by " + Shown(next));
}

}  // namespace

int PrefStore::GetInt(const std::string& key, int def) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return def;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  if (auto clean = CleanInteger(std::get<std::string>(it->second))) {
    ReportUnreadable(key, it->second, "an integer", std::to_string(*clean));
    return *clean;
  }
  ReportUnreadable(key, it->second, "an integer", "the default " + std::to_string(def));
  return def;
}

void PrefStore::SetInt(const std::string& key, int value) {
  ReportReplaced(key, Value(value));
  Change(key, Value(value));
}

std::string PrefStore::GetString(const std::string& key, const std::string& def) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return def;
  if (auto* text = std::get_if<std::string>(&it->second)) return *text;
  ReportUnreadable(key, it->second, "a text", "the default \"" + def + "\"");
  return def;
}

void PrefStore::SetString(const std::string& key, const std::string& value) {
  ReportReplaced(key, Value(value));
  Change(key, Value(value));
}

bool PrefStore::HoldsText(const std::string& key) {
  auto& v = S().values;
  auto it = v.find(key);
  return it != v.end() && std::holds_alternative<std::string>(it->second);
}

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
  s.path = dbPath;
  std::error_code ec;
  fs::path parent = fs::path(dbPath).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  if (TakeLock(s, dbPath) == Lock::HeldByOther) {
    s.readOnly = s.otherCopy = true;
    std::string why;
    s.loadedFromFile = LoadReadOnly(s, dbPath, why);
    LogError("PrefStore: another copy of the game is using " + dbPath + "; this copy " +
             (s.loadedFromFile ? "plays on the saved progress" : "starts without saved progress (" + why + ")") +
             " and saves nothing");
    NoticeNotSaving(s, "Another copy of the game is using this save: progress made here will not be saved");
    return false;
  }
  std::string why;
  bool fresh = false;
  if (OpenWritable(s, dbPath, true, why, fresh)) {
    s.loadedFromFile = !fresh;
    return true;
  }
  s.readOnly = true;
  std::string readWhy;
  s.loadedFromFile = LoadReadOnly(s, dbPath, readWhy);
  LogError("PrefStore: cannot write " + dbPath + " (" + why + "); " +
           (s.loadedFromFile ? "playing on the saved progress read from it"
                             : "starting without saved progress (" + readWhy + ")") +
           "; trying to save again every few seconds");
  NoticeNotSaving(s, "Progress cannot be saved right now (is the storage full or read-only?); the game keeps trying");
  return false;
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

void PrefStore::Commit() { Save(false); }

void PrefStore::Save(bool closing) {
  auto& s = S();
  PostNotices(s);
  if (s.pending.empty() && !s.pendingDeleteAll) return;
  if (s.readOnly) {
    if (s.otherCopy) return;  // kept in memory for this run only
    if (!closing && ++s.commitsSinceTry < kRetryCommits) return;
    s.commitsSinceTry = 0;
    if (!TryWritable(s)) return;
  }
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
    NoticeNotSaving(s, "Progress cannot be saved right now (is the storage full?); the game keeps trying");
    PostNotices(s);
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
  if (s.open) Save(true);
  Reset(s);
}

bool PrefStore::isOpen() { return S().open; }

bool PrefStore::readOnly() { return S().readOnly; }

int PrefStore::pendingChanges() { return int(S().pending.size()) + (S().pendingDeleteAll ? 1 : 0); }
