/*
 * Converts between screen pixels and the world for a perspective camera, and builds the renderer's
 * matrices. ScreenPointToRay and WorldToScreenPoint are inverses built on the same half-angle
 * tangent and aspect, so a change to one must be matched in the other.
 */
#include "platform/visual/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"

Camera* Camera::main() {
  // Disabled cameras are skipped, so the first enabled one with the tag wins.
  for (GameObject* g : GameObject::FindGameObjectsWithTag("MainCamera"))
    if (auto* c = g->GetComponent<Camera>(); c && c->enabled()) return c;
  return nullptr;
}

Vector2 Camera::ScreenSize() { return Vector2(float(Screen::width()), float(Screen::height())); }

float Camera::aspect() const {
  Vector2 s = ScreenSize();
  // Falls back to a square view while the screen has no height, avoiding a division by zero.
  return s.y > 0 ? s.x / s.y : 1.f;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Vector2 s = ScreenSize();
  // Normalised device coordinates, -1..1, y up.
  float nx = s.x > 0 ? screen.x / s.x * 2.f - 1.f : 0.f;
  float ny = s.y > 0 ? screen.y / s.y * 2.f - 1.f : 0.f;
  float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  // A point on the plane one unit ahead: with a 60 degree field of view its top edge is at y
  // 0.577.
  Vector3 local(nx * tanHalf * aspect(), ny * tanHalf, 1.f);
  const Transform& t = transform();
  return Ray{t.position(), glm::normalize(t.rotation() * local)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform& t = transform();
  Vector3 local = glm::inverse(t.rotation()) * (world - t.position());
  Vector2 s = ScreenSize();
  float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  // On the camera's own plane the division below would blow up, so the screen centre stands in.
  // Behind the camera the negative z mirrors x and y, so callers must check z.
  if (std::fabs(local.z) < 1e-6f) return Vector3(s.x / 2, s.y / 2, local.z);
  float nx = local.x / (local.z * tanHalf * aspect());
  float ny = local.y / (local.z * tanHalf);
  return Vector3((nx + 1.f) * 0.5f * s.x, (ny + 1.f) * 0.5f * s.y, local.z);
}

glm::mat4 Camera::ViewMatrix() const {
  // World is left-handed (Z forward); GL looks down -Z, so flip Z after the inverse pose.
  const Transform& t = transform();
  // The translation applies first, then the inverse rotation.
  glm::mat4 inv = glm::mat4_cast(glm::inverse(t.rotation())) * glm::translate(glm::mat4(1.f), -t.position());
  return glm::scale(glm::mat4(1.f), Vector3(1, 1, -1)) * inv;
}

glm::mat4 Camera::ProjectionMatrix() const {
  return glm::perspective(fieldOfView * Mathf::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

void Camera::Fields(FieldTable& t) { GF_FIELDS(t, fieldOfView, nearClipPlane, farClipPlane); }
