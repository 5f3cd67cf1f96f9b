/*
 * Registers the enabled offer as current, which is how FreeGiftTimer finds the page; the timer
 * then calls Offer after its delay.
 */
#include "engagement/FreeGiftOffer.h"

#include "engagement/FreeGiftTimer.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"

namespace glimmerfold {

void FreeGiftOffer::OnEnable() {
  current = this;
  if (FreeGiftTimer::instance) FreeGiftTimer::instance->ShowFreeGift();
}

void FreeGiftOffer::OnDisable() {
  // Cleared only if still this one, so a page enabled meanwhile keeps its registration.
  if (current.get() == this) current = nullptr;
  if (giftPage) giftPage->SetActive(false);
}

void FreeGiftOffer::Offer() {
  if (!FreeGiftTimer::FreeGiftWon || !giftPage || giftPage->activeSelf()) return;
  giftPage->SetActive(true);
}

void FreeGiftOffer::Fields(FieldTable& t) { GF_FIELDS(t, giftPage); }

}  // namespace glimmerfold
