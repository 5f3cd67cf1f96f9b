/*
 * Simulates sign-in, scores and achievements, and keeps the results in a text file. The
 * constructor reads that file, and each sign-in, sign-out or accepted report writes it whole
 * again. Answers wait in a queue that OnInput empties, so a caller's callback does not run inside
 * its own call; only the sign-in sheet answers by way of the overlay instead.
 */
#include "platform/sdk/GameServices.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/sdk/SdkOverlay.h"

GameServices& GameServices::Get() { return Engine::Current().System<GameServices>(); }

GameServices* GameServices::Find() { return Engine::Exists() ? Engine::Current().FindSystem<GameServices>() : nullptr; }

GameServices::GameServices() {
  // A text that names no outcome falls back to the sheet.
  if (!OutcomeFromText(BuildSettings::GetString("sign_in_outcome"), signInOutcome)) signInOutcome = Outcome::Sheet;
  // Brings back the remembered account but not the signed-in state: a new run starts signed out
  // until Authenticate succeeds.
  Load();
}

// Matches the exact lower-case words; on any other text it returns false and leaves `out` as it
// was.
bool GameServices::OutcomeFromText(const std::string& text, Outcome& out) {
  if (text == "sheet")
    out = Outcome::Sheet;
  else if (text == "success")
    out = Outcome::Success;
  else if (text == "failure")
    out = Outcome::Failure;
  else
    return false;
  return true;
}

void GameServices::SetDebugLog(bool on) { debugLog_ = on; }

void GameServices::Initialize(const ClientConfiguration&) {
  initialized_ = true;
  if (debugLog_) Log("GameServices: initialised");
}

void GameServices::Activate() {
  if (debugLog_) Log("GameServices: active social platform");
}

void GameServices::SetDefaultLeaderboard(const std::string& id) { defaultLeaderboard_ = id; }

void GameServices::Authenticate(Completion done, bool silent) {
  // Shared by all three ways to answer. The state is set before `done` runs, so the callback
  // already sees IsSignedIn() as true; a failed attempt does not end an earlier sign-in.
  auto answer = [this, done, silent](bool ok) {
    if (debugLog_)
      Log(std::string("GameServices: ") + (silent ? "silent" : "interactive") + " sign-in " +
          (ok ? "succeeded" : "failed"));
    if (ok) SetSignedIn(true);
    if (done) done(ok);
  };
  if (silent) {
    ++silent_;
    // Reads remembered_ when the answer runs, not when it was asked for: a SignOut in between
    // makes it fail.
    Later([answer, this] { answer(remembered_); });
    return;
  }
  ++interactive_;
  if (signInOutcome != Outcome::Sheet) {
    const bool ok = signInOutcome == Outcome::Success;
    Later([answer, ok] { answer(ok); });
    return;
  }
  SdkOverlay::Request rq;
  rq.kind = SdkOverlay::Kind::SignInSheet;
  // Any result but Confirmed counts as a failed sign-in.
  SdkOverlay::Get().Show(std::move(rq), [answer](SdkOverlay::Result r) { answer(r == SdkOverlay::Result::Confirmed); });
}

void GameServices::SignOut() {
  signedIn_ = false;
  // Forgetting the account makes later silent attempts fail until an interactive one succeeds;
  // scores and achievements stay.
  remembered_ = false;
  Save();
}

void GameServices::SetSignedIn(bool on) {
  signedIn_ = on;
  if (on) remembered_ = true;
  Save();
}

void GameServices::ShowLeaderboardUI() {
  SdkOverlay::Request rq;
  rq.kind = SdkOverlay::Kind::ServicesScreen;
  rq.title = "Leaderboard";
  std::vector<int64_t> best;
  for (const ScoreEntry& e : scores_)
    if (e.leaderboard == defaultLeaderboard_) best.push_back(e.value);
  // Sorting through reverse iterators puts the largest first: 5, 9, 7 becomes 9, 7, 5. Equal
  // scores each keep a row.
  std::sort(best.rbegin(), best.rend());
  std::string text;
  for (size_t i = 0; i < best.size() && i < 10; ++i)
    text += std::to_string(i + 1) + ".  You  " + std::to_string(best[i]) + "\n";
  rq.text = text.empty() ? "No scores yet." : text;
  SdkOverlay::Get().Show(std::move(rq));
}

void GameServices::ShowAchievementsUI() {
  SdkOverlay::Request rq;
  rq.kind = SdkOverlay::Kind::ServicesScreen;
  rq.title = "Achievements";
  std::string text;
  for (const auto& [id, percent] : achievements_) {
    char pct[32];
    std::snprintf(pct, sizeof pct, "%.0f%%", percent);
    // Tests the unrounded percent, so 99.6 shows as "100%" without "unlocked".
    text += id + "  " + pct + (percent >= 100 ? "  unlocked" : "") + "\n";
  }
  rq.text = text.empty() ? "No achievements unlocked yet." : text;
  SdkOverlay::Get().Show(std::move(rq));
}

void GameServices::ReportProgress(const std::string& achievementId, double percent, Completion done) {
  const bool ok = signedIn_ && !achievementId.empty();
  if (ok) {
    double& stored = achievements_[achievementId];
    // Progress never goes down: after 40, a report of 250 is clamped and stores 100, and a later
    // 30 leaves 100.
    stored = std::max(stored, std::clamp(percent, 0.0, 100.0));
    Save();
  }
  // `ok` is settled at the call, so signing out before the answer does not change it.
  Later([done, ok] {
    if (done) done(ok);
  });
}

void GameServices::ReportScore(int64_t value, const std::string& leaderboardId, Completion done) {
  const bool ok = signedIn_ && !leaderboardId.empty();
  if (ok) {
    scores_.push_back({leaderboardId, value});
    Save();
  }
  Later([done, ok] {
    if (done) done(ok);
  });
}

void GameServices::OnInput() {
  // Answers of the last frame; an answer may queue another, which waits for the next frame.
  std::deque<std::function<void()>> now;
  // Running from a local queue lets an answer call Later without disturbing the loop.
  now.swap(later_);
  for (auto& f : now) f();
}

// The record file: "account remembered|none", "score <leaderboard> <value>", "achievement <id> <percent>".
void GameServices::Load() {
  if (recordFile.empty()) return;
  std::ifstream in(recordFile);
  if (!in) return;  // nothing reported on this installation yet
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::string kind, a;
    words >> kind >> a;
    bool good = true;
    if (kind == "account") {
      // Any word other than "remembered" means no account.
      remembered_ = a == "remembered";
    } else if (kind == "score") {
      long long v = 0;
      // "score main 120" is stored; "score main" has no number, so it is logged and skipped while
      // reading goes on.
      good = bool(words >> v) && !a.empty();
      if (good) scores_.push_back({a, v});
    } else if (kind == "achievement") {
      double p = 0;
      good = bool(words >> p) && !a.empty() && p >= 0 && p <= 100;
      if (good) achievements_[a] = p;
    } else if (!kind.empty()) {
      good = false;
    }
    if (!good)
      Log(recordFile + ":" + std::to_string(number) + ": expected a game-services record, got \"" + line.substr(0, 80) +
          "\"; line skipped");
  }
}

void GameServices::Save() const {
  if (recordFile.empty()) return;
  std::ofstream out(recordFile, std::ios::trunc);
  out << "account " << (remembered_ ? "remembered" : "none") << "\n";
  for (const ScoreEntry& e : scores_) out << "score " << e.leaderboard << " " << e.value << "\n";
  for (const auto& [id, percent] : achievements_) out << "achievement " << id << " " << percent << "\n";
  if (!out) Log("GameServices: cannot write " + recordFile + "; the reports are kept for this run only");
}
