#pragma once
// Scenery of the range: stands for bottles and things to shoot round. All static colliders
// with their base at the object's origin. The moving ones carry bottles as children.
#include <vector>

#include "gameplay/levelkit/TargetTemplates.h"
#include "platform/base/Math.h"

class GameObject;

namespace glimmerfold {

namespace PropTemplates {
// A wooden table; its top is at `height`.
void BuildTable(GameObject& root, float width, float height);
// A shelf of `levels` boards `gap` apart, the first at `gap`.
void BuildShelf(GameObject& root, float width, int levels, float gap);
// A crate of side `size` (an obstacle or a stand).
void BuildCrate(GameObject& root, float size);
// An oil drum, 0.9 tall.
void BuildBarrel(GameObject& root);
// A low wall, `width` × `height`, 0.3 thick.
void BuildWall(GameObject& root, float width, float height);
// A post with a small plate on top at `height`.
void BuildPost(GameObject& root, float height);
// A turntable: a disc at 1 m that turns about y at 25 degrees per second, bottles round
// its rim at `radius`.
void BuildTurntable(GameObject& root, float radius, const std::vector<BottleKind>& bottles);
// A windmill facing the player: a tower and a hub at `height` turning about the view axis
// at `speed` degrees per second, one bottle at the tip of each of its arms.
void BuildWindmill(GameObject& root, float height, float radius, int speed, const std::vector<BottleKind>& bottles);
// A ferris wheel facing the player: a hub at `height` turning at `speed` degrees per second
// and one seat per bottle round its rim at `radius`; the seats hang level, each with its
// bottle standing on it.
void BuildFerrisWheel(GameObject& root, float height, float radius, int speed, const std::vector<BottleKind>& bottles);
// A gallows frame with `bottles.size()` ropes from its beam at `height`, each `length` long
// with a bottle at its end, swinging across the view `swing` degrees either side every
// `period` seconds; neighbouring ropes swing out of step.
void BuildRopeSwing(GameObject& root, float height, float length, float swing, float period,
                    const std::vector<BottleKind>& bottles);
// A painted sign board on a pole, turning in its own axes at (x, y, z) degrees per second.
void BuildSpinner(GameObject& root, Vector3 speeds, float width, float height);
}  // namespace PropTemplates

}  // namespace glimmerfold
