/*
 * Runs a timed episode: the coroutine clears slowMo and later ends the script, while Update
 * applies the time settings.
 */
#include "gameplay/screen/SlowMotion.h"

#include "platform/object/Time.h"

namespace glimmerfold {

SlowMotion::SlowMotion() {
  RegisterRoutine("slowMoTime", [this] { return slowMoTime(); });
}

void SlowMotion::OnEnable() { BeginEpisode(); }

void SlowMotion::Start() { BeginEpisode(); }

void SlowMotion::BeginEpisode() {
  slowMo = true;
  StartCoroutine("slowMoTime");
}

Routine SlowMotion::slowMoTime() {
  co_await WaitForSeconds{0.4f};
  slowMo = false;
  co_await WaitForSeconds{0.2f};
  SetEnabled(false);
}

void SlowMotion::Update() {
  Time::timeScale = 1;
  // slowMo is false from 0.4 s to 0.6 s of the episode.
  if (!slowMo) Time::fixedDeltaTime = 0.02f;
}

}  // namespace glimmerfold
