#pragma once
// A frame-rate read-out on the text of its object ("59.94 FPS"), averaged over windows of
// updateInterval real seconds. Each frame counts time scale / frame time, so paused frames
// count 0. At or above 20 the text turns green and a new window starts; below 20 it turns
// yellow and the window goes on, so the text then follows the running average every frame.
// It also asks the application for 60 frames per second.
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class Text;
class ScreenText;

namespace glimmerfold {

class FPSHUD : public Behaviour {
 public:
  float updateInterval = 0.5f;  // seconds

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

 private:
  void Show(const char* text, Color color);

  float accum = 0;  // sum of time scale / frame time over the window
  int frames = 0;
  float timeleft = 0;  // seconds left in the window
  Ref<Text> text_;
  Ref<ScreenText> screenText_;
};

}  // namespace glimmerfold
