/*
 * Maps the tag of a shot object to its outcome and returns the row that was used. Apply handles
 * "Box" first, without looking at test; glass, bottles and characters share that flag, so one shot
 * affects just one of them until the caller clears it. Bottles are settled here through bursts,
 * removal and the GameManager counters, while characters are passed on to their TargetCharacter. A
 * missing sound controller, level or effect is skipped.
 */
#include "gameplay/hits/HitTable.h"

#include <string>

#include "core/SoundController.h"
#include "gameplay/GameManager.h"
#include "gameplay/hits/GlassPane.h"
#include "gameplay/hits/TargetCharacter.h"
#include "gameplay/screen/SlowMotion.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/SphereCollider.h"

namespace glimmerfold {

namespace {
void BottleShot() {
  if (SoundController::Static) SoundController::Static->Playbottleshoot();
}

// A burst copy at the hit object, removed after `life` seconds.
void Burst(const Template& t, GameObject& at, float life) {
  if (!t) return;
  Destroy(Instantiate(t, at.transform().position(), at.transform().rotation()), life);
}

GameManager* Level() { return GameManager::instance.get(); }

void CountTarget() {
  GameManager* gm = Level();
  if (!gm) return;
  gm->IncreaseScore();
  gm->DecreaseTgcount();
}

void KillCharacter(GameObject& part, const char* type) {
  // The object hit is a body part, so the character is looked for above it. Without one the error
  // is logged, yet Apply still returns Row::Character.
  auto* character = part.GetComponentInParent<TargetCharacter>();
  if (!character) {
    LogError("Hit a character part '" + part.name +
             "' that has no TargetCharacter above it; put every part under a character");
    return;
  }
  character->Die(type);
}
}  // namespace

bool HitTable::IsBottleTag(const std::string& tag) {
  return tag == "bottleblue" || tag == "bottleGreen" || tag == "bottleYellow" || tag == "bottlePink" ||
         tag == "Spclbottle";
}

bool HitTable::IsCharacterTag(const std::string& tag) {
  return tag == "Head" || tag == "LeftHand" || tag == "RightHand" || tag == "Body";
}

HitTable::Row HitTable::Apply(GameObject& hit, const Effects& fx, bool& test) {
  const std::string& tag = hit.tag;
  if (tag == "Box") {
    BottleShot();
    Destroy(&hit);
    if (GameManager* gm = Level()) gm->IncreaseBullets();
    return Row::Box;
  }
  if (tag == "Glass") {
    if (test) return Row::None;
    test = true;
    if (auto* pane = hit.GetComponent<GlassPane>()) pane->TakeHit();
    return Row::Glass;
  }
  bool bottle = IsBottleTag(tag), character = IsCharacterTag(tag);
  // Leaving before test is set means an object without a row does not use up the shot.
  if (!bottle && !character) return Row::None;
  if (test) return Row::None;
  test = true;

  if (character) {
    KillCharacter(hit, tag == "Head" ? "Head" : tag == "LeftHand" ? "Left" : tag == "RightHand" ? "Right" : "Body");
    return Row::Character;
  }

  BottleShot();
  if (tag == "bottleGreen") {
    GameManager* gm = Level();
    // Read before CountTarget runs, so 1 means that this bottle is the last target; only then is
    // slow motion switched on.
    if (gm && gm->Tgcount == 1)
      if (GameObject* cam = GameObject::FindWithTag("MainCamera"))
        if (auto* slow = cam->GetComponent<SlowMotion>()) slow->SetEnabled(true);
    // The bottle stays for 2 s while it blasts, so its sphere collider goes off at once to keep
    // later shots from counting it again.
    if (auto* sphere = hit.GetComponent<SphereCollider>()) sphere->SetEnabled(false);
    Burst(fx.particalsGreen, hit, 2);
    Burst(fx.whiteBlood, hit, 2);
    if (auto* anim = hit.GetComponent<Animator>()) anim->SetTrigger("Blast");
    Destroy(&hit, 2);
    CountTarget();
  } else if (tag == "Spclbottle") {
    Burst(fx.particalsSpcl, hit, 1);
    Destroy(&hit);
    if (GameManager* gm = Level()) {
      gm->IncreaseScorebybonus();
      gm->DecreaseTgcount();
      gm->IncreaseBullets();
      gm->increaseTime();
    }
  } else {
    // Pink is the remaining case: IsBottleTag has let no other tag through to here.
    Burst(tag == "bottleblue"     ? fx.particalsBlue
          : tag == "bottleYellow" ? fx.particalsYellow
                                  : fx.particalsPink,
          hit, 1);
    Destroy(&hit);
    CountTarget();
  }
  return Row::Bottle;
}

}  // namespace glimmerfold
