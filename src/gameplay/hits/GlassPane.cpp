/*
 * Counts shots on a pane, playing the sound for each one, and either removes the pane or makes its
 * renderers look more cracked.
 */
#include "gameplay/hits/GlassPane.h"

#include <algorithm>

#include "core/SoundController.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/visual/MeshRenderer.h"

namespace glimmerfold {

void GlassPane::TakeHit() {
  ++hits;
  if (SoundController::Static) SoundController::Static->Playbottleshoot();
  // With the default of 2, the first hit gives 1 and cracks; the second removes the pane.
  if (hits >= hitsToBreak) {
    Destroy(&gameObject());
    return;
  }
  for (MeshRenderer* look : gameObject().GetComponentsInChildren<MeshRenderer>()) {
    look->pattern = MeshRenderer::Pattern::Zigzag;
    look->patternColor = {1, 1, 1, 0.9f};
    // An alpha of 0.3 becomes 0.55; the cap holds it at 1.
    look->color.a = std::min(1.f, look->color.a + 0.25f);
  }
}

void GlassPane::Fields(FieldTable& t) { GF_FIELDS(t, hitsToBreak, hits); }

}  // namespace glimmerfold
