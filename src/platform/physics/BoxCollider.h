#pragma once
// A box: `size` along the object's own axes, times its scale.
#include "platform/base/FieldTable.h"
#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
 public:
  Setting<Vector3> size{record(), {1, 1, 1}};

  Shape shape() const override {
    Shape s;
    s.kind = Shape::Kind::Box;
    s.size = size;
    return s;
  }
  void Fields(FieldTable& t) override {
    Collider::Fields(t);
    t.Add("size", size);
  }
};
