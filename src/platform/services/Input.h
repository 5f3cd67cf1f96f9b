#pragma once
// What the player does this frame: touches, the primary pointer, keys, named axes and the
// accelerometer. The windowed front end and the automation driver both feed it through
// the Inject* calls; events wait in a queue. Each frame folds a finger's queued moves into
// one (the last position, the sum of the movement), so a fast drag is seen whole on the
// frame it happened; a touch's beginning and end each keep a frame of their own and a key
// changes at most once per frame, so a press and a release sent together still take two
// frames (a tap).
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};       // pixels, origin at the bottom-left, y up
  Vector2 deltaPosition{0, 0};  // change since the touch's last event
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Escape, Backspace, Return, Space, LeftArrow, RightArrow, UpArrow, DownArrow };

class Input {
 public:
  static int touchCount() { return captured_ ? 0 : int(touches_.size()); }
  static const Touch& GetTouch(int i) { return touches().at(size_t(i)); }
  static const std::vector<Touch>& touches() {
    static const std::vector<Touch> none;
    return captured_ ? none : touches_;
  }

  // The primary pointer (the mouse, or finger 0): 0 is the only button.
  static bool GetMouseButtonDown(int button) { return !captured_ && button == 0 && pointerDown_; }
  static bool GetMouseButton(int button) { return !captured_ && button == 0 && pointerHeld_; }
  static bool GetMouseButtonUp(int button) { return !captured_ && button == 0 && pointerUp_; }
  static Vector2 mousePosition() { return pointerPosition_; }

  static bool GetKeyDown(KeyCode k);
  static bool GetKey(KeyCode k);
  static bool GetKeyUp(KeyCode k);
  // The back key of the device: Escape (Backspace maps to it in the window).
  static bool BackReleased() { return GetKeyUp(KeyCode::Escape); }

  // "Horizontal", "Vertical" (-1..1), "Mouse X", "Mouse Y" (pointer movement this frame).
  static float GetAxis(std::string_view name);
  static bool GetButton(std::string_view name);  // "Fire1": the primary pointer
  static Vector3 acceleration() { return acceleration_; }

  // ---- injection (front end, driver, tests)
  static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
  static void InjectKey(KeyCode key, bool down);
  static void SetAxis(std::string_view name, float value);
  static void SetAcceleration(Vector3 a) { acceleration_ = a; }
  // Press and release of the back key, one frame apart.
  static void InjectBack() {
    InjectKey(KeyCode::Escape, true);
    InjectKey(KeyCode::Escape, false);
  }
  // Events still waiting for a later frame.
  static bool HasPendingEvents();
  // For the rest of this frame nothing sees touches, the pointer's buttons or keys: a
  // full-screen overlay has taken them (it reads them first). The next frame starts clear,
  // so the overlay still gets the release of a press it took.
  static void CaptureFrame() { captured_ = true; }
  static bool capturedThisFrame() { return captured_; }

  // ---- engine
  static void BeginFrame();
  static void Reset();

 private:
  static inline std::vector<Touch> touches_;
  static inline bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
  static inline Vector2 pointerPosition_{0, 0};
  static inline Vector3 acceleration_{0, 0, 0};
  static inline bool captured_ = false;
};
