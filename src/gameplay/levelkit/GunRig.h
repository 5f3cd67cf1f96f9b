#pragma once

class GameObject;

namespace glimmerfold {

// Dresses the level's camera rig (the object with the main camera) for play: the aim and
// fire controller with its hit bursts and muzzle blast, the ten gun models "Gun1" ...
// "Gun10" at the lower right of the view (the muzzle point at the selected gun), slow
// motion (off until the last green bottle) and the field-of-view fit on the camera. It also
// makes sure the scene has what the hit rules need: the "DeathSound" player and a collider
// on the "Ground" (made earlier in the same build).

void BuildGunRig(GameObject& rig);

}  // namespace glimmerfold
