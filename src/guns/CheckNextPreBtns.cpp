/*
 * Polls the gun page each frame and asks it to fade its browse buttons when the index differs from
 * the last one handled.
 */
#include "guns/CheckNextPreBtns.h"

#include "guns/GunSelectionCs.h"

namespace glimmerfold {

void CheckNextPreBtns::OnEnable() { shownIndx_ = -1; }

void CheckNextPreBtns::Update() {
  GunSelectionCs* page = gunPage ? gunPage.get() : GunSelectionCs::_instance.get();
  if (!page || !page->started() || page->indx == shownIndx_) return;
  shownIndx_ = page->indx;
  page->CheckNextPreBtns();
}

}  // namespace glimmerfold
