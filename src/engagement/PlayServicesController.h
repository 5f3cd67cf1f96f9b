#pragma once
// The game's side of the platform's game services: sign-in (interactive until one has ever
// succeeded on this installation, silent afterwards; tried once per run on the first menu
// visit), the leaderboard and achievements screens, the coin balance as the one leaderboard's
// score, and an achievement for each configured level. A framework object of the boot
// scene, alive for the run.
#include <array>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class PlayServicesController : public Behaviour {
 public:
  // Levels that unlock an achievement; a level's position selects the slot (0..9 usable).
  std::vector<int> UnlockAchievementsInLvls;
  bool IsCheckedSignIn = false;  // the automatic sign-in was tried since the object was created

  static inline Ref<PlayServicesController> instance;

  PlayServicesController();

  void Awake() override;
  void Start() override;
  void Fields(FieldTable& t) override;

  // On each menu visit: one automatic sign-in per run.
  void CheckAutoSignIn();
  void SignIn();
  void SignInCallback(bool success);
  void ShowLeaderBoards();
  void ShowAchievements();
  void Check_UnlockAchievement(int LvlNo);
  void SubmitScoreToLB(int score);

  // The identifiers of the game-services account (build settings "leaderboard_id" and
  // "achievement_ids"); a malformed value is logged and the shipped one used.
  static std::string LeaderboardId();
  static std::array<std::string, 5> AchievementIdsSetting();

 private:
  std::array<std::string, 10> AchievementIds;  // slots 5..9 repeat slots 0..4
};

}  // namespace glimmerfold
