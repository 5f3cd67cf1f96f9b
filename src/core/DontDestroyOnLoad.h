#pragma once
// Keep-alive script of the boot scene: when created it moves its own (root) object to the
// set that survives scene changes.
//
// The class shares its name with the engine's free function DontDestroyOnLoad(GameObject*);
// in expressions the function wins, so name the class as `class DontDestroyOnLoad` where a
// type is wanted: obj->AddComponent<class DontDestroyOnLoad>().
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"

namespace glimmerfold {

class DontDestroyOnLoad : public Behaviour {
 public:
  void Awake() override;
};

}  // namespace glimmerfold
