/*
 * Registers scene "Boot" with 0; its builder creates an "AdManager" object.
 */
#include "scenes/GameScenes.h"

#include "platform/GameObject.h"
#include "platform/SceneManager.h"

void RegisterGameScenes() {
  SceneManager::Register("Boot", 0, [] {
    GameObject::Create("AdManager");
    return true;
  });
}
