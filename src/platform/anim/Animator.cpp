/*
 * Runs a state machine over clips: each update advances the time of the current state, takes at
 * most one transition and then poses the transform. Play and TakeTransitions both switch state
 * through Enter, which binds the state index to the controller it came from. Triggers wait in a
 * set until a transition uses them or they are reset, and the set of warned names limits each
 * complaint to one log line.
 */
#include "platform/anim/Animator.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

namespace {
int IndexOf(const AnimatorController& c, std::string_view name) {
  for (size_t i = 0; i < c.states.size(); ++i)
    if (c.states[i].name == name) return int(i);
  return -1;
}
// Normalised times are compared with a little slack: sums of frame times fall just short.
constexpr float kSlack = 1e-5f;
}  // namespace

const AnimationClip* Animator::Current() const {
  // The index means nothing in another controller, so after a swap this returns null and Update
  // enters the new default state.
  if (!controller || controller.get() != bound_) return nullptr;
  if (stateIndex_ < 0 || stateIndex_ >= int(controller->states.size())) return nullptr;
  return &controller->states[size_t(stateIndex_)];
}

void Animator::Enter(int stateIndex, double seconds) {
  bound_ = controller.get();
  stateIndex_ = stateIndex;
  const AnimationClip& s = controller->states[size_t(stateIndex)];
  state_ = s.name;
  time_ = seconds;
  // A state without length counts as fully played, so an exit time of 1 holds at once.
  normalized_ = s.length > 0 ? float(time_ / s.length) : 1.f;
}

void Animator::SetTrigger(std::string_view trigger) {
  std::string name(trigger);
  if (!controller || !controller->UsesTrigger(trigger)) {
    if (warned_.insert(name).second)
      Log("Animator on \"" + gameObject().name + "\": no transition listens to trigger \"" + name + "\"; ignored");
    return;
  }
  triggers_.insert(std::move(name));
}

void Animator::ResetTrigger(std::string_view trigger) { triggers_.erase(std::string(trigger)); }

bool Animator::IsTriggerSet(std::string_view trigger) const { return triggers_.count(std::string(trigger)) > 0; }

void Animator::Play(std::string_view stateName, float normalizedTime) {
  int index = controller ? IndexOf(*controller, stateName) : -1;
  if (index < 0) {
    // The prefix keeps state names apart from trigger names in the shared warned_ set.
    std::string key = "state:" + std::string(stateName);
    if (warned_.insert(key).second)
      Log("Animator on \"" + gameObject().name + "\": no state \"" + std::string(stateName) + "\" to play");
    return;
  }
  const AnimationClip& s = controller->states[size_t(index)];
  // Half of a 2 s state starts at 1 s; negative input starts at 0.
  Enter(index, double(std::max(normalizedTime, 0.f)) * double(s.length));
}

void Animator::Update() {
  if (!controller) return;
  if (!Current()) {  // first update, or a new controller
    const AnimationClip* first = controller->DefaultState();
    if (!first) return;
    Enter(int(first - controller->states.data()), 0);
  } else {
    const AnimationClip& s = *Current();
    time_ += double(Time::deltaTime()) * double(speed) * double(s.speed);
    normalized_ = s.length > 0 ? float(time_ / s.length) : 1.f;
  }
  TakeTransitions();
  Pose();
}

void Animator::TakeTransitions() {
  for (int pass = 0; pass < 2; ++pass) {
    const bool anyState = pass == 0;
    for (auto& t : controller->transitions) {
      // Pass 0 takes transitions with an empty source, pass 1 those leaving the current state;
      // only the second may re-enter the same state.
      if (anyState ? (!t.from.empty() || t.to == state_) : t.from != state_) continue;
      if (t.trigger.empty() && t.exitTime < 0) continue;  // nothing would ever hold it back
      if (!t.trigger.empty() && !triggers_.count(t.trigger)) continue;
      if (t.exitTime >= 0 && normalized_ + kSlack < t.exitTime) continue;
      int index = IndexOf(*controller, t.to);
      if (index < 0) {
        std::string key = "to:" + t.to;
        if (warned_.insert(key).second)
          Log("Animator on \"" + gameObject().name + "\": transition to missing state \"" + t.to + "\"");
        continue;
      }
      // Consumed only once the target is known to exist; a missing target leaves the trigger set.
      if (!t.trigger.empty()) triggers_.erase(t.trigger);
      Enter(index, 0);
      return;
    }
  }
}

void Animator::Pose() {
  const AnimationClip* s = Current();
  unsigned mask = controller->Channels();
  if (!s || mask == 0) return;
  if (!hasRest_) {
    // Taken before the first pose and kept even when the controller changes.
    rest_ = AnimationClip::Capture(transform());
    hasRest_ = true;
  }
  s->Apply(transform(), s->ClipTime(time_), rest_, mask);
}

void Animator::Fields(FieldTable& t) {
  t.Add("state", state_);
  t.Add("normalizedTime", normalized_);
  GF_FIELDS(t, speed);
}
