// The social actions of the framework object: the share through the web-view plugin and the
// follow links of the four networks. Following is not verified: opening the link is enough,
// and the coins come 2 s later with the coins-added notice.
#include <string>

#include "ads/AdManager.h"
#include "core/PrefKeys.h"
#include "platform/base/Log.h"
#include "platform/sdk/WebViewPlugin.h"
#include "platform/services/Application.h"
#include "platform/services/PlatformClasses.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

namespace {

// The networks' public sites with the maker's pages on them.
constexpr const char* kYoutubeLink = "https://www.youtube.com/user/vantorel/feed";
constexpr const char* kTwitterLink = "https://twitter.com/vavedizerode";
constexpr const char* kFacebookLink = "https://www.facebook.com/rorudidoveruvide/";
constexpr const char* kInstagramLink = "https://www.instagram.com/zezadizedarozizavudu/";

constexpr float kCoinsWait = 2;  // seconds from the action to the coins

}  // namespace

void AdManager::FacebookShare(int rewardCoins) {
  // The plugin class is reached for this call only; whatever the share screen does, the
  // coins are paid (the plugin tells nothing back).
  PlatformClasses::CallStatic(WebViewPlugin::kClass, "FBShare", {ShareUrl});
  if (rewardCoins >= 1) StartCoroutine(AddCoinsWithDelay(kCoinsWait, rewardCoins, RewardDescType::Sharing));
}

void AdManager::ShareIT() {
  PlatformClasses::CallStatic(WebViewPlugin::kClass, "shareIt", {std::to_string(int(RewardDescType::Sharing))});
}

namespace {

void Follow(AdManager& ads, const char* link, const char* usedKey, int rewardCoins) {
  Application::OpenURL(link);
  PrefStore::SetString(usedKey, "true");
  if (rewardCoins >= 1)
    ads.StartCoroutine(ads.AddCoinsWithDelay(kCoinsWait, rewardCoins, AdManager::RewardDescType::Sharing));
}

}  // namespace

void AdManager::YoutubeSubscribe(int rewardCoins) { Follow(*this, kYoutubeLink, PrefKeys::YoutubeUsed, rewardCoins); }
void AdManager::TwitterFollow(int rewardCoins) { Follow(*this, kTwitterLink, PrefKeys::TwitterUsed, rewardCoins); }
void AdManager::FBLike(int rewardCoins) { Follow(*this, kFacebookLink, PrefKeys::FacebookUsed, rewardCoins); }
void AdManager::InstagramFollow(int rewardCoins) {
  Follow(*this, kInstagramLink, PrefKeys::InstagramUsed, rewardCoins);
}

}  // namespace glimmerfold
