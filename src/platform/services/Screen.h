#pragma once
// The screen the game draws on: its size (set by the engine), sleep timeout and full screen.
#include <vector>

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

class Screen {
 public:
  // Full screen on or off. Every assignment is kept in `changes`; the window front end
  // follows the last one.
  struct FullScreenFlag {
    bool on = true;             // a phone game starts full screen
    std::vector<bool> changes;  // every value assigned, in order
    FullScreenFlag& operator=(bool value) {
      on = value;
      changes.push_back(value);
      return *this;
    }
    operator bool() const { return on; }
  };

  static inline int sleepTimeout = SleepTimeout::SystemSetting;  // seconds, or a SleepTimeout value
  static FullScreenFlag fullScreen;

  // Pixels.
  static int width() { return width_; }
  static int height() { return height_; }
  // Called by the engine when the window or render target changes size.
  // Sleep timeout and full screen back to how an application starts (the engine does
  // this when it is made; the size belongs to the window and stays).
  static void ResetRunState() {
    sleepTimeout = SleepTimeout::SystemSetting;
    fullScreen = FullScreenFlag{};
  }
  static void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
};
