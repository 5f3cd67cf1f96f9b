#pragma once
// The platform's game-services SDK, simulated: sign-in (interactive through the sign-in
// sheet, or silent with no screen), one default leaderboard, achievements, and the screens
// that list what was reported. Per engine; results come on the main thread: from the sheet
// as the player answers it, otherwise at the start of the next frame.
//
// Interactive sign-in follows `signInOutcome` (setting "sign_in_outcome", the driver can
// change it): Sheet shows the sign-in sheet ("sheetConfirmBtn" signs in, "sheetCancelBtn"
// or the back key fails), Success and Failure answer without a screen. A silent attempt
// succeeds when this installation has a remembered account (a sign-in that succeeded and
// was not signed out). What was reported, and the remembered account, are kept in the
// record file (the data folder's "game_services.txt" in the game; none in tests), read when
// the service is first used.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/object/Engine.h"

class GameServices : public EngineSystem {
 public:
  enum class Outcome { Sheet, Success, Failure };
  struct ClientConfiguration {
    bool enableSavedGames = false;  // the default configuration asks for nothing more
  };
  struct ScoreEntry {
    std::string leaderboard;
    int64_t value = 0;
  };
  using Completion = std::function<void(bool success)>;

  Outcome signInOutcome = Outcome::Sheet;  // how interactive sign-ins end (from the setting)

  // Where the reports are kept; empty: in memory only. Set before the first use.
  static inline std::string recordFile;

  static GameServices& Get();
  static GameServices* Find();

  static ClientConfiguration DefaultConfiguration() { return {}; }
  void SetDebugLog(bool on);
  void Initialize(const ClientConfiguration& config);
  void Activate();  // the active social platform of the game
  void SetDefaultLeaderboard(const std::string& id);
  bool IsSignedIn() const { return signedIn_; }
  // `silent`: no screen; the answer comes at the start of the next frame.
  void Authenticate(Completion done, bool silent);
  void SignOut();
  void ShowLeaderboardUI();
  void ShowAchievementsUI();
  void ReportProgress(const std::string& achievementId, double percent, Completion done);
  void ReportScore(int64_t value, const std::string& leaderboardId, Completion done);

  static bool OutcomeFromText(const std::string& text, Outcome& out);

  // What the service holds now: every score reported (in order) and each achievement's best percent.
  const std::vector<ScoreEntry>& scores() const { return scores_; }
  const std::map<std::string, double>& achievements() const { return achievements_; }
  bool initialized() const { return initialized_; }
  const std::string& defaultLeaderboard() const { return defaultLeaderboard_; }
  int interactiveAttempts() const { return interactive_; }
  int silentAttempts() const { return silent_; }

  GameServices();
  void OnInput() override;

 private:
  void Later(std::function<void()> f) { later_.push_back(std::move(f)); }
  void SetSignedIn(bool on);
  void Load();
  void Save() const;

  bool initialized_ = false, debugLog_ = false, signedIn_ = false, remembered_ = false;
  std::string defaultLeaderboard_;
  std::vector<ScoreEntry> scores_;
  std::map<std::string, double> achievements_;
  std::deque<std::function<void()>> later_;
  int interactive_ = 0, silent_ = 0;
};
