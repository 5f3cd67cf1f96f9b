#pragma once
// On a page: objects outside the page's canvas (3D controls in front of the menu camera)
// show while the page is shown and hide with it.
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;

namespace glimmerfold {

class ShowWithPage : public Behaviour {
 public:
  std::vector<Ref<GameObject>> objects;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetAll(bool active);
};

}  // namespace glimmerfold
