#include "guns/CheckNextPreBtns.h"

#include "guns/GunSelectionCs.h"

void CheckNextPreBtns::OnEnable() { shownIndx_ = -1; }

void CheckNextPreBtns::Update() {
  GunSelectionCs* page = gunPage ? gunPage.get() : GunSelectionCs::_instance.get();
  if (!page || !page->started() || page->indx == shownIndx_) return;
  shownIndx_ = page->indx;
  page->CheckNextPreBtns();
}
