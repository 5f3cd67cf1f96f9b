/*
 * Drives the projectile along its own z axis and hands whatever it strikes to the shared hit
 * table, whose answer decides whether the projectile goes too.
 */
#include "gameplay/hits/PhysicalBullet.h"

#include "platform/base/FieldTable.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace glimmerfold {

void Bullet::FixedUpdate() {
  if (auto* rb = gameObject().GetComponent<Rigidbody>()) rb->AddRelativeForce(Vector3(0, 0, 15000));
}

void Bullet::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject) return;
  HitTable::Effects fx{particalsBlue, particalsGreen, particalsYellow, particalsPink, particalsSpcl, whiteBlood};
  HitTable::Row row = HitTable::Apply(*collision.gameObject, fx, test);
  // A pane of glass or a skipped row also leaves the projectile in place.
  if (row == HitTable::Row::Bottle || row == HitTable::Row::Box) Destroy(&gameObject());
}

void Bullet::Fields(FieldTable& t) { t.Add("test", test); }

}  // namespace glimmerfold
