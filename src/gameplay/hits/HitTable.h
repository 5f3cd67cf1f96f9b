#pragma once
// What a shot does to what it hits, decided by the hit object's tag. The centre ray of the
// aim controller and the projectile Bullet share it. Rows marked once per shot do nothing
// when the shot's `test` flag is already set, and set it otherwise.
//
//   "bottleblue", "bottleYellow", "bottlePink"  once  bottle shot; burst (1 s); bottle gone;
//                                                     score +10, targets -1
//   "Head", "LeftHand", "RightHand", "Body"     once  the character dies; fails 3 s later
//   "bottleGreen"                               once  bottle shot; slow motion when it is the
//                                                     last target; collider off; bursts (2 s);
//                                                     "Blast"; bottle gone after 2 s;
//                                                     score +10, targets -1
//   "Spclbottle"                                once  bottle shot; burst (1 s); bottle gone;
//                                                     score +30, targets -1, bullets +2,
//                                                     time +500 ticks
//   "Box"                                       every bottle shot; box gone; bullets +2
//   "Glass"                                     once  the pane takes a hit: cracked by the
//                                                     first, shattered and gone by the second
//   anything else                                     nothing
#include <string>

#include "platform/object/Template.h"

class GameObject;

namespace glimmerfold {

class HitTable {
 public:
  struct Effects {
    Template particalsBlue, particalsGreen, particalsYellow, particalsPink, particalsSpcl, whiteBlood;
  };
  enum class Row { None, Bottle, Character, Box, Glass };

  // Applies the row for the hit object's tag; returns the row that acted (None when no
  // row matched or a once-per-shot row was skipped).
  static Row Apply(GameObject& hit, const Effects& effects, bool& test);

  // Tags of the five bottle kinds.
  static bool IsBottleTag(const std::string& tag);
  static bool IsCharacterTag(const std::string& tag);
};

}  // namespace glimmerfold
