#pragma once
// A sphere: `radius` times the largest axis of the object's scale.
#include "platform/base/FieldTable.h"
#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
 public:
  Setting<float> radius{record(), 0.5f};

  Shape shape() const override {
    Shape s;
    s.kind = Shape::Kind::Sphere;
    s.radius = radius;
    return s;
  }
  void Fields(FieldTable& t) override {
    Collider::Fields(t);
    t.Add("radius", radius);
  }
};
