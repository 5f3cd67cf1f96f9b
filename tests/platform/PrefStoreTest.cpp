/*
 * Checks that a key-value store of integers and strings keeps its values through reopening, a
 * kill, damaged files, a full disk and a second process. The store is reached through static
 * calls, so the tests share one instance, and the fixture closes it and resets the application's
 * notices after each. Most tests follow one path: open a file in a temporary folder, change
 * values, commit or close, then reopen and see what was really saved. Files are prepared or edited
 * with plain SQLite only while the store is closed. Log lines are collected so that tests can
 * count what was reported.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/services/Application.h"
#include "platform/services/PrefStore.h"

namespace fs = std::filesystem;

namespace {

// Runs SQL on a database file the way other software would.
void Sql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

class PrefStoreTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the X's inside the string itself, so dir must be taken from tmpl after the
  // call. The sink captures this and appends to logLines, which ties it to the fixture's lifetime.
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "gf-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    path = (dir / "prefs.db").string();
    sink = gf::log::AddSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    gf::log::SetStderr(false);
  }
  // The store is closed first, so that its last commit still finds the folder. The sink has to go
  // before the fixture does, since it writes into logLines.
  void TearDown() override {
    PrefStore::Close();
    Application::Reset();  // the notices a test made
    gf::log::RemoveSink(sink);
    gf::log::SetStderr(true);
    fs::remove_all(dir);
  }
  // Finds the files the store has moved aside, by the ".broken-" in their names. An empty result
  // means that the store accepted its file.
  std::vector<std::string> BrokenFiles() const {
    std::vector<std::string> found;
    for (auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().find(".broken-") != std::string::npos)
        found.push_back(entry.path().string());
    return found;
  }

  fs::path dir;
  std::string path;
  int sink = 0;
  std::vector<std::string> logLines;
};

// A getter returns its default both for a missing key and for a value of the other type: "coins"
// holds 250, so GetString gives "def". An empty string counts as stored, so "empty" gives "" and
// not the default.
TEST_F(PrefStoreTest, TypesDefaultsAndDeletion) {
  PrefStore::OpenInMemory();
  PrefStore::SetInt("coins", 250);
  PrefStore::SetString("gununlocked0", "true");
  PrefStore::SetInt("negative", -7);
  PrefStore::SetString("empty", "");
  PrefStore::SetString("retyped", "text first");
  PrefStore::SetInt("retyped", 3);  // an integer replaces the text

  struct Case {
    const char* key;
    bool has;
    int asInt;             // GetInt(key, 42)
    const char* asString;  // GetString(key, "def")
  } cases[] = {
      {"coins", true, 250, "def"}, {"gununlocked0", true, 42, "true"}, {"negative", true, -7, "def"},
      {"empty", true, 42, ""},     {"retyped", true, 3, "def"},        {"missing", false, 42, "def"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(PrefStore::HasKey(c.key), c.has);
    EXPECT_EQ(PrefStore::GetInt(c.key, 42), c.asInt);
    EXPECT_EQ(PrefStore::GetString(c.key, "def"), c.asString);
  }
  EXPECT_EQ(PrefStore::GetInt("missing"), 0);
  EXPECT_EQ(PrefStore::GetString("missing"), "");

  PrefStore::DeleteKey("coins");
  EXPECT_FALSE(PrefStore::HasKey("coins"));
  EXPECT_EQ(PrefStore::GetInt("coins", 5), 5);
  PrefStore::DeleteAll();
  EXPECT_FALSE(PrefStore::HasKey("gununlocked0"));
  PrefStore::SetInt("afterReset", 1);
  EXPECT_EQ(PrefStore::GetInt("afterReset"), 1);
}

TEST_F(PrefStoreTest, ChangesLastAcrossReopenIncludingDeletes) {
  ASSERT_TRUE(PrefStore::Open(path));
  PrefStore::SetInt("unlockedLevels", 4);
  PrefStore::SetString("LastRewardTime", "2024-05-01T10:00:00.0000000Z");
  // The value is given an explicit length of 3, because a std::string made from the literal alone
  // would end at the NUL and hold just "a".
  PrefStore::SetString("with\0nul", std::string("a\0b", 3));
  PrefStore::SetInt("gone", 1);
  PrefStore::Commit();
  PrefStore::DeleteKey("gone");
  PrefStore::SetInt("unlockedLevels", 5);
  // Commit has brought the count back to zero, so only the deletion and the new level count here.
  EXPECT_EQ(PrefStore::pendingChanges(), 2);
  PrefStore::Close();  // commits

  ASSERT_TRUE(PrefStore::Open(path));
  EXPECT_EQ(PrefStore::GetInt("unlockedLevels"), 5);
  EXPECT_EQ(PrefStore::GetString("LastRewardTime"), "2024-05-01T10:00:00.0000000Z");
  EXPECT_EQ(PrefStore::GetString("with\0nul"), std::string("a\0b", 3));
  EXPECT_FALSE(PrefStore::HasKey("gone"));

  // The clearing and the new value wait in the same batch. They must reach the file in this order,
  // or the clearing would take SessionCount with it.
  PrefStore::DeleteAll();
  PrefStore::SetInt("SessionCount", 1);
  PrefStore::Close();
  ASSERT_TRUE(PrefStore::Open(path));
  EXPECT_FALSE(PrefStore::HasKey("unlockedLevels"));
  EXPECT_EQ(PrefStore::GetInt("SessionCount"), 1);
  EXPECT_TRUE(BrokenFiles().empty());
}

TEST_F(PrefStoreTest, KilledProcessKeepsCommittedWritesOnly) {
  ASSERT_TRUE(PrefStore::Open(path));
  PrefStore::SetInt("before", 1);
  PrefStore::Close();

  // The store is closed before the fork, so the child opens its own database connection instead of
  // inheriting one. SIGKILL cannot be caught, so neither Close nor any exit handler can save the
  // late changes. The child leaves through _exit on failure, which keeps it from running the
  // parent's test cleanup; code 3 means that Open failed.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!PrefStore::Open(path)) _exit(3);
    PrefStore::SetInt("totalmoney", 500);
    PrefStore::SetString("IsRated", "true");
    PrefStore::DeleteKey("before");
    PrefStore::Commit();
    PrefStore::SetInt("totalmoney", 999);  // never committed
    PrefStore::SetInt("uncommitted", 1);
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with status " << status;

  ASSERT_TRUE(PrefStore::Open(path));
  EXPECT_EQ(PrefStore::GetInt("totalmoney"), 500);
  EXPECT_EQ(PrefStore::GetString("IsRated"), "true");
  EXPECT_FALSE(PrefStore::HasKey("before"));
  EXPECT_FALSE(PrefStore::HasKey("uncommitted"));
  EXPECT_TRUE(BrokenFiles().empty()) << "the store was taken for broken after the kill";
}

TEST_F(PrefStoreTest, UnusableFilesAreMovedAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
  } cases[] = {
      {"garbage bytes",
       [](const std::string& p) {
         // The first bytes come out as 13, 252 and so on, which is not the header of an SQLite
         // file. The formula gives the same garbage on every run.
         std::ofstream out(p, std::ios::binary);
         for (int i = 0; i < 4096; ++i) out.put(char((i * 7919 + 13) & 0xff));
       }},
      {"another program's database", [](const std::string& p) { Sql(p, "CREATE TABLE scores (name TEXT)"); }},
      {"damaged pages of a store of ours",
       [](const std::string& p) {
         // The 3000 rows of over 50 characters each make the table span many pages, so the damage
         // below lands inside a larger file.
         Sql(p,
             "PRAGMA application_id = 1196182854; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
             "WITHOUT ROWID; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
             "INSERT INTO prefs SELECT 'key' || i, printf('%.50c', 'x') FROM n");
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         // With 4096-byte pages this writes bytes 20580 to 23579, all within the sixth page. The
         // first page with the file header stays intact, so the file still looks like a database
         // when it is opened.
         f.seekp(4096 * 5 + 100);
         f << std::string(3000, '\xff');
       }},
      {"prefs table of another layout",
       [](const std::string& p) {
         Sql(p, "PRAGMA application_id = 1196182854; CREATE TABLE prefs (key TEXT, kind INTEGER, value TEXT)");
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Leftovers of the previous case are removed, since exactly one moved file is expected per
    // case. That count also proves that the second Open below accepts the fresh store.
    for (auto& f : BrokenFiles()) fs::remove(f);
    fs::remove(path);
    c.make(path);
    logLines.clear();

    ASSERT_TRUE(PrefStore::Open(path));
    EXPECT_FALSE(PrefStore::HasKey("x"));
    PrefStore::SetInt("fresh", 7);
    PrefStore::Close();
    ASSERT_TRUE(PrefStore::Open(path));
    EXPECT_EQ(PrefStore::GetInt("fresh"), 7);
    PrefStore::Close();

    auto broken = BrokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the name begins with
    // the store's own path.
    EXPECT_EQ(broken[0].rfind(path + ".broken-", 0), 0u) << broken[0];
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("moved it to " + broken[0]), std::string::npos) << logLines[0];
    EXPECT_EQ(logLines[0].find('\n'), std::string::npos) << logLines[0];
    EXPECT_EQ(Application::notices().size(), 1u);
    // TearDown runs only after the last case, so the notice is cleared here to let the next case
    // count from zero.
    Application::Reset();
  }
}

// 5000000000 exceeds the largest 32-bit integer, 2147483647. Such a row is treated as missing and
// logged once by key, while its neighbour "fine" still loads and the file stays in use.
TEST_F(PrefStoreTest, StoredValuesOfOtherKindsAreIgnored) {
  ASSERT_TRUE(PrefStore::Open(path));
  PrefStore::SetInt("fine", 1);
  PrefStore::SetInt("huge", 2);
  PrefStore::Close();
  // Someone edited the file with other software: an integer beyond 32 bits.
  Sql(path, "UPDATE prefs SET value = 5000000000 WHERE key = 'huge'");
  logLines.clear();
  ASSERT_TRUE(PrefStore::Open(path));
  EXPECT_EQ(PrefStore::GetInt("fine"), 1);
  EXPECT_FALSE(PrefStore::HasKey("huge"));
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("\"huge\""), std::string::npos);
}

// Files of this process may not grow past `bytes` while it lives, as on a full disk.
class FileSizeLimit {
 public:
  // Only the soft limit is lowered. The hard limit stays, so Lift can raise the soft one again
  // without privileges. SIGXFSZ would by default end the process; once it is ignored, a write past
  // the limit just fails with an error.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { Lift(); }
  // Runs once, whether called by the test or by the destructor. The limit is restored before the
  // signal handler, so no write can meet the limit with the default action back in place.
  void Lift() {
    if (lifted_) return;
    lifted_ = true;
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t oldHandler_ = SIG_DFL;
  bool lifted_ = false;
};

TEST_F(PrefStoreTest, AFullDiskKeepsTheLoadedProgressAndSavesOnceThereIsRoomAgain) {
  ASSERT_TRUE(PrefStore::Open(path));
  PrefStore::SetInt("totalmoney", 1234);
  PrefStore::Close();
  Application::Reset();
  logLines.clear();
  {
    // The limit equals the present file size, so the store can be read but no file can grow beyond
    // that. The object's scope lifts the limit even when an ASSERT leaves the test early.
    FileSizeLimit full(fs::file_size(path));
    EXPECT_FALSE(PrefStore::Open(path));
    EXPECT_TRUE(PrefStore::readOnly());
    EXPECT_EQ(PrefStore::GetInt("totalmoney"), 1234);
    PrefStore::SetInt("totalmoney", 1734);
    for (int i = 0; i < 2000; ++i) PrefStore::Commit();  // tried now and then, still full
    EXPECT_EQ(PrefStore::pendingChanges(), 1);
    ASSERT_EQ(logLines.size(), 1u) << "one line for the whole time the disk was full";
    EXPECT_NE(logLines[0].find("playing on the saved progress"), std::string::npos) << logLines[0];
    ASSERT_EQ(Application::notices().size(), 1u);
    full.Lift();
    // Commit does not try the disk on each call, so it is repeated until the change is saved, at
    // most 600 times.
    for (int i = 0; i < 600 && PrefStore::pendingChanges() > 0; ++i) PrefStore::Commit();
    EXPECT_EQ(PrefStore::pendingChanges(), 0);
    EXPECT_FALSE(PrefStore::readOnly());
  }
  PrefStore::Close();
  ASSERT_TRUE(PrefStore::Open(path));
  EXPECT_EQ(PrefStore::GetInt("totalmoney"), 1734);
  EXPECT_EQ(Application::notices().size(), 1u);
}

// Two pipes fix the order: the child writes to "ready" once it holds the folder, and keeps it
// until the parent writes to "done". Meanwhile the parent's Open returns false but still loads the
// 600. Its 1100 stays in memory and must not reach the file, even after the child has gone.
TEST_F(PrefStoreTest, OnlyOneOpenerOfAFolderWrites) {
  ASSERT_TRUE(PrefStore::Open(path));
  PrefStore::SetInt("totalmoney", 600);
  PrefStore::Close();
  // Another copy of the game holds the folder (a forked child, so the lock is its own).
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!PrefStore::Open(path)) _exit(3);
    char c = 1;
    if (write(ready[1], &c, 1) != 1) _exit(4);
    if (read(done[0], &c, 1) != 1) _exit(5);
    PrefStore::Close();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_FALSE(PrefStore::Open(path));
  EXPECT_EQ(PrefStore::GetInt("totalmoney"), 600);
  PrefStore::SetInt("totalmoney", 1100);
  ASSERT_EQ(write(done[1], &c, 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The other copy is gone now, but this one's values may be stale: it still writes nothing.
  for (int i = 0; i < 2000; ++i) PrefStore::Commit();
  PrefStore::Close();
  for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
  ASSERT_TRUE(PrefStore::Open(path));
  EXPECT_EQ(PrefStore::GetInt("totalmoney"), 600);
}

}  // namespace
