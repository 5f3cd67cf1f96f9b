#pragma once
// The smallest menu scene: the page controller with six plain pages, a click source, four
// silent music tracks and a gun display, registered as "Menu"; "LoadingScene" is an empty
// scene so that scene requests can be seen. Every static the pages share starts fresh.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "RunScope.h"
#include "content/ClipLibrary.h"
#include "core/Loading.h"
#include "gameplay/GameManager.h"
#include "menus/MenuCs.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Canvas.h"
#include "progression/LevelSelectionCs.h"

using namespace glimmerfold;

class MenuFixture : public ::testing::Test, public RunScope {
 protected:
  Engine engine;
  Ref<MenuCs> menu;
  std::vector<Ref<GameObject>> pages;
  std::vector<Ref<AudioSource>> tracks;
  Ref<AudioSource> click;
  Ref<GameObject> guns, gunBg;
  int menuLoads = 0;

  MenuFixture() {
    SceneManager::Register("Menu", 1, [this] {
      BuildMenu();
      return true;
    });
    SceneManager::Register("LoadingScene", 2, [] {
      GameObject::Create("LoadingMarker");
      return true;
    });
  }

  // Loads "Menu" and runs until its controller has started.
  void LoadMenu() {
    SceneManager::LoadScene("Menu");
    engine.RunFrames(2);
  }
  void Seconds(float s) { engine.RunFrames(int(std::lround(s * 60))); }

  GameObject* Page(const std::string& name) {
    for (size_t i = 0; i < MenuCs::PageNames.size(); ++i)
      if (name == MenuCs::PageNames[i]) return pages[i].get();
    return nullptr;
  }
  // Names of the pages active now.
  std::vector<std::string> ActivePages() {
    std::vector<std::string> out;
    for (size_t i = 0; i < pages.size(); ++i)
      if (pages[i] && pages[i]->activeSelf()) out.push_back(MenuCs::PageNames[i]);
    return out;
  }
  std::vector<float> Volumes() {
    std::vector<float> out;
    for (auto& t : tracks) out.push_back(t->volume);
    return out;
  }
  std::string ActiveScene() { return SceneManager::GetActiveScene().name; }

  // Hooks for tests that put more on a page while the scene is built.
  std::function<void(GameObject& page, const std::string& name)> onPage;

 private:
  void BuildMenu() {
    ++menuLoads;
    pages.clear();
    tracks.clear();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* controller = GameObject::Create("MenuController");
    auto* cs = controller->AddComponent<MenuCs>();
    for (const char* name : MenuCs::PageNames) {
      GameObject* page = GameObject::Create(name, &canvas->transform());
      if (onPage) onPage(*page, name);
      page->SetActive(false);
      pages.push_back(page);
      cs->allPages.push_back(page);
    }
    GameObject* snd = GameObject::Create("buttonSnd");
    auto* source = snd->AddComponent<AudioSource>();
    source->clip = ClipLibrary::Get("Click");
    source->playOnAwake = false;
    cs->buttonSnd = source;
    click = source;
    for (const char* clip : {"MenuMusic", "SelectionMusic", "CompleteMusic", "FailedMusic"}) {
      auto* track = GameObject::Create(clip)->AddComponent<AudioSource>();
      track->clip = ClipLibrary::Get(clip);
      track->loop = true;
      track->volume = 0;
      cs->allSounds.push_back(track);
      tracks.push_back(track);
    }
    cs->All3DGuns = guns = GameObject::Create("All3DGuns");
    cs->GunBg = gunBg = GameObject::Create("GunBg");
    menu = cs;
  }
};
