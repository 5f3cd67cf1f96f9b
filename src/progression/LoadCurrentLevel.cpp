/*
 * Turns a button's object name into a level start. Start parses the name and keeps the number, so
 * renaming the object later changes nothing. A press checks that number against the stored
 * unlocked count and the list of scene names before it records the choice and opens the loading
 * scene.
 */
#include "progression/LoadCurrentLevel.h"

#include <charconv>

#include "core/Loading.h"
#include "core/PrefKeys.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Text.h"
#include "progression/LevelSelectionCs.h"
#include "progression/ThemeRun.h"

namespace glimmerfold {

LoadCurrentLevel::LoadCurrentLevel() {
  RegisterMethod("OnCurrentLevelLoad", [this] { OnCurrentLevelLoad(); });
}

int LoadCurrentLevel::LevelNumberFromName(const std::string& name) {
  // Characters are counted from 0: "Lvl(7)" gives "7)", "Lvl(12)" gives "12".
  if (name.size() < 5) return 0;
  // Two characters are enough for levels up to 99.
  std::string part = name.substr(4, name.size() < 6 ? 1 : 2);
  if (part.size() == 2 && part[1] == ')') part.resize(1);
  int number = 0;
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), number);
  // Parsing must use up the whole part, so "7x" gives 0. A minus sign does parse: "Lvl(-5)" gives
  // -5, which the tests for less than 1 turn away.
  if (ec != std::errc() || end != part.data() + part.size()) return 0;
  return number;
}

void LoadCurrentLevel::Start() {
  const std::string& name = gameObject().name;
  currentLevelNum = LevelNumberFromName(name);
  if (currentLevelNum < 1)
    LogError("LoadCurrentLevel: the button name '" + name + "' gives no level number (expected a name like Lvl(7))");
  if (LevelText) LevelText->text = "LEVEL " + std::to_string(currentLevelNum);
}

void LoadCurrentLevel::OnCurrentLevelLoad() {
  // A button whose name gave no number holds 0 and stops here too.
  if (currentLevelNum < 1 || currentLevelNum > PrefStore::GetInt(PrefKeys::unlockedLevels)) return;
  std::vector<std::string> names =
      LevelSelectionCs::_instance ? LevelSelectionCs::_instance->LevelNames : LevelSelectionCs::DefaultLevelNames();
  // The unlocked count can be one more than the number of levels, so level 51 may pass the test
  // above and still have no entry in a list of 50.
  if (currentLevelNum > int(names.size())) {
    LogError("LoadCurrentLevel: level " + std::to_string(currentLevelNum) + " has no scene name (the list has " +
             std::to_string(names.size()) + ")");
    return;
  }
  LevelSelectionCs::selectedLevel = currentLevelNum;
  ThemeRun::Clear();
  SceneManager::LoadScene("LoadingScene");
  Loading::LevelToLoad = names[size_t(currentLevelNum - 1)];
}

void LoadCurrentLevel::Fields(FieldTable& t) { t.Add("currentLevelNum", currentLevelNum); }

}  // namespace glimmerfold
