#include "platform/services/Input.h"

#include <array>
#include <deque>
#include <map>

namespace {
constexpr int kKeyCount = 8;

struct TouchEvent {
  int id;
  TouchPhase phase;
  Vector2 position;
};
struct KeyEvent {
  KeyCode key;
  bool down;
};

struct InputState {
  std::deque<TouchEvent> touchQueue;
  std::deque<KeyEvent> keyQueue;
  std::array<bool, kKeyCount> held{}, down{}, up{};
  std::map<std::string, float, std::less<>> axes;
  std::map<int, Vector2> lastPosition;  // per finger, for the deltas
};

InputState& S() {
  static InputState s;
  return s;
}
int K(KeyCode k) { return int(k); }
}  // namespace

bool Input::GetKeyDown(KeyCode k) { return !captured_ && S().down[K(k)]; }
bool Input::GetKey(KeyCode k) { return !captured_ && S().held[K(k)]; }
bool Input::GetKeyUp(KeyCode k) { return !captured_ && S().up[K(k)]; }

float Input::GetAxis(std::string_view name) {
  auto& s = S();
  auto it = s.axes.find(name);
  float v = it == s.axes.end() ? 0.f : it->second;
  if (name == "Horizontal" && v == 0.f)
    v = (s.held[K(KeyCode::RightArrow)] ? 1.f : 0.f) - (s.held[K(KeyCode::LeftArrow)] ? 1.f : 0.f);
  if (name == "Vertical" && v == 0.f)
    v = (s.held[K(KeyCode::UpArrow)] ? 1.f : 0.f) - (s.held[K(KeyCode::DownArrow)] ? 1.f : 0.f);
  return v;
}

bool Input::GetButton(std::string_view name) { return name == "Fire1" && pointerHeld_; }

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
  S().touchQueue.push_back({fingerId, phase, position});
}

void Input::InjectKey(KeyCode key, bool down) { S().keyQueue.push_back({key, down}); }

void Input::SetAxis(std::string_view name, float value) { S().axes[std::string(name)] = value; }

bool Input::HasPendingEvents() { return !S().touchQueue.empty() || !S().keyQueue.empty(); }

void Input::BeginFrame() {
  auto& s = S();
  captured_ = false;
  // Touches that ended last frame are gone; the rest rest unless an event moves them.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  // Each finger takes its queued events in order until one must wait for the next frame:
  // a run of moves is folded into one (the last position, the sum of the deltas), while a
  // touch that begins or ends keeps a frame of its own, so a press and a release that
  // arrive together are still a press on one frame and a release on the next (a tap).
  struct Progress {
    int id;
    bool moved;   // took moves this frame (more may fold in)
    bool closed;  // took a began or an end, or a later event had to wait
  };
  std::vector<Progress> progress;
  std::deque<TouchEvent> later;
  for (auto& e : s.touchQueue) {
    Progress* pr = nullptr;
    for (auto& x : progress)
      if (x.id == e.id) pr = &x;
    const bool isMove = e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary;
    if (pr && (pr->closed || !isMove)) {
      pr->closed = true;  // everything after it waits too, so the order is kept
      later.push_back(e);
      continue;
    }
    if (!pr) {
      progress.push_back({e.id, false, false});
      pr = &progress.back();
    }
    Touch* t = nullptr;
    for (auto& x : touches_)
      if (x.fingerId == e.id) t = &x;
    if (e.phase == TouchPhase::Began) {
      if (!t) {
        touches_.push_back({e.id, e.position, {0, 0}, TouchPhase::Began});
      } else {
        t->phase = TouchPhase::Began;
        t->position = e.position;
        t->deltaPosition = {0, 0};
      }
      s.lastPosition[e.id] = e.position;
      pr->closed = true;
      continue;
    }
    if (!t) continue;  // moved or ended without a touch: nothing to change
    Vector2 last = s.lastPosition.count(e.id) ? s.lastPosition[e.id] : t->position;
    t->deltaPosition = t->deltaPosition + (e.position - last);
    t->position = e.position;
    s.lastPosition[e.id] = e.position;
    if (isMove) {
      // Folded moves: moved when any of them was, stationary only when all were.
      t->phase = (pr->moved && t->phase == TouchPhase::Moved) ? TouchPhase::Moved : e.phase;
      pr->moved = true;
      continue;
    }
    t->phase = e.phase;
    pr->closed = true;
    s.lastPosition.erase(e.id);
  }
  s.touchQueue = std::move(later);

  // The primary pointer is finger 0.
  pointerDown_ = pointerUp_ = false;
  for (auto& t : touches_)
    if (t.fingerId == 0) {
      pointerPosition_ = t.position;
      if (t.phase == TouchPhase::Began) pointerDown_ = true;
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) pointerUp_ = true;
      pointerHeld_ = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    }
  bool hasZero = false;
  for (auto& t : touches_) hasZero |= t.fingerId == 0;
  if (!hasZero) pointerHeld_ = false;

  s.down.fill(false);
  s.up.fill(false);
  std::deque<KeyEvent> laterKeys;
  std::array<bool, kKeyCount> keyChanged{};
  for (auto& e : s.keyQueue) {
    int k = K(e.key);
    if (keyChanged[k]) {
      laterKeys.push_back(e);
      continue;
    }
    if (e.down == s.held[k]) continue;
    keyChanged[k] = true;
    s.held[k] = e.down;
    (e.down ? s.down : s.up)[k] = true;
  }
  s.keyQueue = std::move(laterKeys);
}

void Input::Reset() {
  auto& s = S();
  s = InputState{};
  touches_.clear();
  pointerDown_ = pointerHeld_ = pointerUp_ = false;
  pointerPosition_ = {0, 0};
  acceleration_ = {0, 0, 0};
  captured_ = false;
}
