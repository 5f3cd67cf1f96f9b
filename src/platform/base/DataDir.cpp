/*
 * Works out where the game writes and where it reads its shipped files. The writable paths all go
 * through Get, which picks the folder afresh on each call and creates it, so Set affects the next
 * path asked for but not strings already handed out. The shipped folder is looked up once and then
 * kept.
 */
#include "platform/base/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/base/Log.h"

namespace fs = std::filesystem;

namespace {

std::string& Chosen() {
  static std::string path;
  return path;
}

std::string DefaultDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return (fs::path(xdg) / "glimmerfold").string();
  const char* home = std::getenv("HOME");
  // An unset or relative HOME is replaced by the home folder in the user database.
  if (!home || home[0] != '/') {
    const passwd* pw = getpwuid(getuid());
    home = pw && pw->pw_dir ? pw->pw_dir : nullptr;
  }
  if (home && home[0] == '/') return (fs::path(home) / ".local" / "share" / "glimmerfold").string();
  return (fs::current_path() / "glimmerfold-data").string();
}

// Creates a folder when it is missing; a failure is logged once per folder.
void Ensure(const std::string& dir) {
  static std::set<std::string> failed;
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return;
  fs::create_directories(dir, ec);
  if (ec && failed.insert(dir).second) LogError("DataDir: cannot create " + dir + ": " + ec.message());
}

}  // namespace

std::string DataDir::Get() {
  std::string dir = Chosen().empty() ? DefaultDir() : Chosen();
  Ensure(dir);
  return dir;
}

void DataDir::Set(const std::string& path) {
  // Made absolute now, so a later change of working folder cannot move it; empty stays empty
  // because Get tests for that.
  Chosen() = path.empty() ? std::string() : fs::absolute(path).lexically_normal().string();
}

std::string DataDir::PrefsPath() { return (fs::path(Get()) / "prefs.db").string(); }

std::string DataDir::LogPath() { return (fs::path(Get()) / "glimmerfold.log").string(); }

std::string DataDir::ScreenshotsDir() {
  std::string dir = (fs::path(Get()) / "screenshots").string();
  Ensure(dir);
  return dir + "/";
}

std::string DataDir::GameData() {
  // The lambda runs on the first call only, so later changes to the environment have no effect.
  static const std::string found = [] {
    if (const char* env = std::getenv("GLIMMERFOLD_DATA"); env && env[0]) return std::string(env);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      const fs::path dir = exe.parent_path();
      for (const fs::path& candidate :
           {dir / "data", dir / ".." / "share" / "glimmerfold" / "data", dir / ".." / "data"})
        if (fs::is_regular_file(candidate / "settings.ini", ec)) return candidate.lexically_normal().string();
    }
    LogWarning("DataDir: no shipped data folder next to the executable; using ./data");
    return std::string("data");
  }();
  return found;
}
