#pragma once
// Routines: C++20 coroutines that wait between frames.
//
//   Routine SlowMoTime() {
//     co_await WaitForSeconds{0.4f};   // game seconds: stands still at time scale 0
//     slowMo = false;
//     co_await NextFrame{};
//   }
//   StartCoroutine(SlowMoTime());
//
// A routine runs at once up to its first wait, then resumes in the frame's routine step.
// It stops when its object is deactivated or destroyed (not when the behaviour is disabled).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/object/Time.h"

struct WaitCondition {
  enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Until };
  Kind kind = Kind::None;
  int frame = 0;     // frame in which the wait began; nothing resumes in that frame
  double until = 0;  // seconds on the scaled or unscaled clock
  std::function<bool()> ready;
};

class Routine {
 public:
  struct promise_type {
    WaitCondition wait;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle handle() const { return h_; }
  bool done() const { return !h_ || h_.done(); }
  // Resumes if its wait is over; returns true when the routine has finished.
  bool Step();
  bool Ready() const;

 private:
  Handle h_{};
};

namespace gf::detail {
template <class Fill>
struct Awaiter {
  Fill fill;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    WaitCondition& w = h.promise().wait;
    w = {};
    w.frame = Time::frameCount();
    fill(w);
  }
  void await_resume() const noexcept {}
};
// Spelled out for compilers without aggregate deduction (clang before 17).
template <class Fill>
Awaiter(Fill) -> Awaiter<Fill>;
}  // namespace gf::detail

// Resume in the next frame.
struct NextFrame {
  auto operator co_await() const {
    return gf::detail::Awaiter{[](WaitCondition& w) { w.kind = WaitCondition::Kind::NextFrame; }};
  }
};
// Resume after this many seconds of game time (frozen at time scale 0).
struct WaitForSeconds {
  float seconds;
  auto operator co_await() const {
    return gf::detail::Awaiter{[s = seconds](WaitCondition& w) {
      w.kind = WaitCondition::Kind::ScaledSeconds;
      w.until = Time::timeAsDouble() + s;
    }};
  }
};
// Resume after this many unscaled seconds.
struct WaitForRealSeconds {
  float seconds;
  auto operator co_await() const {
    return gf::detail::Awaiter{[s = seconds](WaitCondition& w) {
      w.kind = WaitCondition::Kind::RealSeconds;
      w.until = Time::unscaledTimeAsDouble() + s;
    }};
  }
};
// Resume on the first frame on which the test holds (tested in the routine step).
struct WaitUntil {
  std::function<bool()> test;
  auto operator co_await() const {
    return gf::detail::Awaiter{[t = test](WaitCondition& w) {
      w.kind = WaitCondition::Kind::Until;
      w.ready = t;
    }};
  }
};
// Resume when an operation with isDone() finishes: a web request, a scene load.
template <class Op>
WaitUntil WaitFor(std::shared_ptr<Op> op) {
  return WaitUntil{[op] { return !op || op->isDone(); }};
}
