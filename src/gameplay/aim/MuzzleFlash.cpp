/*
 * Sets a light to full intensity at each enabling and lowers it every frame until it reaches
 * exactly 0, from where Update returns early.
 */
#include "gameplay/aim/MuzzleFlash.h"

#include "platform/base/FieldTable.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/visual/Light.h"

namespace glimmerfold {

void MuzzleFlash::OnEnable() {
  lightComp = gameObject().GetComponent<Light>();
  if (lightComp) lightComp->intensity = 1;
}

void MuzzleFlash::Start() { lightComp = gameObject().GetComponent<Light>(); }

void MuzzleFlash::Update() {
  if (!lightComp || lightComp->intensity <= 0) return;
  lightComp->intensity -= Speed * Time::deltaTime();
  // At the default Speed the fall from 1 to this cut takes about 0.095 s.
  if (lightComp->intensity < 0.05f) lightComp->intensity = 0;
}

void MuzzleFlash::Fields(FieldTable& t) { t.Add("Speed", Speed); }

}  // namespace glimmerfold
