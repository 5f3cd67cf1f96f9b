#pragma once
// The people of the range, who must not be hit: painted cut-out boards (clothes, face and
// hands) 1.8 tall, feet at the object's origin, facing the camera (-Z). The boards only
// show; the hits land on invisible colliders that keep the figure's blocky shape. The root carries TargetCharacter and
// the Animator with the death falls ("HeadShot", "LeftShot", "RightShot", "Body") and the idle moves ("handsAnimChar"
// waves, "cycleAnimChar" pedals); the parts carry the tags "Head", "LeftHand", "RightHand" and "Body" and their own
// colliders.
#include <string>

#include "platform/base/Math.h"

class GameObject;

namespace glimmerfold {

class TargetCharacter;

namespace CharacterTemplates {
struct Options {
  bool hands = false;      // waves its arms
  bool fruitLeft = false;  // a melon in each hand that it holds
  bool fruitRight = false;
  Color shirt{0.85f, 0.25f, 0.2f, 1};
  // Degrees the boards turn about the figure's up axis, so that a figure walking sideways
  // past the player still shows its face; such a figure's arms are painted on its clothes.
  float boardYaw = 0;
};

// Fills `root` with a character. Fruit is made as children placed in front of the hands.
TargetCharacter& BuildCharacter(GameObject& root, const Options& options);
// A bicycle under a rider (wheels, frame, bars), about 1 m tall; no colliders.
GameObject& BuildCycle(GameObject& parent);
// Reads "red", "blue", "green", "yellow", "purple", "orange" (anything else: red).
Color ShirtColor(const std::string& name);
}  // namespace CharacterTemplates

}  // namespace glimmerfold
