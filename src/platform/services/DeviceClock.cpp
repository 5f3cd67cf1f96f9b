/*
 * Computes the time from either the system clock or a base time plus the running source's progress
 * since Set, with the accumulated jumps added last in both cases.
 */
#include "platform/services/DeviceClock.h"

#include <chrono>

DateTime DeviceClock::Now() {
  if (set_) return base_ + TimeSpan::FromSeconds(Running() - runningAtSet_) + jump_;
  using namespace std::chrono;
  const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  // Nanoseconds divided by 100 give ticks of 100 ns.
  return DateTime::FromUnixTicks(since / 100) + jump_;
}

void DeviceClock::Set(DateTime utc) {
  set_ = true;
  base_ = utc;
  runningAtSet_ = Running();
  jump_ = {};
}

void DeviceClock::Advance(double seconds) { jump_ = jump_ + TimeSpan::FromSeconds(seconds); }

void DeviceClock::SetRunningSource(std::function<double()> seconds) {
  // A set clock keeps its reading across the change of source.
  if (set_) {
    // The jump is taken out because Now adds it again. With base 10:00:00, 5 s run and a 60 s
    // jump, Now is 10:01:05 and the new base 10:00:05.
    base_ = Now() - jump_;
    running_ = std::move(seconds);
    runningAtSet_ = Running();
    return;
  }
  running_ = std::move(seconds);
}

void DeviceClock::Reset() {
  set_ = false;
  base_ = {};
  runningAtSet_ = 0;
  jump_ = {};
}

double DeviceClock::Running() { return running_ ? running_() : 0.0; }
