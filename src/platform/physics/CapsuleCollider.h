#pragma once
// A capsule along one of the object's axes: `height` from end to end (caps included),
// `radius` of the caps. Height scales with that axis, radius with the larger other one.
#include "platform/base/FieldTable.h"
#include "platform/physics/Collider.h"

class CapsuleCollider : public Collider {
 public:
  Setting<float> radius{record(), 0.5f};
  Setting<float> height{record(), 2.f};
  Setting<int> direction{record(), 1};  // 0 x, 1 y, 2 z

  Shape shape() const override {
    Shape s;
    s.kind = Shape::Kind::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
  }
  void Fields(FieldTable& t) override {
    Collider::Fields(t);
    t.Add("radius", radius);
    t.Add("height", height);
    t.Add("direction", direction);
  }
};
