#pragma once
// An endless flat ground: the plane through the object's origin, facing along its up axis
// (its scale does not matter). Only for colliders without a rigid body (a body's plane is
// left out of its shape, with a log line). Cheaper than a wide box under many resting bodies.
#include "platform/physics/Collider.h"

class PlaneCollider : public Collider {
 public:
  Shape shape() const override {
    Shape s;
    s.kind = Shape::Kind::Plane;
    return s;
  }
};
