#pragma once
// Every key of the saved progress (PrefStore), in one place. Each entry gives the type,
// the default the readers use, and the encoding of yes/no values. Game code reads and
// writes the store directly with these names; nothing caches them.
#include <string>

namespace glimmerfold {

namespace PrefKeys {

// ---- progress and coins
inline constexpr const char* unlockedLevels = "unlockedLevels";  // int, 0: levels 1..n may be played
inline constexpr const char* totalmoney = "totalmoney";          // int, 0: the coin balance
inline constexpr const char* totalScore = "totalScore";          // int, 0: sum of the level rewards
inline constexpr const char* Score = "Score";                    // int, 0: start score of a level (never written)

// ---- guns
inline constexpr const char* SelectedGunNumber = "SelectedGunNumber";  // int, 0: 1-based gun in play
// "gununlocked0" ... "gununlocked9": text, "": "true" when that 0-based gun is owned
inline std::string gununlocked(int index) { return "gununlocked" + std::to_string(index); }

// ---- settings
inline constexpr const char* soundKey = "soundKey";  // int, 0: 0 effects on, 1 off
inline constexpr const char* musicKey = "musicKey";  // int, 0: 0 music on, 1 off

// ---- boot
inline constexpr const char* SessionCount = "SessionCount";          // int, 0: earlier starts
inline constexpr const char* IsGotWelcomeGift = "IsGotWelcomeGift";  // text "true"; existence tested, as text "false"

// ---- engagement, game services and screen (yes/no as the texts "true" and "false")
inline constexpr const char* IsRated = "IsRated";                            // text, "false"
inline constexpr const char* IsFBShared = "IsFBShared";                      // text, "false"
inline constexpr const char* FacebookUsed = "FacebookUsed";                  // text, "false"
inline constexpr const char* YoutubeUsed = "YoutubeUsed";                    // text, "false"
inline constexpr const char* TwitterUsed = "TwitterUsed";                    // text, "false"
inline constexpr const char* InstagramUsed = "InstagramUsed";                // text, "false"
inline constexpr const char* ScocialBtnType = "ScocialBtnType";              // int, 0: next follow button 0..3
inline constexpr const char* LastShownMGIndex = "LastShownMGIndex";          // int, -1
inline constexpr const char* IsGoogleAuthenticate = "IsGoogleAuthenticate";  // text, "false"
inline constexpr const char* EnableFullScreen = "EnableFullScreen";  // int, 0: 1 once the first start toggled it

// ---- daily and timed rewards
inline constexpr const char* LastRewardTime = "LastRewardTime";      // text, "": round-trip date-time
inline constexpr const char* LastReward = "LastReward";              // int, 0: day of the last claim
inline constexpr const char* TimedRewardsTime = "TimedRewardsTime";  // text, "": round-trip date-time

// ---- older scenes
inline constexpr const char* UnlockTheme1 = "UnlockTheme1";      // int, 0
inline constexpr const char* UnlockTheme2 = "UnlockTheme2";      // int, 0
inline constexpr const char* UnlockTheme3 = "UnlockTheme3";      // int, 0
inline constexpr const char* ClickedLevel = "ClickedLevel";      // int, 0
inline constexpr const char* IsClickedRate = "IsClickedRate";    // int, 0 (written 0 when missing)
inline constexpr const char* UnlockedLevels = "UnlockedLevels";  // int, 0: the older level selection's count
inline constexpr const char* TotalScore = "TotalScore";          // int, 0: the older scenes' score and currency
// "Gun1UnLocked" ... "Gun10UnLocked": int, 0: 1 when that 1-based gun is owned in the gun carousel
inline std::string GunUnLocked(int number) { return "Gun" + std::to_string(number) + "UnLocked"; }

}  // namespace PrefKeys

}  // namespace glimmerfold
