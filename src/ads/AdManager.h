#pragma once
// The framework object of the boot scene, alive for the whole run. Here: the boot steps
// (screen kept awake, sessions counted, the welcome gift at the first start, the menu scene
// opened once the menu advert picture is in or after 8 s) and the advert scheduler behind
// the page hook RunActions: which page preloads and shows an interstitial and when, the two
// rotations of ad networks, the minimum delay between interstitials, rewarded videos and
// where their result goes, the rating or sharing prompt after chosen levels, and delayed
// coin rewards.
//
// Time: game seconds (Time::time), frozen while the time scale is 0. The delayed calls
// ("ShowAd", "RequestAdWithDelay", the prompts) run on this object, which outlives every
// page, so an advert scheduled by a page still shows after that page's scene has gone.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Coroutine.h"

class GameObject;
struct Picture;

namespace glimmerfold {

class AdManager : public Behaviour {
 public:
  enum class PageType { Menu = 0, LvlSelection = 1, Upgrade = 2, InGame = 3, LC = 4, LF = 5, PreLF = 6 };
  enum class RewardType { WelcomeGift = 0, Coins = 1, DoubleCoins = 2, Resume = 3, WatchVideoAgain = 4 };
  enum class RewardDescType { WelcomeGift = 0, WatchVideo = 1, Sharing = 2, Rating = 3, Notification = 4, Other = 5 };
  enum class GameCategory {
    Driving = 0,
    Simulation = 1,
    Action = 2,
    Racing = 3,
    Casual = 4,
    Tapping = 5,
    Match3 = 6,
    Other = 7
  };
  using RewardVideoCallback = std::function<void(bool rewarded)>;

  Ref<GameObject> Loading;             // full-screen loading overlay of the boot scene
  int SessionCount = 0;                // "SessionCount" read at this start, before the increment
  bool IsMenuLoaded = false;           // the menu scene has been asked for this run
  bool IsMenuAdOpened = false;         // the menu advert page has been opened this run
  std::shared_ptr<Picture> menuAdImg;  // the menu advert picture, once downloaded
  int WelcomeGiftReward = 100;         // coins of the welcome gift (scene preset; setting "welcome_gift_reward")
  int RewardToWatchAnotherVideo = 50;  // coins of a video watched from the coins-added notice (scene preset)

  // ---- configuration: the common remote document replaces these at every start; whatever
  // it does not give keeps the value below (or the boot scene's preset).
  std::vector<int> RatingPopInLevels;   // completed levels that prompt for a rating
  std::vector<int> SharingPopInLevels;  // completed levels that prompt for a share
  float PopUpDelayTime = 1;             // seconds from the level complete page to its prompt
  int RateCoins = 0;                    // coins for rating
  int ShareCoins = 0;                   // coins for sharing
  std::string RateDesc;                 // rating prompt text; empty keeps the page's own
  std::string ShareDesc;                // sharing prompt text; empty keeps the page's own
  std::string ShareUrl;                 // the shared link; default from the settings (share host)
  // Page advert switches: slot k is on when it holds exactly k + 1 (0 menu advert,
  // 1 level page, 2 gun page, 3 level complete, 4 page before level failed, 5 level failed).
  std::vector<int> AdInPages{1, 0, 0, 4, 0, 6};
  std::vector<int> RotationAdsList{
      1, 2, 3};  // interstitial rotation: 1 MediationNetwork, 2 AdUnitNetwork, 3 PlacementNetwork, else an empty turn
  std::vector<int> RotationVideoAdsList{1, 2, 3};  // rewarded-video rotation, the same codes
  int AdIndexAtRAdsList = 0;                       // current position in RotationAdsList (-1: none)
  int AdIndexAtVideoRAdsList = 0;                  // current position in RotationVideoAdsList (-1: none)
  int RotationAdCheckCount = 0;                    // positions looked at by the current interstitial advance (limit 3)
  int RotationVideoAdCheckCount = 0;               // the same for the video rotation
  int AdDelay = 90;                                // minimum seconds between two interstitials
  float LastAdShownTime = -90;  // game time of the last interstitial; -AdDelay: the first needs no wait
  float LsAdDelay = 0;          // seconds from the level page's opening to its interstitial
  float UpgradeAdDelay = 0;     // the same for the gun page
  float LcAdDelay = 0;          // the same for the level complete page
  float LfAdDelay = 0;          // the same for the level failed page
  float PreLfAdDelay = 0;       // the same for the page before level failed
  float menuAdDelay = 1;        // seconds before the menu advert shows
  std::string MenuAdImgLink;    // address of the menu advert picture; empty: no menu advert
  std::string MenuAdLinkTo;     // link opened when the menu advert is tapped
  std::string MgLink;           // the more-games page
  std::string ExitLink;         // the exit page

  // ---- the rewarded video under way
  int VideoRewardCoins = 0;                              // coins promised for it
  RewardType VideoRewardType = RewardType::WelcomeGift;  // what it pays for
  RewardVideoCallback RewardSuccessEvent;                // the caller waiting for its result, or none

  // ---- where the remote documents come from, and the more-games lists they fill
  std::string AllCommonUrl;                            // the common document; default from the settings (remote host)
  std::string MenuAdUrl;                               // the menu-ad document; chosen by Game_Category when created
  GameCategory Game_Category = GameCategory::Driving;  // picks the menu-ad document (setting "game_category")
  std::vector<std::string> MgImgLinkList;              // more-games picture addresses, packed
  std::vector<std::string> MgLinkToList;               // more-games link targets, packed
  std::vector<std::shared_ptr<Picture>> MgImgList;     // one slot per more-games entry; null until fetched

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
  // Called by every page, and the level, when it opens (LvlNo: "unlockedLevels"; score: the
  // coin balance on the level complete page, else 0).
  void RunActions(PageType CurrentPage, int LvlNo, int score);
  // The address of the menu-ad document of a game category under the settings' folder;
  // empty for a value outside the enumeration.
  static std::string MenuAdXmlUrl(GameCategory category);

  // ---- rotation: each advance looks at no more than three positions (the caller zeroes
  // the counter first), so in a list of more than three entries it may stop on an empty turn.
  void SetInitialAdIndex();
  void setNextInterstitialAdIndex();
  void setNextVideoAdIndex();

  // ---- interstitials
  // Preloads the next interstitial halfway between now and the earliest allowed show.
  void RequestAd();
  void RequestAdWithDelay();
  // Shows the current turn's interstitial when AdDelay has passed since the last one, and
  // moves the rotation on; too early, it only logs. Reached by delayed calls ("ShowAd").
  void ShowAd();

  // ---- rewarded videos (no delay rule)
  void RequestRewardVideo();
  // The result is paid by CallbacksController by `type`.
  void ShowRewardVideo(int coins, RewardType type);
  // The result goes to SuccessCallback, once; a video that no network started gives none.
  void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback);
  // Called by the ad adapter when a rewarded video ends.
  void VideoWatchedSuccessfully(bool isRewarded);

  // ---- prompts and coins
  // Schedules the rating prompt (first) or the sharing prompt after a completed level,
  // PopUpDelayTime later; true when one was. Needs the network.
  bool CheckAndDisplayPopUp(int LvlNo);
  // Pays `coins` after `waitTime` game seconds, with the coins-added notice.
  Routine AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc);

  // ---- one call each to the engagement pages and services
  void ShowRatePopUp();
  void ShowSharePopUp();
  void ShowSocialBtns();
  void HideSocialBtns();
  void ShowLeaderBoards();
  void ShowAchievements();
  void SubmitScore(int score);
  void UnlockAchievements(int LvlNo);
  void ShowMoreGames();
  void ShowLCMoreGames();
  void HideLCMoreGames();
  // A short on-screen message of the platform.
  void ShowToast(const std::string& msg);

  // ---- social actions (AdManagerSocial.cpp): links and shares, each paying its coins 2 s later
  void FacebookShare(int rewardCoins);
  void ShareIT();
  void FBLike(int rewardCoins);
  void YoutubeSubscribe(int rewardCoins);
  void TwitterFollow(int rewardCoins);
  void InstagramFollow(int rewardCoins);

 private:
  void OnSceneLoaded(int buildIndex);
  // Game-services sign-in when the menu opens.
  void CheckAutoSignIn();
  // Slot k of AdInPages holds its on value.
  bool PageAdOn(int slot) const;
  // Starts the current video turn's network; false when no network was asked.
  bool ShowCurrentRewardVideo();
  int sceneLoadedListener_ = 0;
};

}  // namespace glimmerfold
