/*
 * Ends a bottle at its first contact with an object tagged "Ground". A bottle that is not flying
 * reports the failure to GameManager; both kinds then burst and are removed. LevelFailed is a
 * separate route, reached by its registered name and not from the collision.
 */
#include "gameplay/hits/BottleCollisionCheck.h"

#include "gameplay/GameManager.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/physics/Collision.h"

namespace glimmerfold {

BottleCollisionCheck::BottleCollisionCheck() {
  RegisterMethod("LevelFailed", [this] { LevelFailed(); });
}

void BottleCollisionCheck::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Ground") || !isActive) return;
  // Cleared first, so a further contact cannot report the failure or burst the bottle again.
  isActive = false;
  if (!isFlyBottle) {
    Log("Thrown bottle " + gameObject().name + " landed: the level fails");
    if (GameManager::instance) GameManager::instance->LevelFailedCall(GameManager::FailReason::BottleLanded);
  }
  if (blastParticle) Instantiate(blastParticle, transform().position(), Quat::identity);
  Destroy(&gameObject());
}

void BottleCollisionCheck::LevelFailed() { SceneManager::LoadScene("LevelFailedd"); }

void BottleCollisionCheck::Fields(FieldTable& t) { GF_FIELDS(t, isActive, isFlyBottle); }

}  // namespace glimmerfold
