/*
 * Builds and queries the state machine data. The adders append and return the controller for
 * chaining, and the order of adding is the order in which lookups search.
 */
#include "platform/anim/AnimatorController.h"

AnimatorController& AnimatorController::AddState(AnimationClip state) {
  // May reallocate the vector, so pointers from FindState or DefaultState must not be held across
  // this call.
  states.push_back(std::move(state));
  return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to, std::string trigger,
                                                      float exitTime) {
  transitions.push_back({std::move(from), std::move(to), std::move(trigger), exitTime});
  return *this;
}

AnimatorController& AnimatorController::AddExit(std::string from, std::string to, float exitTime) {
  return AddTransition(std::move(from), std::move(to), "", exitTime);
}

const AnimationClip* AnimatorController::FindState(std::string_view stateName) const {
  for (auto& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

const AnimationClip* AnimatorController::DefaultState() const {
  if (!defaultState.empty())
    if (const AnimationClip* s = FindState(defaultState)) return s;
  // An unknown default name also falls back to the first state; null means there are no states.
  return states.empty() ? nullptr : &states.front();
}

bool AnimatorController::UsesTrigger(std::string_view trigger) const {
  for (auto& t : transitions)
    if (t.trigger == trigger) return true;
  return false;
}

unsigned AnimatorController::Channels() const {
  unsigned mask = 0;
  // A state with position (1) and one with scale (4) give 5.
  for (auto& s : states) mask |= s.Channels();
  return mask;
}
