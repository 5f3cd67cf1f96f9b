#pragma once
// Statics that live for one run of the game: an application start begins with each of them
// at its start value. Every owner registers, next to the statics it defines, how to put
// them back; the Engine's constructor resets them all, so a run (and a test that makes an
// engine) never sees what an earlier one left behind.
//
//   // in GameManager.cpp
//   const RunState::Reset kRunState([] { GameManager::score = 0; ... });
class RunState {
 public:
  struct Reset {
    explicit Reset(void (*reset)());
  };
  // Every registered reset, in registration order.
  static void ResetAll();
};
