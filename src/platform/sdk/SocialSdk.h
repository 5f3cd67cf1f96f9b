#pragma once
// A social-network SDK, simulated: initialise, report an application activation, log in
// with read permissions (the sign-in sheet: "sheetConfirmBtn" logs in, "sheetCancelBtn" or
// the back key cancels) and share a link (the share sheet). Per engine; results on the main
// thread: initialisation at the start of the next frame, log-in and share as the player
// answers the sheet.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Engine.h"

class SocialSdk : public EngineSystem {
 public:
  struct LoginResult {
    bool cancelled = false;
    std::string error;
    std::string userId;
    std::vector<std::string> grantedPermissions;
  };
  struct ShareResult {
    bool cancelled = false;
    std::string error;
    std::string postId;
  };

  static SocialSdk& Get();

  void Init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideUnity);
  bool IsInitialized() const { return initialized_; }
  bool IsLoggedIn() const { return loggedIn_; }
  void ActivateApp();
  int activations() const { return activations_; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const LoginResult&)> done);
  void LogOut() { loggedIn_ = false; }
  void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                 const std::string& pictureUrl, std::function<void(const ShareResult&)> done);

  void OnInput() override;

 private:
  bool initialized_ = false, loggedIn_ = false;
  int activations_ = 0, posts_ = 0;
  std::deque<std::function<void()>> later_;
};
