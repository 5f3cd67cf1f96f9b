/*
 * Ends the fruit's fall: the first touch of the ground freezes the body, sets off the burst and
 * starts the timed removal.
 */
#include "gameplay/hits/WaterMelon.h"

#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace glimmerfold {

void WaterMelon::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Ground")) return;
  if (auto* rb = gameObject().GetComponent<Rigidbody>()) {
    // A kinematic body stays where it landed during the second before it is removed.
    rb->isKinematic = true;
    rb->useGravity = false;
  }
  transform().SetEulerAngles(Vector3(0, -90, 0));
  if (auto* anim = gameObject().GetComponent<Animator>()) anim->SetTrigger("Blast");
  for (const Template& p : particles)
    if (p) Instantiate(p, transform().position(), transform().rotation());
  Destroy(&gameObject(), 1);
}

}  // namespace glimmerfold
