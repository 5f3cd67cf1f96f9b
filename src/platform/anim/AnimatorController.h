#pragma once
// An animation state machine as data: states (each an AnimationClip) and transitions.
// Shared by every Animator that uses it (hold it as a shared_ptr).
//
// Transitions are tried once per animator update: transitions from any state first, then
// those of the current state, each list in the order added; the first that holds is taken
// (instantly, the new state starting at time 0) and consumes its trigger. A transition
// holds when its trigger is set (or it needs none) and the state has reached its exit time
// (or it has none). A transition from any state never goes to the state already playing.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddState({"Idle", 1, true}).AddState(AnimationClip{"Blast", 0.5f}.Track(...));
//   c->AddTransition(AnimatorController::kAnyState, "Blast", "Blast");
//   c->AddExit("Shoot", "Idle");  // back to Idle when Shoot has played once
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

class AnimatorController {
 public:
  static constexpr const char* kAnyState = "";

  struct Transition {
    std::string from;  // kAnyState ("") for any state
    std::string to;
    std::string trigger;  // empty: no trigger needed
    float exitTime = -1;  // normalised time of the source state to wait for; below 0: none
  };

  std::string name;
  std::vector<AnimationClip> states;
  std::vector<Transition> transitions;
  std::string defaultState;  // empty: the first state

  AnimatorController& AddState(AnimationClip state);
  AnimatorController& AddTransition(std::string from, std::string to, std::string trigger, float exitTime = -1);
  // A transition without trigger once `from` has played to exitTime (1: once through).
  AnimatorController& AddExit(std::string from, std::string to, float exitTime = 1);

  const AnimationClip* FindState(std::string_view stateName) const;
  const AnimationClip* DefaultState() const;
  // Some transition listens to this trigger.
  bool UsesTrigger(std::string_view trigger) const;
  // Channels animated by any state (bits as AnimationClip::Channels).
  unsigned Channels() const;
};
