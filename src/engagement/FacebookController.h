#pragma once
// The wrapper over the social-network SDK: initialises it (or reports an activation when it
// already is), and offers log-in and sharing the game's link. Pays nothing by itself.
// A framework object of the boot scene, alive for the run.
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class FacebookController : public Behaviour {
 public:
  std::vector<std::string> perms{"public_profile", "email"};  // read permissions asked at log-in

  static inline Ref<FacebookController> instance;

  FacebookController();

  void Awake() override;

  void InitCallback();
  void OnHideUnity(bool isGameShown);
  // Logs out when a user is logged in, otherwise asks for a log-in.
  void FBLogIn();
  void FBLogOut();
  void FBShare();
};

}  // namespace glimmerfold
