#pragma once
// A cut-out character standing among the bottles (on the root of the character; its parts
// carry the tags "Head", "LeftHand", "RightHand", "Body"). Hitting it plays the death of
// the part hit, drops the fruit it carries, and fails the level 3 s later.
#include <string_view>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class Animator;
class GameObject;

namespace glimmerfold {

class TargetCharacter : public Behaviour {
 public:
  Ref<Animator> anim;                        // taken from its own object at start
  bool handsAnimChar = false;                // waves its hands
  bool cycleChar = false;                    // rides a cycle
  Ref<GameObject> cycleObject;               // the cycle, hidden when it dies
  std::vector<Ref<GameObject>> waterMelons;  // fruit it holds (entries may be gone)

  void Start() override;
  void Fields(FieldTable& t) override;

  // _type: "Head", "Left", "Right" or "Body".
  void Die(std::string_view _type);
  // Times Die has run (a second shot on the character plays it again).
  int deaths() const { return deaths_; }

 private:
  int deaths_ = 0;
};

}  // namespace glimmerfold
