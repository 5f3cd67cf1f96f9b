#pragma once
// Shared opacity and interaction for a UI object and everything under it. Nested groups
// multiply their alphas unless one ignores its parents.
#include "platform/object/Component.h"
#include "platform/ui/FadeTarget.h"

class CanvasGroup : public Component, public FadeTarget {
 public:
  float alpha = 1.f;           // multiplies into every graphic below; 0 also stops taps
  bool interactable = true;    // false: buttons below are not pressable (they still block taps)
  bool blocksRaycasts = true;  // false: graphics below are not tap targets (taps go through)
  bool ignoreParentGroups = false;

  float fadeAlpha() const override { return alpha; }
  void SetFadeAlpha(float a) override { alpha = a; }

  void Fields(FieldTable& t) override;

 protected:
  void OnAttached() override;
};
