/*
 * Turns a pointer press into the name of the first object under it. The press is tested first, so
 * frames without one cost neither a camera lookup nor a ray.
 */
#include "core/RayTap.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/services/Input.h"
#include "platform/visual/Camera.h"

namespace glimmerfold {

std::optional<std::string> RayTap::HitName(float maxDistance) {
  if (!Input::GetMouseButtonDown(0)) return std::nullopt;
  Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  RaycastHit hit;
  if (!Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit, maxDistance)) return std::nullopt;
  GameObject* obj = hit.gameObject();
  if (!obj) return std::nullopt;
  return obj->name;
}

}  // namespace glimmerfold
