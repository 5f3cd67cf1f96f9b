/*
 * Start picks the idle move from the flags. Die turns the part that was hit into a death move,
 * sets the held fruit falling, hides the cycle and asks the game manager to fail the level.
 */
#include "gameplay/hits/TargetCharacter.h"

#include <string>

#include "core/PrefKeys.h"
#include "gameplay/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

void TargetCharacter::Start() {
  anim = gameObject().GetComponent<Animator>();
  if (!anim) return;
  if (handsAnimChar) anim->SetTrigger("handsAnimChar");
  if (cycleChar) anim->SetTrigger("cycleAnimChar");
}

void TargetCharacter::Die(std::string_view _type) {
  deaths_ += 1;
  Log("Character " + gameObject().name + " was hit (" + std::string(_type) + "): the level fails");
  // A missing key reads as 0, and 0 means the sound plays.
  if (PrefStore::GetInt(PrefKeys::soundKey, 0) == 0)
    if (GameObject* death = GameObject::Find("DeathSound"))
      if (auto* source = death->GetComponent<AudioSource>()) source->Play();

  // Any other type, such as "Torso", falls through to "Body".
  const char* trigger = _type == "Head"    ? "HeadShot"
                        : _type == "Left"  ? "LeftShot"
                        : _type == "Right" ? "RightShot"
                                           : "Body";
  if (anim) anim->SetTrigger(trigger);

  for (auto& fruit : waterMelons) {
    if (!fruit) continue;
    if (auto* rb = fruit->GetComponent<Rigidbody>()) {
      // A kinematic body ignores gravity, so both flags have to change before the fruit can fall.
      rb->isKinematic = false;
      rb->useGravity = true;
    }
  }
  if (cycleChar && cycleObject) cycleObject->SetActive(false);
  if (GameManager::instance) GameManager::instance->LevelFailedCall();
}

void TargetCharacter::Fields(FieldTable& t) {
  GF_FIELDS(t, handsAnimChar, cycleChar, cycleObject);
  t.Add("deaths", deaths_);
}

}  // namespace glimmerfold
