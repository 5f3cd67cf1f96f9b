/*
 * Places copies of a wheel template on a repeating timer.
 */
#include "gameplay/spawners/Ins.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"

namespace glimmerfold {

Ins::Ins() {
  // InvokeRepeating in Start asks for the method by this name.
  RegisterMethod("CreateWheel", [this] { CreateWheel(); });
}

void Ins::Start() { InvokeRepeating("CreateWheel", 3, 3); }

void Ins::CreateWheel() {
  // Checked on each tick, so a template or point set later works from the next tick on.
  if (!wheel || !dummy) {
    LogWarning("Ins: the wheel template and its spawn point are both needed; no wheel this time");
    return;
  }
  Instantiate(wheel, dummy->transform().position(), dummy->transform().rotation());
}

void Ins::Fields(FieldTable& t) { t.Add("dummy", dummy); }

}  // namespace glimmerfold
