// Fuzzes the reading of the two remote documents into AdManager (the common one, root
// "GameData", with its integer lists and more-games entries, and the menu-ad one, root
// "games") over the real boot scene, with the network switched off so the pictures they
// name are asked for and refused.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ads/AdManager.h"
#include "ads/XMLReader.h"
#include "app/AutomationDriver.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/SceneManager.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Reachability.h"
#include "platform/services/XmlDocument.h"
#include "scenes/SceneRegistry.h"

using namespace glimmerfold;

namespace {

struct Game {
  Engine engine{Engine::Options{true}};
  AutomationDriver driver{engine, AutomationDriver::Hooks{}};
  Game() {
    gf::log::SetStderr(false);
    PrefStore::OpenInMemory();
    Reachability::Set(NetworkReachability::NotReachable);
    RegisterGameScenes();
    SceneManager::LoadScene(0);
    for (int i = 0; i < 3; ++i) driver.Step();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game game;
  XMLReader* reader = XMLReader::instance.get();
  if (!reader || !AdManager::instance) return 0;
  XmlDocument doc;
  if (!doc.Parse(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  reader->MainNode = doc.Child("GameData");
  reader->MoreGamesNode = {};
  reader->ReadAllCommonXmlData();
  reader->MainMenuAdNode = doc.Child("games");
  reader->ReadMenuAdXmlData();
  game.driver.Step();  // the picture routines they started run and end
  reader->MainNode = reader->MainMenuAdNode = reader->MoreGamesNode = {};
  return 0;
}
