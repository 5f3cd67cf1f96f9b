/*
 * Simulates a social SDK by holding the initialisation callback in a queue that OnInput drains,
 * and by turning the player's answers on SdkOverlay sheets into result structs. Log-in and sharing
 * finish inside the overlay's callback, not through the queue. Neither checks that Init has
 * completed.
 */
#include "platform/sdk/SocialSdk.h"

#include "platform/base/Log.h"
#include "platform/sdk/SdkOverlay.h"

SocialSdk& SocialSdk::Get() { return Engine::Current().System<SocialSdk>(); }

void SocialSdk::Init(std::function<void()> onInitialized, std::function<void(bool)> onHideUnity) {
  (void)onHideUnity;  // the simulated SDK never covers the game on its own
  later_.push_back([this, onInitialized] {
    initialized_ = true;
    if (onInitialized) onInitialized();
  });
}

void SocialSdk::ActivateApp() { ++activations_; }

void SocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(const LoginResult&)> done) {
  SdkOverlay::Request rq;
  rq.kind = SdkOverlay::Kind::SignInSheet;
  rq.title = "Log in to Facebook";
  rq.text = "The game asks to read your public profile and e-mail address.";
  SdkOverlay::Get().Show(std::move(rq), [this, permissions, done](SdkOverlay::Result r) {
    LoginResult result;
    if (r == SdkOverlay::Result::Confirmed) {
      loggedIn_ = true;
      result.userId = "100000000000001";
      // Whatever was asked for counts as granted; there is no partial grant.
      result.grantedPermissions = permissions;
    } else {
      result.cancelled = true;
    }
    if (done) done(result);
  });
}

void SocialSdk::ShareLink(const std::string& url, const std::string& title, const std::string& description,
                          const std::string& pictureUrl, std::function<void(const ShareResult&)> done) {
  (void)title;
  (void)description;
  (void)pictureUrl;
  SdkOverlay::Request rq;
  rq.kind = SdkOverlay::Kind::ShareSheet;
  rq.title = "Share on Facebook";
  rq.text = url;
  SdkOverlay::Get().Show(std::move(rq), [this, url, done](SdkOverlay::Result r) {
    ShareResult result;
    if (r != SdkOverlay::Result::Confirmed)
      result.cancelled = true;
    else if (url.empty())
      result.error = "nothing to share: the link is empty";
    else
      result.postId = "post_" + std::to_string(++posts_);
    if (done) done(result);
  });
}

void SocialSdk::OnInput() {
  std::deque<std::function<void()>> now;
  // The queue is emptied before the callbacks run, so a callback that calls Init again adds to
  // later_ without disturbing this loop, and its entry waits for the next OnInput.
  now.swap(later_);
  for (auto& f : now) f();
}
