#pragma once
// A list entrance, each time its object is enabled: listed objects fly in from above, the
// left, below and the right, or grow from nothing, one after the other (world space,
// 0.5 s, ease-out-expo). The listed images take no taps until 0.6 s later. Disabled
// during an entrance, every object is put straight back where it was flying to, so the
// next entrance again ends at the scene's layout.
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class Image;

namespace glimmerfold {

class Trackstweener : public Behaviour {
 public:
  std::vector<Ref<GameObject>> movefrom_obj;   // from above (y + val); delays 0, 0.1, 0.2 ...
  std::vector<Ref<GameObject>> fromLeft_obj;   // from the left (x - val); 0.1, 0.2 ...
  std::vector<Ref<GameObject>> scalefrom_obj;  // grow from (0, 0, 0), ease-out-back; 0.1, 0.2 ...
  std::vector<Ref<GameObject>> fromDown_obj;   // from below (y - val); 0.1, 0.2 ...
  std::vector<Ref<GameObject>> fromRight_obj;  // from the right (x + 1000); 0.1, 0.3, 0.5 ...
  std::vector<Ref<Image>> Test;                // untappable during the entrance
  int val = 500;                               // offset of above, left and below (world units)

  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kTapBlockSeconds = 0.6f;

  Trackstweener();

  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldTable& t) override;

  // The listed images take taps again.
  void EnableRayCasts();

 private:
  struct Home {
    Ref<GameObject> obj;
    Vector3 position, scale;  // world position, local scale
  };
  std::vector<Home> homes_;  // where this entrance's objects end up
};

}  // namespace glimmerfold
