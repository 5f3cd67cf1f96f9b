/*
 * Names the object under the pointer on the frame the primary button goes down; without a press, a
 * main camera or a hit object the result is empty.
 */
#include "menus/RayTap.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics.h"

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
