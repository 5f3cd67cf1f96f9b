/*
 * Answers trigger entries by tag and places a template copy.
 */
#include "gameplay/spawners/InstBottle.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

namespace glimmerfold {

void InstBottle::OnTriggerEnter(Collider& other) {
  GameObject& obj = other.gameObject();
  Log(obj.name);
  // Anything without the tag, or a missing template or point, ends here with its name logged but
  // no warning.
  if (obj.tag != "Hand" || !Animal || !InstPos) return;
  Instantiate(Animal, InstPos->transform().position(), InstPos->transform().rotation());
}

void InstBottle::Fields(FieldTable& t) { t.Add("InstPos", InstPos); }

}  // namespace glimmerfold
