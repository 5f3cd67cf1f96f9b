#pragma once
// The free-gift countdown, kept across scenes from the first menu scene on: once per second
// of game time it counts down TimerGui, and each time a period ends it marks a free gift as
// won (FreeGiftWon) and starts ten minutes again. A won gift is offered on the level complete
// page (FreeGiftOffer). One lives per run; a later copy (the menu scene loaded again) removes
// itself.
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Coroutine.h"

class GameObject;
class Text;

namespace glimmerfold {

class FreeGiftTimer : public Behaviour {
 public:
  Ref<Text> TimerGui;  // the countdown display ("freeGiftTimerTxt")
  float Minutes = 10;  // time left; the first values are scene presets
  float Seconds = 0;
  // The pill around TimerGui, shown only in the scenes named in shownIn (all of them when
  // the list is empty); elsewhere it hides and the count goes on.
  Ref<GameObject> display;
  std::vector<std::string> shownIn;

  // A free gift is waiting to be claimed; lives for the run only.
  static inline bool FreeGiftWon = false;
  // The timer of this run.
  static inline Ref<FreeGiftTimer> instance;

  FreeGiftTimer();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Fields(FieldTable& t) override;

  // One second of the countdown; at the end of a period: "Time Up", ten minutes again and a gift won.
  void CountDown();
  void MinusSeconds();
  void MinusMinute();  // Minutes - 1 (for controls bound to it)
  void StopTimer();    // both counters 0
  // A won gift: "you won free gift", and ShowPopUp 0.5 s later.
  void ShowFreeGift();
  // Offers the gift on the level complete page when it is showing.
  void ShowPopUp();
  // Shows or hides the display for the scene of that name.
  void PlaceDisplay(const std::string& scene);
  // One CountDown per second of game time for the rest of the run.
  Routine Wait();

  // The display: "9:59", "0:05" (numbers in their shortest form).
  static std::string Shortest(float value);

 private:
  bool duplicate_ = false;  // a later copy that removes itself
  int sceneLoadedListener_ = 0;
};

}  // namespace glimmerfold
