#include "gameplay/spawners/InstBottle.h"

#include "platform/Collider.h"
#include "platform/FieldTable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void InstBottle::OnTriggerEnter(Collider& other) {
  GameObject& obj = other.gameObject();
  Log(obj.name);
  if (obj.tag != "Hand" || !Animal || !InstPos) return;
  Instantiate(Animal, InstPos->transform().position(), InstPos->transform().rotation());
}

void InstBottle::Fields(FieldTable& t) { t.Add("InstPos", InstPos); }
