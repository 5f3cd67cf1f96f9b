#pragma once
// Sits on the level complete page: while the page shows, a free gift won by FreeGiftTimer is
// offered there by opening the gift panel (GiftPage), also when the gift is won while the
// page is up. When the page closes the panel goes with it; an unclaimed gift stays won.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;

namespace glimmerfold {

class FreeGiftOffer : public Behaviour {
 public:
  Ref<GameObject> giftPage;  // the gift panel, inactive until a gift is offered

  // The offer of the page showing now, or none.
  static inline Ref<FreeGiftOffer> current;

  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldTable& t) override;

  // Opens the gift panel when a gift is waiting and the panel is not up yet.
  void Offer();
};

}  // namespace glimmerfold
