#pragma once
// Runs the built game with the automation driver, as a QA script would: the commands go in
// as raw bytes, one per line, and each answer line comes back parsed.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace gamebinary {

namespace fs = std::filesystem;

// A fresh data folder for one test, removed again by the test.
inline fs::path FreshDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("gf-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Runs the commands in a run of the game on `dataDir` and gives the answers. The remote
// documents are looked for on a loopback port where nothing listens unless `extraArgs` (more
// command-line options) points them elsewhere. `status` gets the exit code (-1 when the run
// did not end normally); `prefix` goes before the command in the shell line (limits, another
// user). The script is written next to the data folder.
inline std::vector<nlohmann::json> RunScript(const std::vector<std::string>& commands, const fs::path& dataDir,
                                             const std::string& extraArgs = "", int* status = nullptr,
                                             const std::string& prefix = "") {
  fs::create_directories(dataDir);
  fs::path script = dataDir.string() + ".jsonl";
  {
    std::ofstream out(script, std::ios::binary);
    for (auto& c : commands) out << c << "\n";
  }
  std::string cmd = prefix + std::string(GF_BINARY) + " --headless --script " + script.string() + " --data-dir " +
                    dataDir.string() + " --set remote_host=http://127.0.0.1:1 " + extraArgs + " 2>/dev/null";
  std::vector<nlohmann::json> answers;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return answers;
  std::string line;
  for (int c; (c = fgetc(p)) != EOF;) {
    if (c != '\n') {
      line += char(c);
      continue;
    }
    answers.push_back(nlohmann::json::parse(line, nullptr, false));
    line.clear();
  }
  int rc = pclose(p);
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  fs::remove(script);
  return answers;
}

}  // namespace gamebinary
