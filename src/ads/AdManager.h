#pragma once
// The framework object of the boot scene, alive for the whole run. Here: the boot steps
// (screen kept awake, sessions counted, the welcome gift at the first start, the menu scene
// opened once the menu advert picture is in or after 8 s), the page hook RunActions and the
// configuration that the remote documents fill in (XMLReader) with its defaults.
// The advert scheduling behind RunActions comes with the advert work.
#include <functional>
#include <memory>
#include <string>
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
  std::vector<int> AdInPages{1, 0, 0, 4, 0, 6};  // page switches; entry 0 == 1 enables the menu advert
  int WelcomeGiftReward = 100;         // coins of the welcome gift (scene preset; setting "welcome_gift_reward")

  // Remote configuration: the remote documents (XMLReader) replace these at every start;
  // whatever they do not give keeps the value below or the boot scene's preset.
  std::string AllCommonUrl;          // the common document; default from the settings (remote host)
  std::string MenuAdUrl;             // the menu-ad document; chosen by Game_Category when created
  GameCategory Game_Category = GameCategory::Driving;  // picks the menu-ad document (setting "game_category")
  std::vector<int> RatingPopInLevels;   // levels whose completion prompts for a rating
  std::vector<int> SharingPopInLevels;  // levels whose completion prompts for a share
  int RateCoins = 0;                    // coins for rating
  int ShareCoins = 0;                   // coins for sharing
  std::string RateDesc;                 // rating prompt text; empty keeps the page's own
  std::string ShareDesc;                // sharing prompt text; empty keeps the page's own
  std::string ShareUrl;                 // the shared link; default from the settings (share host)
  std::vector<int> RotationAdsList{1, 2, 3};       // interstitial rotation, network codes
  std::vector<int> RotationVideoAdsList{1, 2, 3};  // rewarded-video rotation, network codes
  int AdIndexAtRAdsList = 0;            // current position in RotationAdsList
  int AdIndexAtVideoRAdsList = 0;       // current position in RotationVideoAdsList
  int RotationAdCheckCount = 0;         // positions looked at by the current interstitial advance (limit 3)
  int RotationVideoAdCheckCount = 0;    // the same for the video rotation
  int AdDelay = 90;                     // minimum seconds between two interstitials
  float LastAdShownTime = -90;          // game time of the last interstitial; -AdDelay: the first needs no wait
  float LsAdDelay = 0;                  // seconds from the level page's opening to its interstitial
  float UpgradeAdDelay = 0;             // the same for the gun page
  float LcAdDelay = 0;                  // the same for the level complete page
  float LfAdDelay = 0;                  // the same for the level failed page
  float PreLfAdDelay = 0;               // the same for the page before level failed
  std::string MenuAdImgLink;            // address of the menu advert picture; empty: no menu advert
  std::string MenuAdLinkTo;             // link opened when the menu advert is tapped
  std::string MgLink;                   // the more-games page
  std::string ExitLink;                 // the exit page
  std::vector<std::string> MgImgLinkList;  // more-games picture addresses, packed
  std::vector<std::string> MgLinkToList;   // more-games link targets, packed
  std::vector<std::shared_ptr<Picture>> MgImgList;  // one slot per more-games entry; null until fetched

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
  // Places both rotations on their first non-empty turn (at most three looks each).
  void SetInitialAdIndex();
  // One turn of the interstitial rotation; the caller zeroes RotationAdCheckCount first.
  void setNextInterstitialAdIndex();
  // One turn of the rewarded-video rotation; the caller zeroes RotationVideoAdCheckCount first.
  void setNextVideoAdIndex();
  // The address of the menu-ad document of a game category under the settings' folder;
  // empty for a value outside the enumeration.
  static std::string MenuAdXmlUrl(GameCategory category);

 private:
  void OnSceneLoaded(int buildIndex);
  int sceneLoadedListener_ = 0;
};
