/*
 * Measures the frame rate and writes it to whichever text components share the object. Start finds
 * the texts and opens the first window, Update adds up frames and closes windows, and Show does
 * the writing.
 */
#include "gameplay/screen/FPSHUD.h"

#include <cstdio>

#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/services/Application.h"
#include "platform/ui/ScreenText.h"
#include "platform/ui/Text.h"

namespace glimmerfold {

void FPSHUD::Awake() { Application::targetFrameRate = 60; }

void FPSHUD::Start() {
  text_ = gameObject().GetComponent<Text>();
  screenText_ = gameObject().GetComponent<ScreenText>();
  if (!text_ && !screenText_) {
    LogError("FPSHUD on " + gameObject().name + " needs a text on the same object; the read-out is off");
    SetEnabled(false);
    return;
  }
  timeleft = updateInterval;
}

void FPSHUD::Update() {
  if (!text_ && !screenText_) return;
  // Real frame time: the paused game still renders frames, each counted as 0.
  float frameTime = Time::unscaledDeltaTime();
  timeleft -= frameTime;
  accum += frameTime > 0 ? Time::timeScale / frameTime : 0.f;
  frames += 1;
  if (timeleft > 0) return;
  // frames is at least 1 here, as it was just raised. 30 frames of 1/60 s at time scale 1 sum to
  // 1800, and 1800 / 30 gives 60.
  float fps = accum / float(frames);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f FPS", double(fps));
  if (fps < 20) {
    // The sums and timeleft are kept, so timeleft stays at or below 0 and later frames land here
    // until the average reaches 20.
    Show(buf, Color::Yellow());
  } else {
    Show(buf, Color::Green());
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
  }
}

void FPSHUD::Show(const char* text, Color color) {
  if (text_) {
    text_->text = text;
    text_->color = color;
  }
  if (screenText_) {
    screenText_->text = text;
    screenText_->color = color;
  }
}

void FPSHUD::Fields(FieldTable& t) { GF_FIELDS(t, updateInterval, accum, frames, timeleft); }

}  // namespace glimmerfold
