#pragma once
// The ten gun models, "Gun1" ... "Gun10", each with its own silhouette and an Animator
// whose "Shoot" state is a short recoil (kick back and muzzle climb) that returns to
// "Idle". The one model of each gun: the level holds it at the lower right of the view and
// the gun page shows the same model side-on, so the gun bought is the gun held.
#include <memory>

class AnimatorController;
class GameObject;
class Transform;

namespace glimmerfold {

namespace GunModels {
constexpr int kCount = 10;
// Builds gun `number` (1..10) under `parent`, at the parent's origin, pointing along the
// parent's forward axis.
GameObject& Build(int number, Transform& parent);
// The shared recoil controller ("Idle" looping, "Shoot" 0.22 s, back to "Idle").
std::shared_ptr<const AnimatorController> RecoilController();
// Where the muzzle of gun `number` sits in its own axes.
struct Muzzle {
  float x, y, z;
};
Muzzle MuzzleOf(int number);
// The name plate of gun `number` ("SPARROW P9"), shown on the gun page.
const char* NameOf(int number);
}  // namespace GunModels

}  // namespace glimmerfold
