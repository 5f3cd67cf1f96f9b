#pragma once
// The game clock. The engine advances it once per frame; game code reads it and sets
// the time scale (the game only ever uses 0 and 1) and the physics step.
struct Time {
  // Multiplies the frame time: 0 stops fixed steps, scaled delayed calls, scaled routines
  // and scaled tweens, but not Update.
  static inline float timeScale = 1.f;
  // Seconds of game time per physics step.
  static inline float fixedDeltaTime = 0.02f;

  // Seconds of game time since start (scaled).
  static float time() { return float(time_); }
  // Seconds of game time this frame (the physics step inside FixedUpdate).
  static float deltaTime() { return deltaTime_; }
  static float unscaledTime() { return float(unscaledTime_); }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  // Seconds since start, not scaled: the wall clock in the window, 1/60 per frame headless,
  // so "real seconds" waits are reproducible in tests.
  static float realtimeSinceStartup() { return float(unscaledTime_); }
  static float fixedTime() { return float(fixedTime_); }
  // Frames since start; the first frame is 1.
  static int frameCount() { return frameCount_; }
  // Game ticks (1/60 s each) this frame, for rules counted in ticks such as a level's
  // countdown. Headless: exactly one per frame. In the window: as many as the real time since
  // the last frame owes, so a slow frame counts several and a "60 s" level lasts 60 real
  // seconds at any frame rate (a frame faster than 1/60 s may count none).
  static int frameTicks() { return frameTicks_; }
  static constexpr double kTickSeconds = 1.0 / 60.0;

  // Precise clocks the scheduler uses (seconds).
  static double timeAsDouble() { return time_; }
  static double unscaledTimeAsDouble() { return unscaledTime_; }

 private:
  friend class Engine;
  static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
  static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  static inline int frameCount_ = 0;
  static inline int frameTicks_ = 0;
  static inline double tickDebt_ = 0;  // ticks owed but not yet counted (window), below one
};
