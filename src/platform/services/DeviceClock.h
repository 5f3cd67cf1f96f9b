#pragma once
// The device's calendar clock: what the phone's own clock says now. It reads the system
// clock unless a test or the automation driver has set it; a set clock then runs on with
// the engine's unscaled time (1/60 s per frame headless, the wall clock in the window).
// Either may be moved on by whole jumps. The local zone follows TZ. Main thread only.
#include <functional>

#include "platform/base/DateTime.h"

class DeviceClock {
 public:
  // The device's current date and time.
  static DateTime Now();
  // From now on the clock reads `utc` and runs on from there.
  static void Set(DateTime utc);
  // Moves the clock on (or back, for a negative value) by `seconds`.
  static void Advance(double seconds);
  static bool isSet() { return set_; }
  // The running source a set clock advances with, in seconds (the engine gives its
  // unscaled time); without one a set clock stands still between jumps.
  static void SetRunningSource(std::function<double()> seconds);
  // Back to the system clock (tests, a new run).
  static void Reset();

 private:
  static double Running();
  static inline bool set_ = false;
  static inline DateTime base_;
  static inline double runningAtSet_ = 0;
  static inline TimeSpan jump_;
  static inline std::function<double()> running_;
};
