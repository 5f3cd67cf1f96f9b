#include "gameplay/spawners/carmoveinstan.h"

#include "gameplay/spawners/Spawning.h"
#include "platform/base/FieldTable.h"

namespace glimmerfold {

void carmoveinstan::Update() {
  if (!Spawning::TimeRuns()) return;
  t += 0.01f;
  if (double(t) >= 1.3) {  // a float sum against the double constant: the 131st frame
    t = 0;
    Spawning::CloneAt("carmoveinstan", rocketPrefab, barrelEnd, 20);
  }
}

void carmoveinstan::Fields(FieldTable& table) { table.Add("t", t); }

}  // namespace glimmerfold
