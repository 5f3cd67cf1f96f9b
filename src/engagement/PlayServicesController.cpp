/*
 * Connects the game to the platform's game services: sign-in, leaderboard and achievements. Start
 * initialises the service and loads the identifiers, from build settings when they are well formed
 * and from the built-in ones otherwise. CheckAutoSignIn makes one attempt per run, guided by a
 * stored "true" or "false" that SignInCallback updates. Scores and achievements are sent only
 * while signed in and are not queued.
 */
#include "engagement/PlayServicesController.h"

#include <algorithm>
#include <sstream>

#include "core/PrefKeys.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/sdk/GameServices.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

namespace {

constexpr const char* kShippedLeaderboard = "QVGLIMMERFOLD_GSLB";
constexpr std::array<const char*, 5> kShippedAchievements{
    "QVGLIMMERFOLD_GSA1", "QVGLIMMERFOLD_GSA2", "QVGLIMMERFOLD_GSA3", "QVGLIMMERFOLD_GSA4", "QVGLIMMERFOLD_GSA5"};

// 18 letters, digits or underscores, as the game-services side hands them out.
bool WellFormed(const std::string& id) {
  // The parameter is unsigned char because std::isalnum is undefined for negative char values.
  return id.size() == 18 &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

std::string PlayServicesController::LeaderboardId() {
  std::string id = BuildSettings::GetString("leaderboard_id");
  if (WellFormed(id)) return id;
  Log("Setting \"leaderboard_id\" expects 18 letters, digits or underscores, got \"" + id +
      "\"; the shipped one is used");
  return kShippedLeaderboard;
}

// All or nothing: one malformed entry, or a number of entries other than five, discards the whole
// setting, so configured and built-in identifiers never mix. An empty setting gives no entries and
// also falls back.
std::array<std::string, 5> PlayServicesController::AchievementIdsSetting() {
  const std::string text = BuildSettings::GetString("achievement_ids");
  std::array<std::string, 5> ids;
  std::istringstream in(text);
  std::string id;
  size_t n = 0;
  bool good = true;
  while (std::getline(in, id, ',')) {
    id.erase(0, id.find_first_not_of(" \t"));
    // For an entry of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0; the entry
    // ends up empty and fails WellFormed.
    id.erase(id.find_last_not_of(" \t") + 1);
    if (n < ids.size() && WellFormed(id))
      ids[n] = id;
    else
      good = false;
    // Counted for bad and surplus entries too, so a sixth one is noticed while the bounds test
    // keeps it out of the array.
    ++n;
  }
  if (good && n == ids.size()) return ids;
  Log("Setting \"achievement_ids\" expects five identifiers of 18 letters, digits or underscores, got \"" + text +
      "\"; the shipped ones are used");
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = kShippedAchievements[i];
  return ids;
}

PlayServicesController::PlayServicesController() { GF_METHODS(ShowLeaderBoards, ShowAchievements, CheckAutoSignIn); }

void PlayServicesController::Awake() {
  instance = this;
  // Reset at start-up whatever value the field was given, or the sign-in check could be skipped.
  IsCheckedSignIn = false;
}

void PlayServicesController::Start() {
  GameServices& gs = GameServices::Get();
  GameServices::ClientConfiguration config = GameServices::DefaultConfiguration();
  gs.SetDebugLog(true);
  gs.Initialize(config);
  gs.Activate();
  gs.SetDefaultLeaderboard(LeaderboardId());
  Log(std::string("------ Game services: the local user is ") + (gs.IsSignedIn() ? "signed in" : "not signed in"));
  const auto ids = AchievementIdsSetting();
  // The modulo repeats the five identifiers if there are more slots: slot 5 would take the first
  // again.
  for (size_t k = 0; k < AchievementIds.size(); ++k) AchievementIds[k] = ids[k % ids.size()];
}

void PlayServicesController::CheckAutoSignIn() {
  if (IsCheckedSignIn) return;
  // No stored success yet means the same request as SignIn; after one, Authenticate gets true as
  // its last argument instead of false.
  if (PrefStore::GetString(PrefKeys::IsGoogleAuthenticate, "false") == "false") {
    SignIn();
  } else {
    Ref<PlayServicesController> self(this);
    GameServices::Get().Authenticate(
        [self](bool ok) {
          if (self) self->SignInCallback(ok);
        },
        true);
  }
  // Set once the request is made, not when it succeeds, so a failed attempt is not repeated from
  // here; the two Show methods can still start a sign-in.
  IsCheckedSignIn = true;
}

void PlayServicesController::SignIn() {
  if (GameServices::Get().IsSignedIn()) return;
  Ref<PlayServicesController> self(this);
  GameServices::Get().Authenticate(
      [self](bool ok) {
        if (self) self->SignInCallback(ok);
      },
      false);
}

void PlayServicesController::SignInCallback(bool success) {
  // A failure leaves the stored value alone, so an earlier "true" survives it.
  if (!success) {
    Log("(Revarudurez) Sign-in failed...");
    return;
  }
  PrefStore::SetString(PrefKeys::IsGoogleAuthenticate, "true");
}

void PlayServicesController::ShowLeaderBoards() {
  if (GameServices::Get().IsSignedIn()) {
    GameServices::Get().ShowLeaderboardUI();
    return;
  }
  // Only starts the sign-in; its callback does not open the leaderboard, so that takes another
  // call once signed in.
  SignIn();
  Log("Cannot show leaderboard: not authenticated");
}

void PlayServicesController::ShowAchievements() {
  if (GameServices::Get().IsSignedIn()) {
    GameServices::Get().ShowAchievementsUI();
    return;
  }
  SignIn();
  Log("Cannot show Achievements, not logged in");
}

// The level's position in the list picks the achievement: with levels {5, 10, 20}, level 10 is at
// index 1 and unlocks AchievementIds[1]. A level listed twice uses its first position.
void PlayServicesController::Check_UnlockAchievement(int LvlNo) {
  auto it = std::find(UnlockAchievementsInLvls.begin(), UnlockAchievementsInLvls.end(), LvlNo);
  if (it == UnlockAchievementsInLvls.end()) return;
  const size_t index = size_t(it - UnlockAchievementsInLvls.begin());
  if (!GameServices::Get().IsSignedIn()) return;  // not remembered: nothing is sent later
  // The level list is filled separately and may be longer than the identifiers.
  if (index >= AchievementIds.size()) return;
  GameServices::Get().ReportProgress(AchievementIds[index], 100.0, [](bool ok) {
    Log(std::string("Achievement unlocked") + (ok ? "True" : "False"));
  });
}

void PlayServicesController::SubmitScoreToLB(int score) {
  if (!GameServices::Get().IsSignedIn()) return;
  // LeaderboardId checks the setting again at each call, so scores go to the board Start set as
  // default, built-in fallback included.
  GameServices::Get().ReportScore(score, LeaderboardId(),
                                  [](bool ok) { Log(std::string("Score submitted to LB") + (ok ? "True" : "False")); });
}

void PlayServicesController::Fields(FieldTable& t) { GF_FIELDS(t, UnlockAchievementsInLvls, IsCheckedSignIn); }

}  // namespace glimmerfold
