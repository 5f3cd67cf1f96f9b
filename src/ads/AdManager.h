#pragma once
// The framework object of the boot scene, alive for the whole run. Here: the boot steps
// (screen kept awake, sessions counted, the welcome gift at the first start, the menu scene
// opened once the menu advert picture is in or after 8 s) and the page hook RunActions.
// The advert scheduling behind RunActions comes with the advert work.
#include <functional>
#include <memory>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Coroutine.h"
#include "platform/base/Ref.h"

class GameObject;
struct Picture;

class AdManager : public Behaviour {
 public:
  enum class PageType { Menu = 0, LvlSelection = 1, Upgrade = 2, InGame = 3, LC = 4, LF = 5, PreLF = 6 };
  enum class RewardType { WelcomeGift = 0, Coins = 1, DoubleCoins = 2, Resume = 3, WatchVideoAgain = 4 };
  enum class RewardDescType { WelcomeGift = 0, WatchVideo = 1, Sharing = 2, Rating = 3, Notification = 4, Other = 5 };
  enum class GameCategory { Driving = 0, Simulation = 1, Action = 2, Racing = 3, Casual = 4, Tapping = 5, Match3 = 6, Other = 7 };
  using RewardVideoCallback = std::function<void(bool rewarded)>;

  Ref<GameObject> Loading;             // full-screen loading overlay of the boot scene
  int SessionCount = 0;                // "SessionCount" read at this start, before the increment
  bool IsMenuLoaded = false;           // the menu scene has been asked for this run
  bool IsMenuAdOpened = false;         // the menu advert page has been opened this run
  std::shared_ptr<Picture> menuAdImg;  // the menu advert picture, once downloaded
  std::vector<int> AdInPages{0, 0, 0, 0, 0, 0};  // page switches; entry 0 == 1 enables the menu advert
  int WelcomeGiftReward = 100;         // coins of the welcome gift (scene preset; setting "welcome_gift_reward")

  static inline Ref<AdManager> instance;

  AdManager();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Fields(FieldTable& t) override;

  // The device reaches the network through carrier data or a local network.
  static bool isWifi_OR_Data_Availble();
  // The welcome gift at the first start, otherwise the menu scene (after a wait).
  void LoadFirstScene();
  // Waits, then opens the menu scene unless it was already asked for this run.
  Routine OpenMenuScene(float waitTime, bool IsFromXml);
  // Called by every page, and the level, when it opens.
  void RunActions(PageType CurrentPage, int LvlNo, int score);

 private:
  void OnSceneLoaded(int buildIndex);
  int sceneLoadedListener_ = 0;
};
