// The framework object's prompts after a completed level, its delayed coin rewards, and the
// one-call forwarders to the engagement pages and services. A forwarder whose page or service
// is not in this run logs one line and does nothing else.
#include <algorithm>
#include <string>

#include "ads/AdManager.h"
#include "ads/CallbacksController.h"
#include "core/PrefKeys.h"
#include "engagement/LCMoreGames.h"
#include "engagement/PlayServicesController.h"
#include "engagement/RatePage.h"
#include "engagement/SharePage.h"
#include "engagement/SocialBtnsController.h"
#include "engagement/WebViewController.h"
#include "platform/base/Log.h"
#include "platform/services/Application.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

namespace {

bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// A page or service this run does not carry: one line naming the call, nothing else.
bool Missing(bool present, const std::string& call, const char* what) {
  if (!present) Log("------ " + call + ": " + what + " is not in this run; nothing to do");
  return !present;
}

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

void AdManager::CheckAutoSignIn() {
  if (!Missing(bool(PlayServicesController::instance), "CheckAutoSignIn", "PlayServicesController"))
    PlayServicesController::instance->CheckAutoSignIn();
}

void AdManager::ShowRatePopUp() {
  if (!Missing(bool(RatePage::instance), "ShowRatePopUp", "RatePage")) RatePage::instance->Open();
}

void AdManager::ShowSharePopUp() {
  if (!Missing(bool(SharePage::instance), "ShowSharePopUp", "SharePage")) SharePage::instance->Open();
}

void AdManager::ShowSocialBtns() {
  if (!Missing(bool(SocialBtnsController::instance), "ShowSocialBtns", "SocialBtnsController"))
    SocialBtnsController::instance->Open();
}

void AdManager::HideSocialBtns() {
  if (!Missing(bool(SocialBtnsController::instance), "HideSocialBtns", "SocialBtnsController"))
    SocialBtnsController::instance->Close();
}

void AdManager::ShowLeaderBoards() {
  if (!Missing(bool(PlayServicesController::instance), "ShowLeaderBoards", "PlayServicesController"))
    PlayServicesController::instance->ShowLeaderBoards();
}

void AdManager::ShowAchievements() {
  if (!Missing(bool(PlayServicesController::instance), "ShowAchievements", "PlayServicesController"))
    PlayServicesController::instance->ShowAchievements();
}

void AdManager::SubmitScore(int score) {
  if (!Missing(bool(PlayServicesController::instance), "SubmitScore " + std::to_string(score),
               "PlayServicesController"))
    PlayServicesController::instance->SubmitScoreToLB(score);
}

void AdManager::UnlockAchievements(int LvlNo) {
  if (!Missing(bool(PlayServicesController::instance), "UnlockAchievements " + std::to_string(LvlNo),
               "PlayServicesController"))
    PlayServicesController::instance->Check_UnlockAchievement(LvlNo);
}

void AdManager::ShowMoreGames() {
  if (!Missing(bool(WebViewController::instance), "ShowMoreGames", "WebViewController"))
    WebViewController::instance->ShowMoreGames();
}

void AdManager::ShowLCMoreGames() {
  if (!Missing(bool(LCMoreGames::instance), "ShowLCMoreGames", "LCMoreGames")) LCMoreGames::instance->Open();
}

void AdManager::HideLCMoreGames() {
  if (!Missing(bool(LCMoreGames::instance), "HideLCMoreGames", "LCMoreGames")) LCMoreGames::instance->Close();
}

void AdManager::ShowToast(const std::string& msg) {
  if (WebViewController::instance) {
    WebViewController::instance->ShowToastMsg(msg);
    return;
  }
  // Without the web view bridge the message goes over the game as a notice, so the player
  // still reads it.
  Log("------ Toast: " + msg);
  Application::PostNotice(msg);
}

}  // namespace glimmerfold
