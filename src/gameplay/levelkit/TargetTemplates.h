#pragma once
// The targets of the range as templates: bottles of the five kinds (standing, thrown,
// flying, under a parachute), the bonus box, fruit, and the bursts the hit table leaves.
// Each carries its own tag, collider, rigid body and scripts.
//
// Bottles are 0.9 tall with their base at the object's origin. Kinds are marked apart by
// pattern as well as by colour: blue stripes, green dots, yellow rings, pink zigzag,
// special (violet, glowing, gold cap) checker.
#include <optional>
#include <string>
#include <string_view>

#include "platform/object/Template.h"

class GameObject;

namespace glimmerfold {

enum class BottleKind { Blue, Green, Yellow, Pink, Special };

namespace TargetTemplates {
// "blue", "green", "yellow", "pink", "special".
std::optional<BottleKind> ParseKind(std::string_view name);
const char* KindName(BottleKind kind);
const char* TagOf(BottleKind kind);

// Fills `root` with a standing bottle (a static collider; the green one a sphere collider
// and the "Blast" burst animation).
void BuildBottle(GameObject& root, BottleKind kind);
// A bottle lobbed from a launcher: a rigid body sent off along its forward axis (impulse
// `launch`), lifted by BottleThrow (`thrust`, spin), failing the level when it lands.
Template ThrownBottle(BottleKind kind, int launch, float thrust);
// A bottle thrown up by a fountain: a heavy rigid body that bursts on the ground without
// failing the level.
Template FlyingBottle(BottleKind kind, float mass);
// A bottle floating down under a parachute (high drag); bursts on the ground harmlessly.
Template ParachuteBottle(BottleKind kind);
// The bonus box ("Box"): +2 bullets, not a target.
void BuildBox(GameObject& root);
// A melon for a character's hand: kinematic until the character dies.
void BuildFruit(GameObject& root);

// Bursts for the hit table, by kind, and the white splash of the green bottle.
Template BurstOf(BottleKind kind);
Template WhiteSplash();
// Ground burst of a thrown bottle.
Template GroundBurst();
}  // namespace TargetTemplates

}  // namespace glimmerfold
