#pragma once
// A perspective camera. Screen points are pixels from the bottom-left corner, y up.
#include "platform/base/Math.h"
#include "platform/object/Behaviour.h"

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
 public:
  float fieldOfView = 60.f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  Color backgroundColor{0.45f, 0.68f, 0.92f, 1};
  int depth = 0;  // higher draws later

  // The enabled camera tagged "MainCamera" on an active object, or null.
  static Camera* main();

  // Screen size in pixels (the application's screen).
  static Vector2 ScreenSize();
  float aspect() const;
  // The ray from the camera through a screen point.
  Ray ScreenPointToRay(Vector2 screen) const;
  // World point to screen pixels; z is the distance along the view (negative: behind).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // View and projection for the renderer (right-handed GL clip space).
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;

  void Fields(FieldTable& t) override;
};
