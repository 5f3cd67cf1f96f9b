#pragma once
// A pressable control. The UI system presses it when the primary pointer goes down on its
// tap target (a graphic on its object or below it) and clicks it when the pointer comes up
// over it again; released elsewhere, nothing happens. While held its target graphic is
// tinted with pressedColor; when not interactable, with disabledColor.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class Graphic;

class Button : public Behaviour {
 public:
  // Listeners of a click, called in the order they were added.
  class ClickEvent {
   public:
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return int(listeners_.size()); }
    // Calls every listener (a listener may change the list; the call works on a copy).
    void Invoke() const {
      auto copy = listeners_;
      for (auto& l : copy)
        if (l) l();
    }

   private:
    std::vector<std::function<void()>> listeners_;
  };

  bool interactable = true;
  Ref<Graphic> targetGraphic;  // tinted by the state; the graphic on this object when unset
  Color normalColor = Color::White();
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  ClickEvent onClick;

  // Runs the click listeners now, whatever the state (the UI system checks it first).
  void Click() { onClick.Invoke(); }
  // Interactable, enabled, on an active object, and allowed by every canvas group above.
  bool IsInteractable() const;
  // Held down by the pointer, which is still over it.
  bool isPressed() const { return pressed_; }
  // The tint the target graphic is drawn with now.
  Color CurrentTint() const;
  // The text of the first Text on this object or below it ("" when none).
  std::string label() const;

  void Fields(FieldTable& t) override;

 protected:
  void OnAttached() override;

 private:
  friend class UISystem;
  bool pressed_ = false;
};
