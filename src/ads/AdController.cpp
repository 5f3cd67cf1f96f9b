#include "ads/AdController.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"

namespace {
void NoNetwork(const char* entry) { Log(std::string("------ ") + entry + ": no ad network in this build"); }
}  // namespace

void AdController::Awake() { instance = this; }

void AdController::RequestAdUnitInterstitial() { NoNetwork("RequestAdUnitInterstitial"); }
void AdController::RequestAdUnitRewardedVideo() { NoNetwork("RequestAdUnitRewardedVideo"); }
void AdController::LoadMediationInterstitial() { NoNetwork("LoadMediationInterstitial"); }
void AdController::ShowMediationInterstitial() { NoNetwork("ShowMediationInterstitial"); }
void AdController::ShowAdUnitInterstitial() { NoNetwork("ShowAdUnitInterstitial"); }
void AdController::ShowPlacementInterstitial() { NoNetwork("ShowPlacementInterstitial"); }
void AdController::ShowMediationRewardedVideo() { NoNetwork("ShowMediationRewardedVideo"); }
void AdController::ShowAdUnitRewardedVideo() { NoNetwork("ShowAdUnitRewardedVideo"); }
void AdController::ShowPlacementRewardedVideo() { NoNetwork("ShowPlacementRewardedVideo"); }

void AdController::Fields(FieldTable& t) {
  GF_FIELDS(t, IsRewardVideoRequested, IsEnablePlacementInterstitial, IsEnablePlacementReward);
}
