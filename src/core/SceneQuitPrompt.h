#pragma once
// The scene's own quit prompt, in the scenes that carry one (the older picture menu and the
// camera-flight menu). While one is present it alone answers the back key: the framework's
// exit prompt leaves the key to it, so only one prompt ever opens.
#include "platform/base/Ref.h"

class GameObject;

namespace glimmerfold {

class SceneQuitPrompt {
 public:
  // Set by the prompt's owner when it starts; reads null once its scene is gone.
  static inline Ref<GameObject> owner;

  static bool Present() { return bool(owner); }
};

}  // namespace glimmerfold
