/*
 * Eases the gun page's statistics bars frame by frame, once that page has started.
 */
#include "guns/LerpStats.h"

#include "guns/GunSelectionCs.h"

namespace glimmerfold {

void LerpStats::Update() {
  GunSelectionCs* page = gunPage ? gunPage.get() : GunSelectionCs::_instance.get();
  if (page && page->started()) page->LerpStats();
}

}  // namespace glimmerfold
