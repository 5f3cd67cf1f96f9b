// The built game against a host that misbehaves in every way a network can: the documents
// and pictures it fetches at start are slow, silent, huge, cut off, looping or not what they
// claim. The menu still opens (by the fallback wait at the latest), the game keeps the values
// it has without the documents, and the log names each failure without dumping what came.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/GameBinary.h"
#include "platform/LoopbackHttpServer.h"
#include "platform/base/DataDir.h"

namespace {

namespace fs = std::filesystem;
using gamebinary::RunScript;
using nlohmann::json;
using Answer = LoopbackHttpServer::Answer;

const char* kCommon = "/ads2018/allcomman.xml";
const char* kCategory = "/catergoryxmls/Action.xml";
const char* kMenuAd = "/img/menuad.png";

// A picture header claiming 30000 x 30000 pixels.
std::string BombPng() {
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0\0\0\0\0", 33);
  return png + std::string(1000, '\0');
}

struct Outcome {
  json menu;       // the answer of waiting for the menu
  json adManager;  // AdManager's fields once the menu is there
  std::vector<std::string> log;
  int status = -1;
};

Outcome Play(const std::string& name, const std::string& host) {
  fs::path dir = gamebinary::FreshDir("hostile-" + name);
  Outcome run;
  auto a = RunScript(
      {R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})", R"({"op":"until","scene":"Menu","max_s":20})",
       R"({"op":"find","name":"AdManager"})", R"({"op":"log"})"},
      dir, "--set network=lan --set remote_host=" + host, &run.status);
  if (a.size() == 4) {
    run.menu = a[1];
    for (auto& b : a[2]["behaviours"])
      if (b["type"] == "AdManager") run.adManager = b["fields"];
    for (auto& l : a[3]["lines"]) run.log.push_back(l.get<std::string>());
  }
  fs::remove_all(dir);
  return run;
}

TEST(HostileHostBinaryTest, EveryMisbehaviourLeavesTheGameAsWithoutANetwork) {
  struct Case {
    std::string name;
    std::function<void(LoopbackHttpServer&)> misbehave;
    bool documentsFail;  // false: the documents arrive, only the picture is bad
  };
  auto everyDocument = [](Answer a) {
    return [a](LoopbackHttpServer& s) {
      for (const char* path : {kCommon, kCategory}) s.Misbehave(path, a);
    };
  };
  Answer error500{500, "<html>down</html>"};
  Answer silent;
  silent.silent = true;
  Answer trickle{200, std::string(400, ' ') + "<GameData/>"};
  trickle.trickleMs = 50;  // 20 s for the whole body
  Answer huge{200, std::string(100 << 20, '<')};
  Answer cut{200, std::string(5000, ' ')};
  cut.cutAt = 100;
  Answer loop{302, ""};
  loop.headers = std::string("Location: ") + kCommon + "\r\n";
  const std::vector<Case> cases = {
      {"error", everyDocument(error500), true},
      {"silent", everyDocument(silent), true},
      {"trickle", everyDocument(trickle), true},
      {"huge", everyDocument(huge), true},
      {"cut", everyDocument(cut), true},
      {"loop", everyDocument(loop), true},
      {"not-a-picture", [](LoopbackHttpServer& s) { s.Serve(kMenuAd, "<html>no picture here</html>"); }, false},
      {"picture-bomb", [](LoopbackHttpServer& s) { s.Serve(kMenuAd, BombPng()); }, false},
  };
  Outcome offline = Play("offline", "http://127.0.0.1:1");
  ASSERT_TRUE(offline.menu.value("ok", false)) << offline.menu;

  std::vector<std::unique_ptr<LoopbackHttpServer>> servers;
  std::vector<Outcome> runs(cases.size());
  std::vector<std::thread> threads;
  for (size_t i = 0; i < cases.size(); ++i) {
    auto& server = *servers.emplace_back(std::make_unique<LoopbackHttpServer>());
    server.ServeFolder(fs::path(DataDir::GameData()) / "remote", [&server](std::string text) {
      const std::string sample = "http://127.0.0.1:8765";
      for (size_t at = text.find(sample); at != std::string::npos; at = text.find(sample, at))
        text.replace(at, sample.size(), server.Url());
      return text;
    });
    cases[i].misbehave(server);
    // The thread gets its host's address by value: `servers` grows (and moves) while the
    // earlier runs are already going.
    threads.emplace_back([&runs, &cases, i, url = server.Url()] { runs[i] = Play(cases[i].name, url); });
  }
  for (auto& t : threads) t.join();
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const Outcome& r = runs[i];
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.menu.value("ok", false)) << r.menu;
    // The fallback opens the menu after 8 s (482 frames); nothing waits longer.
    EXPECT_LE(r.menu.value("frame", 100000), 490) << r.menu;
    ASSERT_TRUE(r.adManager.is_object());
    if (cases[i].documentsFail) {
      for (auto& [key, value] : offline.adManager.items())
        if (key.find("Url") == std::string::npos) {  // the addresses it asked differ
          EXPECT_EQ(r.adManager[key], value) << key;
        }
    }
    for (auto& line : r.log) EXPECT_LT(line.size(), 1000u) << line.substr(0, 200);
  }
}

}  // namespace
