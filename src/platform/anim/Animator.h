#pragma once
// Plays an AnimatorController on its object: enters the default state at its first update,
// advances the current state by scaled game time in the Update pass (so it stands still at
// time scale 0), takes transitions, and poses the object's transform from the state's
// tracks (relative to the rest pose taken at the first update).
//
// Triggers: SetTrigger keeps the trigger set until a transition consumes it or
// ResetTrigger clears it, so a trigger fired in a state that has no way out on it waits
// until a state that has one is reached. A trigger that no transition of the controller
// listens to is dropped with one log line (per name and animator).
//
// Disabling the animator freezes it where it is (state, time and pose are kept).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/object/Behaviour.h"

class Animator : public Behaviour {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1.f;  // multiplies the time every state advances by

  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool IsTriggerSet(std::string_view trigger) const;
  // Switches to a state at once, from the given normalised time (also when already in it).
  // An unknown state logs one line and changes nothing.
  void Play(std::string_view stateName, float normalizedTime = 0);

  // Empty before the first update (or without controller).
  const std::string& currentStateName() const { return state_; }
  bool IsInState(std::string_view stateName) const { return state_ == stateName; }
  // Seconds played in the current state ÷ its length. Keeps growing past 1: a state played
  // once through reads 1 and more, a looping state's whole part counts the loops.
  float normalizedTime() const { return normalized_; }
  // Seconds played in the current state.
  float stateTime() const { return float(time_); }

  void Update() override;
  void Fields(FieldTable& t) override;

 private:
  const AnimationClip* Current() const;
  void Enter(int stateIndex, double seconds);
  void TakeTransitions();
  void Pose();

  std::string state_;
  int stateIndex_ = -1;                        // into controller->states
  const AnimatorController* bound_ = nullptr;  // controller the index belongs to
  double time_ = 0;
  float normalized_ = 0;
  std::unordered_set<std::string> triggers_;
  std::unordered_set<std::string> warned_;
  AnimationClip::RestPose rest_;
  bool hasRest_ = false;
};
