/*
 * Copies an animal template on a repeating timer.
 */
#include "gameplay/spawners/InstantiateAnimal.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"

namespace glimmerfold {

InstantiateAnimal::InstantiateAnimal() {
  // The timer in Start asks for the method by this name, so the two strings must agree.
  RegisterMethod("InstAnimal", [this] { InstAnimal(); });
}

void InstantiateAnimal::Start() { InvokeRepeating("InstAnimal", StartTime, RepeatTime); }

void InstantiateAnimal::InstAnimal() {
  if (!Animal) {
    LogWarning("InstantiateAnimal: no animal template set; nothing released");
    return;
  }
  // The pose is read at each release, so a spawner that moves releases from where it is then.
  Instantiate(Animal, transform().position(), transform().rotation());
}

void InstantiateAnimal::Fields(FieldTable& t) { GF_FIELDS(t, StartTime, RepeatTime); }

}  // namespace glimmerfold
