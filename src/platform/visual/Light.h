#pragma once
// A light for the renderer (the muzzle flash fades one by script). Data only.
#include "platform/base/Math.h"
#include "platform/object/Behaviour.h"

class Light : public Behaviour {
 public:
  enum class Type { Point, Spot, Directional };
  Type type = Type::Point;
  Color color = Color::White();
  float intensity = 1.f;   // 0 is dark; 1 is the usual brightness
  float range = 10.f;      // world units (point and spot)
  float spotAngle = 30.f;  // full cone angle, degrees (spot); a spot shines along the object's forward axis

  void Fields(FieldTable& t) override;
};
