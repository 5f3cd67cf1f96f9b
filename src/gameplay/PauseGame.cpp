#include "gameplay/PauseGame.h"

#include "core/Loading.h"
#include "gameplay/GameManager.h"
#include "platform/base/Reflect.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Time.h"

namespace glimmerfold {

PauseGame::PauseGame() { GF_METHODS(RestartGame, GoToHome); }

void PauseGame::RestartGame() {
  if (GameManager::instance) {
    GameManager::instance->ReStart();
    return;
  }
  // A pause page without a running level controller restarts the scene it is in.
  Time::timeScale = 1.f;
  SceneManager::LoadScene("LoadingScene");
  Loading::LevelToLoad = SceneManager::GetActiveScene().name;
}

void PauseGame::GoToHome() {
  Time::timeScale = 1.f;
  SceneManager::LoadScene("LoadingScene");
  Loading::LevelToLoad = "Menu";
}

}  // namespace glimmerfold
