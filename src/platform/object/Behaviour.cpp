/*
 * Switches a behaviour on and off and lets its methods and routines be reached by name. Delayed
 * calls and running routines are kept in lists of the engine's world, which the frame's scheduled
 * step walks. Cancelling or stopping here only marks an entry, and the engine erases it later, so
 * both may be called from inside that walk.
 */
#include "platform/object/Behaviour.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/detail/World.h"

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before Awake or in an inactive object only the flag changes; World::Wake reads it when the
  // object wakes.
  if (!lifeToken() || !gameObject().activeInHierarchy() || !awoken_) return;
  auto& w = Engine::Current().world();
  if (on) {
    w.Wake(*this);
  } else if (onEnableCalled_) {
    // Cleared before the call, so a script that enables itself again inside OnDisable gets a new
    // OnEnable from Wake. One that switches itself off in Awake never had OnEnable and gets no
    // OnDisable.
    onEnableCalled_ = false;
    OnDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

void Behaviour::RegisterMethod(std::string name, std::function<void()> method) {
  // Wrapped to accept and drop a text argument, so both kinds of method share one table; a
  // repeated name replaces the earlier entry.
  methods_[std::move(name)] = [m = std::move(method)](std::string_view) { m(); };
}

void Behaviour::RegisterMethodWithText(std::string name, std::function<void(std::string_view)> method) {
  methods_[std::move(name)] = std::move(method);
}

void Behaviour::RegisterRoutine(std::string name, std::function<Routine()> routine) {
  routines_[std::move(name)] = std::move(routine);
}

bool Behaviour::HasMethod(std::string_view name) const { return methods_.count(std::string(name)) != 0; }

bool Behaviour::CallMethod(std::string_view name, std::string_view argument) {
  auto it = methods_.find(std::string(name));
  if (it == methods_.end()) return false;
  auto fn = it->second;  // the call may register or replace methods
  fn(argument);
  return true;
}

// A repeat of -1 means one call only.
void Behaviour::Invoke(std::string_view method, float delaySeconds) { InvokeRepeating(method, delaySeconds, -1.f); }

void Behaviour::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
  if (!HasMethod(method)) {
    LogError("Invoke: " + TypeName() + " has no method '" + std::string(method) +
             "'; register it with RegisterMethod in the constructor");
    return;
  }
  if (repeatSeconds == 0.f || (repeatSeconds < 0.f && repeatSeconds != -1.f)) {
    LogWarning("InvokeRepeating " + std::string(method) + ": the repeat time must be above 0; calling it once");
    repeatSeconds = -1.f;
  }
  auto& w = Engine::Current().world();
  // The frame number keeps the call out of the current frame even with delay 0. Invoked at time 10
  // with delay 2 and repeat 0.5, it falls due at 12, 12.5, 13.
  w.invokes.push_back({Ref<Behaviour>(this), std::string(method), Time::timeAsDouble() + double(delaySeconds),
                       double(repeatSeconds), Time::frameCount()});
}

void Behaviour::CancelInvoke() {
  for (auto& e : Engine::Current().world().invokes)
    if (e.owner.get() == this) e.owner.reset();
}

void Behaviour::CancelInvoke(std::string_view method) {
  for (auto& e : Engine::Current().world().invokes)
    if (e.owner.get() == this && e.method == method) e.owner.reset();
}

bool Behaviour::IsInvoking() const {
  for (auto& e : Engine::Current().world().invokes)
    if (e.owner.get() == this) return true;
  return false;
}

bool Behaviour::IsInvoking(std::string_view method) const {
  for (auto& e : Engine::Current().world().invokes)
    if (e.owner.get() == this && e.method == method) return true;
  return false;
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
  if (!lifeToken() || !gameObject().activeInHierarchy()) {
    LogWarning("A routine of " + TypeName() + " could not start: '" + gameObject().name + "' is inactive");
    return 0;
  }
  auto& w = Engine::Current().world();
  auto entry = std::make_unique<Engine::World::RoutineEntry>();
  entry->owner = Ref<Behaviour>(this);
  entry->id = w.nextRoutineId++;
  entry->routine = std::move(routine);
  // The entry lives on the heap, so this pointer holds even if the routine starts others and the
  // list grows.
  auto* e = entry.get();
  RoutineId id = e->id;
  w.routines.push_back(std::move(entry));
  // Runs now, up to its first wait.
  e->routine.handle().resume();
  // A routine without waits is already finished here; its id is still returned, since 0 means it
  // did not start.
  if (e->routine.done()) e->stopped = true;
  return id;
}

RoutineId Behaviour::StartCoroutine(std::string_view name) {
  auto it = routines_.find(std::string(name));
  if (it == routines_.end()) {
    LogError("StartCoroutine: " + TypeName() + " has no routine '" + std::string(name) +
             "'; register it with RegisterRoutine in the constructor");
    return 0;
  }
  // Each start calls the factory for a fresh routine, so one name can run several times at once.
  return StartCoroutine(it->second());
}

void Behaviour::StopCoroutine(RoutineId id) {
  for (auto& e : Engine::Current().world().routines)
    if (e->id == id && e->owner.get() == this) e->stopped = true;
}

void Behaviour::StopAllCoroutines() { Engine::Current().world().StopRoutines(this); }
