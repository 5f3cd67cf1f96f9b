// The framework object's prompts after a completed level, its delayed coin rewards, and the
// one-call forwarders to the engagement pages and services. Until a page or service is in
// the game its forwarder logs one line and does nothing else.
#include <algorithm>
#include <string>

#include "ads/AdManager.h"
#include "ads/CallbacksController.h"
#include "core/PrefKeys.h"
#include "platform/base/Log.h"
#include "platform/services/Application.h"
#include "platform/services/PrefStore.h"

namespace {

bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

void NotInGame(const std::string& what) { Log("------ " + what + ": not in this build yet"); }

}  // namespace

bool AdManager::CheckAndDisplayPopUp(int LvlNo) {
  // One prompt at most after a level, the rating prompt first.
  if (isWifi_OR_Data_Availble() && Contains(RatingPopInLevels, LvlNo) &&
      PrefStore::GetString(PrefKeys::IsRated, "false") == "false") {
    Invoke("ShowRatePopUp", PopUpDelayTime);
    return true;
  }
  if (isWifi_OR_Data_Availble() && Contains(SharingPopInLevels, LvlNo) &&
      PrefStore::GetString(PrefKeys::IsFBShared, "false") == "false") {
    Invoke("ShowSharePopUp", PopUpDelayTime);
    return true;
  }
  return false;
}

Routine AdManager::AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc) {
  co_await WaitForSeconds{waitTime};
  if (!CallbacksController::instance) {
    Log("------ no reward callbacks in this run; " + std::to_string(coins) + " coins are not paid");
    co_return;
  }
  CallbacksController::instance->AddCoins(coins, TypeofDesc, RewardType::Coins);
}

void AdManager::CheckAutoSignIn() { NotInGame("game services sign-in"); }
void AdManager::ShowRatePopUp() { NotInGame("ShowRatePopUp"); }
void AdManager::ShowSharePopUp() { NotInGame("ShowSharePopUp"); }
void AdManager::ShowSocialBtns() { NotInGame("ShowSocialBtns"); }
void AdManager::HideSocialBtns() { NotInGame("HideSocialBtns"); }
void AdManager::ShowLeaderBoards() { NotInGame("ShowLeaderBoards"); }
void AdManager::ShowAchievements() { NotInGame("ShowAchievements"); }
void AdManager::SubmitScore(int score) { NotInGame("SubmitScore " + std::to_string(score)); }
void AdManager::UnlockAchievements(int LvlNo) { NotInGame("UnlockAchievements " + std::to_string(LvlNo)); }
void AdManager::ShowMoreGames() { NotInGame("ShowMoreGames"); }
void AdManager::ShowLCMoreGames() { NotInGame("ShowLCMoreGames"); }
void AdManager::HideLCMoreGames() { NotInGame("HideLCMoreGames"); }
void AdManager::ShowToast(const std::string& msg) {
  // Until the web view bridge carries the platform's toast, the message goes over the game
  // as a notice, so the player still reads it.
  Log("------ Toast: " + msg);
  Application::PostNotice(msg);
}
