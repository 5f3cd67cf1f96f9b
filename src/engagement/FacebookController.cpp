/*
 * Drives the social SDK through start-up, log-in and link sharing. Awake either reports an
 * activation or starts the initialisation, whose callback then reports it. Log-in and share
 * results only reach the log; no state is kept here besides the instance.
 */
#include "engagement/FacebookController.h"

#include "ads/AdManager.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/sdk/SocialSdk.h"

namespace glimmerfold {

FacebookController::FacebookController() { GF_METHODS(FBLogIn, FBLogOut, FBShare); }

void FacebookController::Awake() {
  instance = this;
  SocialSdk& sdk = SocialSdk::Get();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  // The SDK may call back long after this, so both callbacks hold a Ref and test it instead of
  // using a bare this.
  Ref<FacebookController> self(this);
  sdk.Init(
      [self] {
        if (self) self->InitCallback();
      },
      [self](bool shown) {
        if (self) self->OnHideUnity(shown);
      });
}

void FacebookController::InitCallback() {
  // The callback carries no result, so success is read from the SDK again.
  if (SocialSdk::Get().IsInitialized())
    SocialSdk::Get().ActivateApp();
  else
    Log("------ Failed to initialise the social SDK");
}

void FacebookController::OnHideUnity(bool isGameShown) {
  Log(std::string("------ Social SDK: game ") + (isGameShown ? "shown" : "hidden"));
}

void FacebookController::FBLogIn() {
  SocialSdk& sdk = SocialSdk::Get();
  if (sdk.IsLoggedIn()) {
    FBLogOut();
    return;
  }
  sdk.LogInWithReadPermissions(perms, [](const SocialSdk::LoginResult& r) {
    // A cancelled log-in and a failed one take the same path and log the same text.
    if (r.cancelled || !r.error.empty()) {
      Log("User cancelled login");
      return;
    }
    std::string granted;
    // Joins with a separator before all but the first, as in "public_profile, email".
    for (const auto& p : r.grantedPermissions) granted += (granted.empty() ? "" : ", ") + p;
    Log("------ Social log-in: user " + r.userId + ", permissions " + granted);
  });
}

void FacebookController::FBLogOut() { SocialSdk::Get().LogOut(); }

void FacebookController::FBShare() {
  const std::string url = AdManager::instance ? AdManager::instance->ShareUrl : "";
  SocialSdk::Get().ShareLink(url, "", "", "", [](const SocialSdk::ShareResult& r) {
    if (r.cancelled)
      Log("------ ShareLink cancelled");
    else if (!r.error.empty())
      Log("------ ShareLink error: " + r.error);
    else if (!r.postId.empty())
      Log("------ ShareLink post id " + r.postId);
    else
      Log("------ ShareLink success");
  });
}

}  // namespace glimmerfold
