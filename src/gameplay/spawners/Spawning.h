#pragma once
// What every spawner does when it fires: a copy of a template placed at a spawn point's
// world position and rotation, removed after its lifetime (seconds of game time; 0 or
// less: it stays).
#include "platform/base/Ref.h"
#include "platform/object/Template.h"

class GameObject;
class Transform;

namespace glimmerfold {

namespace Spawning {
// The frame-counted spawners count only frames in which time runs: under the mission panel
// and the pause page (time scale 0) nothing piles up at the spawn points.
bool TimeRuns();
// The copy, or null (and one log line naming the spawner) when the template or the point
// is missing.
GameObject* CloneAt(const char* spawner, const Template& t, const Ref<Transform>& point, float lifetime);
}  // namespace Spawning

}  // namespace glimmerfold
