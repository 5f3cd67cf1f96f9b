// The boot scene (build index 0): the framework object AdManager with its loading overlay,
// the remote configuration reader XMLReader, the ad adapter and the reward payer, the
// welcome gift page, the coins-added notice and the daily and timed reward controllers.
// All survive every later scene change.
#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "ads/CallbacksController.h"
#include "ads/XMLReader.h"
#include "core/DontDestroyOnLoad.h"
#include "engagement/CoinsAddedPopUp.h"
#include "engagement/DailyRewards.h"
#include "engagement/TimedRewards.h"
#include "engagement/WelcomeGiftPage.h"
#include "gameplay/screen/FullScreenController.h"
#include "platform/base/BuildSettings.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Palette.h"
#include "platform/ui/Text.h"
#include "scenes/EngagementParts.h"
#include "scenes/PageParts.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

using namespace SceneKit;

namespace {

using palette::kGold;
using palette::kNight;
using palette::kPanel;

GameObject& BuildLoadingOverlay(Transform& parent) {
  Canvas& canvas = MakeCanvas("Loading", 50, &parent);
  Transform& root = canvas.transform();
  MakeStretched(root, "LoadingBackground").AddComponent<Image>()->color = kNight;
  MakeText(root, "LoadingLabel", "Loading...", {0, -40}, {600, 80}, 40);
  MakeText(root, "LoadingTitle", "GLIMMERFOLD", {0, 80}, {900, 120}, 72, TextAnchor::MiddleCenter, kGold);
  canvas.gameObject().SetActive(false);
  return canvas.gameObject();
}

void BuildWelcomeGift() {
  Canvas& canvas = MakeCanvas("WelcomeGiftPage", 60);
  GameObject& page = canvas.gameObject();
  // Keep-alive first: the page hides itself when it wakes, which holds back later scripts.
  page.AddComponent<class DontDestroyOnLoad>();
  Transform& root = page.transform();
  MakeStretched(root, "WelcomeGiftShade").AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  GameObject& popUp = MakeImage(root, "WelcomeGiftPopUp", {0, 0}, {640, 420}, kPanel).gameObject();
  Transform& panel = popUp.transform();
  MakeText(panel, "WelcomeGiftTitle", "WELCOME GIFT", {0, 140}, {600, 70}, 48, TextAnchor::MiddleCenter, kGold);
  Text& desc = MakeText(panel, "WelcomeGiftDesc", "", {0, 30}, {560, 120}, 30);
  const int reward = BuildSettings::GetInt("welcome_gift_reward");
  desc.text = "Thanks for playing!\nHere are " + std::to_string(reward) + " coins to start with.";
  Button& claim = MakeButton(panel, "welcomeClaimBtn", "CLAIM", {0, -130}, {260, 84}, {0.2f, 0.62f, 0.3f, 1}, {});

  auto* gift = page.AddComponent<WelcomeGiftPage>();
  gift->PopUp = &popUp;
  gift->ClaimBtn = &claim;
  gift->Desc = &desc;
  Ref<WelcomeGiftPage> self(gift);
  claim.onClick.AddListener([self] {
    if (self) self->claimBtnClick();
  });
}

AdManager::GameCategory CategoryFromSettings() {
  const std::string name = BuildSettings::GetString("game_category");
  const char* names[] = {"Driving", "Simulation", "Action", "Racing", "Casual", "Tapping", "Match3", "Other"};
  for (int i = 0; i < 8; ++i)
    if (name == names[i]) return AdManager::GameCategory(i);
  return AdManager::GameCategory::Action;
}

// The remote configuration reader sits on its own kept-alive object: its picture chain may
// still run after the menu has opened.
void BuildRemoteConfigReader() {
  GameObject* reader = GameObject::Create("XMLReader");
  reader->AddComponent<class DontDestroyOnLoad>();
  reader->AddComponent<XMLReader>();
}

// The first-launch full-screen toggle lives with the framework objects, so its one-second
// call outlives the boot scene.
void BuildScreenUtilities() {
  GameObject* g = GameObject::Create("FullScreenController");
  g->AddComponent<class DontDestroyOnLoad>();
  g->AddComponent<FullScreenController>();
}

// The adapter over the ad networks and the reward payer, each on its own kept-alive object.
void BuildAdAdapter() {
  GameObject* controller = GameObject::Create("AdController");
  controller->AddComponent<class DontDestroyOnLoad>();
  controller->AddComponent<AdController>();
  GameObject* callbacks = GameObject::Create("CallbacksController");
  callbacks->AddComponent<class DontDestroyOnLoad>();
  callbacks->AddComponent<CallbacksController>();
}

// The coins-added notice: a framework page, alive wherever a reward is paid.
void BuildCoinsAdded() {
  Canvas& canvas = MakeCanvas("CoinsAddedPopUp", 65);
  GameObject& page = canvas.gameObject();
  page.AddComponent<class DontDestroyOnLoad>();
  Transform& root = page.transform();
  MakeStretched(root, "coinsShade").AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  GameObject& popUp = MakeImage(root, "coinsPopUp", {0, 0}, {620, 400}, kPanel).gameObject();
  Transform& panel = popUp.transform();
  MakeText(panel, "coinsTitle", "COINS ADDED", {0, 140}, {580, 64}, 44, TextAnchor::MiddleCenter, kGold);
  Text& desc = MakeText(panel, "coinsDesc", "", {0, 65}, {580, 56}, 32);
  Text& reward = MakeText(panel, "coinsRewardDesc", "", {0, 5}, {580, 56}, 34, TextAnchor::MiddleCenter, kGold);
  auto* notice = page.AddComponent<CoinsAddedPopUp>();
  Ref<CoinsAddedPopUp> self(notice);
  Button& video = MakeButton(panel, "coinsWatchVideoBtn", "WATCH VIDEO FOR MORE", {0, -85}, {420, 76},
                             {0.18f, 0.36f, 0.62f, 1}, [self] {
                               if (self) self->WatchVideoClick();
                             });
  (void)video;
  Button& close = MakeButton(panel, "coinsCloseBtn", "X", {270, 160}, {70, 70}, {0.82f, 0.3f, 0.26f, 1}, [self] {
    if (self) self->Close();
  });
  notice->PopUp = &popUp;
  notice->CloseBtn = &close.gameObject();
  notice->Desc = &desc;
  notice->RewardDesc = &reward;
}

// The daily calendar and the timed reward: they keep counting across every scene.
void BuildRewardControllers() {
  GameObject* daily = GameObject::Create("DailyRewards");
  daily->AddComponent<DailyRewards>()->rewards = {50, 100, 150, 200, 300, 400, 500};
  GameObject* timed = GameObject::Create("TimedRewards");
  timed->AddComponent<TimedRewards>()->maxTime = 3600;
}

}  // namespace

bool BuildBootScene() {
  MakeCamera("BootCamera", {0, 1, -10}, 0, kNight);

  GameObject* adManager = GameObject::Create("AdManager");
  adManager->AddComponent<class DontDestroyOnLoad>();
  auto* ads = adManager->AddComponent<AdManager>();
  ads->Loading = &BuildLoadingOverlay(adManager->transform());
  ads->WelcomeGiftReward = BuildSettings::GetInt("welcome_gift_reward");
  ads->Game_Category = CategoryFromSettings();
  BuildRemoteConfigReader();

  BuildAdAdapter();
  BuildWelcomeGift();
  BuildScreenUtilities();
  EngagementParts::BuildBootObjects();
  BuildCoinsAdded();
  BuildRewardControllers();
  return true;
}

}  // namespace glimmerfold
