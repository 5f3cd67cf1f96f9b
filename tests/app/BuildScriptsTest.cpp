// The two commands of the README configure the same build folder: the test command must
// build the benchmarks even when the run command configured the folder without them. The
// configure lines are taken from the scripts themselves and pointed at a folder of our own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The script's first line that starts (after indentation) with `start`.
std::string LineOf(const fs::path& script, const std::string& start) {
  std::istringstream text(ReadAll(script));
  for (std::string line; std::getline(text, line);) {
    size_t at = line.find_first_not_of(' ');
    if (at != std::string::npos && line.compare(at, start.size(), start) == 0) return line.substr(at);
  }
  return "";
}

void Replace(std::string& s, const std::string& what, const std::string& with) {
  size_t at = s.find(what);
  if (at != std::string::npos) s.replace(at, what.size(), with);
}

// The cached value of a build option in a configured folder ("" when missing).
std::string Cached(const fs::path& build, const std::string& option) {
  std::istringstream cache(ReadAll(build / "CMakeCache.txt"));
  for (std::string line; std::getline(cache, line);)
    if (line.rfind(option + ":BOOL=", 0) == 0) return line.substr(option.size() + 6);
  return "";
}

TEST(BuildScriptsTest, TheTestCommandBuildsTheBenchmarksAfterTheRunCommandConfiguredTheFolder) {
  const fs::path source = GF_SOURCE_DIR;
  const fs::path build = fs::temp_directory_path() / ("gf-configure-" + std::to_string(::getpid()));
  fs::remove_all(build);

  std::string run = LineOf(source / "scripts/run.sh", "cmake -S . -B build ");
  std::string test = LineOf(source / "scripts/test.sh", "cmake --preset \"$preset\"");
  ASSERT_FALSE(run.empty()) << "scripts/run.sh no longer configures with \"cmake -S . -B build\"";
  ASSERT_FALSE(test.empty()) << "scripts/test.sh no longer configures with \"cmake --preset\"";
  Replace(run, "-B build ", "-B " + build.string() + " ");
  Replace(test, "\"$preset\"", "ci -B " + build.string());
  Replace(test, "$bench", "ON");  // what the g++ pass gives

  const std::string in = "cd " + source.string() + " && ";
  ASSERT_EQ(std::system((in + run).c_str()), 0) << run;
  EXPECT_EQ(Cached(build, "GF_BUILD_BENCH"), "OFF");
  ASSERT_EQ(std::system((in + test).c_str()), 0) << test;
  EXPECT_EQ(Cached(build, "GF_BUILD_BENCH"), "ON");
  EXPECT_EQ(Cached(build, "GF_BUILD_TESTS"), "ON");
  fs::remove_all(build);
}

}  // namespace
