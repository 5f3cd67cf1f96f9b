#pragma once
// Pages of the progression on their own: each is an inactive object whose behaviour wakes
// when the test shows it. A camera looks along +z at the plane z = 0, where the 3D controls
// of the level page stand; "LoadingScene" is an empty scene so that level starts can be seen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RunScope.h"
#include "core/Loading.h"
#include "gameplay/GameManager.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Input.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "progression/LevelCompleteCs.h"
#include "progression/LevelSelectionCs.h"

using namespace glimmerfold;

class ProgressionFixture : public ::testing::Test, public RunScope {
 protected:
  Engine engine;
  Camera* camera = nullptr;

  ProgressionFixture() {
    SceneManager::Register("LoadingScene", 2, [] {
      GameObject::Create("LoadingMarker");
      return true;
    });
    GameObject* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
  }

  void Seconds(float s) { engine.RunFrames(int(std::lround(s * 60))); }
  std::string ActiveScene() { return SceneManager::GetActiveScene().name; }

  GameObject* Page(const std::string& name) {
    GameObject* g = GameObject::Create(name);
    g->SetActive(false);
    return g;
  }
  GameObject* Child(GameObject* parent, const std::string& name, Vector3 local = {0, 0, 0}) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    g->transform().SetLocalPosition(local);
    return g;
  }
  Text* TextOn(GameObject* parent, const std::string& name) { return Child(parent, name)->AddComponent<Text>(); }

  // A 3D control: a unit box with a collider at a world point in view.
  GameObject* Control3D(const std::string& name, Vector3 at) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    g->AddComponent<BoxCollider>();
    return g;
  }
  // The player touches the object on the screen (press and release).
  void TapOn(GameObject* obj) {
    Vector3 s = camera->WorldToScreenPoint(obj->transform().position());
    Input::InjectTouch(0, TouchPhase::Began, {s.x, s.y});
    Input::InjectTouch(0, TouchPhase::Ended, {s.x, s.y});
    engine.RunFrames(2);
  }
};
