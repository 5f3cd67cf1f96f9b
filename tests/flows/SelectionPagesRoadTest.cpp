// The gun and level pages of the real menu scene, driven with the touches a player makes
// through the automation driver: the level strip scrolled by drags and flings, taps on its
// icons, the final tile once every level is completed, and what the gun page says about
// owned guns and short coins.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "RunScope.h"
#include "app/AutomationDriver.h"
#include "core/Loading.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/services/Input.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/ScrollRect.h"
#include "platform/visual/MeshRenderer.h"
#include "progression/LevelSelectionCs.h"
#include "scenes/SceneRegistry.h"

using namespace glimmerfold;

namespace {

using nlohmann::json;

class SelectionPagesRoadTest : public ::testing::Test, public RunScope {
 protected:
  Engine engine;
  AutomationDriver driver{engine, AutomationDriver::Hooks{}};

  SelectionPagesRoadTest() { RegisterGameScenes(); }

  json Do(const json& cmd) {
    json answer = json::parse(driver.Handle(cmd.dump()));
    EXPECT_TRUE(answer.value("ok", false)) << cmd.dump() << " -> " << answer.dump();
    return answer;
  }
  void Tap(const std::string& name) { Do({{"op", "tap"}, {"name", name}}); }
  void Wait(double s) { Do({{"op", "seconds"}, {"s", s}}); }
  void Frames(int n) { Do({{"op", "frames"}, {"n", n}}); }
  std::string TextOf(const std::string& name) { return Do({{"op", "find"}, {"name", name}}).value("text", ""); }
  std::string Scene() { return SceneManager::GetActiveScene().name; }

  // The menu scene straight away (no boot), then its gun page.
  void OpenGunPage() {
    SceneManager::LoadScene("Menu");
    Wait(2);  // the main menu's entrance
    Tap("playBtn");
    Wait(1.2);
  }
  // The level page with `unlocked` levels open.
  void OpenLevelPage(int unlocked) {
    PrefStore::SetInt("unlockedLevels", unlocked);
    OpenGunPage();
    Tap("gunContinueBtn");
    Wait(1.5);  // the strip slides in
  }

  float StripX() { return GameObject::Find("levelStrip")->transform().localPosition().x; }
  ScrollRect& View() { return *GameObject::Find("levelStripHolder")->GetComponent<ScrollRect>(); }
  Vector2 ScreenOf(const std::string& name) {
    json s = Do({{"op", "find"}, {"name", name}})["screen"];
    return s.is_array() ? Vector2(s[0].get<float>(), s[1].get<float>()) : Vector2(-1, -1);
  }
  // A drag with finger 0: the press, `frames` frames of even moves, and the release unless
  // `hold` more frames come first (-1: no release).
  void Drag(Vector2 from, Vector2 to, int frames, int hold = 0) {
    Input::InjectTouch(0, TouchPhase::Began, from);
    Frames(1);
    for (int f = 1; f <= frames; ++f) {
      Input::InjectTouch(0, TouchPhase::Moved, from + (to - from) * (float(f) / float(frames)));
      Frames(1);
    }
    if (hold < 0) return;
    if (hold > 0) Frames(hold);
    Input::InjectTouch(0, TouchPhase::Ended, to);
    Frames(1);
  }
};

// Level slots are 310 canvas units apart; at 1280 x 720 a canvas unit is a pixel.
constexpr float kSlot = 310;

TEST_F(SelectionPagesRoadTest, ADragCarriesTheStripAndDoesNotPlayTheIconItStartedOn) {
  OpenLevelPage(20);
  const float start = StripX();
  EXPECT_FLOAT_EQ(start, 310 - 310 * 20);  // the start position is still the formula
  const Vector2 on19 = ScreenOf("Lvl(19)");
  Drag(on19, on19 + Vector2(840, 0), 20, 10);  // a slow drag, held still before the release
  Wait(1);
  EXPECT_NEAR(StripX(), start + 840, 3);
  EXPECT_EQ(Scene(), "Menu");
  EXPECT_EQ(LevelSelectionCs::selectedLevel, 0);
  EXPECT_FALSE(Loading::LevelToLoad.has_value());
  // The icons brought on screen are tapped as before.
  Tap("Lvl(17)");
  Wait(0.5);
  EXPECT_EQ(LevelSelectionCs::selectedLevel, 17);
}

TEST_F(SelectionPagesRoadTest, AFlingGlidesOnAfterTheReleaseAndComesToRest) {
  OpenLevelPage(20);
  const Vector2 from = ScreenOf("Lvl(19)");
  Drag(from, from + Vector2(300, 0), 3);  // 100 pixels a frame, let go at once
  const float released = StripX();
  EXPECT_GT(View().velocity(), 1000);
  Wait(0.5);
  EXPECT_GT(StripX(), released + 200);  // still gliding after the finger left
  Wait(6);                              // the glide's tail is long: a seventh of its speed is left after each second
  EXPECT_EQ(View().velocity(), 0);
  const Vector2 lim = View().Limits();
  EXPECT_GE(StripX(), lim.x);
  EXPECT_LE(StripX(), lim.y);
  EXPECT_EQ(LevelSelectionCs::selectedLevel, 0);
}

TEST_F(SelectionPagesRoadTest, PastAnEndTheStripGivesWayAndSpringsBack) {
  OpenLevelPage(1);  // level 1 in the middle: the left end
  EXPECT_FLOAT_EQ(StripX(), 0);
  EXPECT_FLOAT_EQ(View().Limits().y, 0);
  const Vector2 on1 = ScreenOf("Lvl(1)");
  Drag(on1, on1 + Vector2(400, 0), 10, -1);
  const float pulled = StripX();
  EXPECT_GT(pulled, 50);
  EXPECT_LT(pulled, 400);  // gives way less than the finger went
  Input::InjectTouch(0, TouchPhase::Ended, on1 + Vector2(400, 0));
  Wait(1);
  EXPECT_NEAR(StripX(), 0, 0.5f);
  EXPECT_EQ(LevelSelectionCs::selectedLevel, 0);
}

TEST_F(SelectionPagesRoadTest, APressThatHardlyMovesIsStillATap) {
  OpenLevelPage(5);
  EXPECT_FLOAT_EQ(StripX(), -4 * kSlot);
  const Vector2 on5 = ScreenOf("Lvl(5)");
  Drag(on5, on5 + Vector2(4, 3), 2);  // a wobble of five pixels
  Wait(0.5);
  EXPECT_EQ(LevelSelectionCs::selectedLevel, 5);
  EXPECT_EQ(Loading::LevelToLoad.value_or(""), "Level5");
}

TEST_F(SelectionPagesRoadTest, WithEveryLevelCompletedTheFinalTileReplaysTheLastLevel) {
  struct Case {
    int unlocked;
    bool tile;
  };
  for (Case c : {Case{50, false}, Case{51, true}}) {
    SCOPED_TRACE(c.unlocked);
    OpenLevelPage(c.unlocked);
    EXPECT_EQ(Do({{"op", "find"}, {"name", "allClearedTile"}}).value("active", false), c.tile);
    EXPECT_EQ(TextOf("levelsRemaing"), std::to_string(c.unlocked) + "/100");
  }
  // The strip's formula puts the tile in the middle slot, and it does not spring away.
  EXPECT_FLOAT_EQ(StripX(), -50 * kSlot);
  Wait(1);
  EXPECT_FLOAT_EQ(StripX(), -50 * kSlot);
  EXPECT_NEAR(ScreenOf("allClearedTile").x, 640, 1);
  EXPECT_EQ(TextOf("allClearedCaption"), "All levels cleared");
  Tap("allClearedTile");
  ASSERT_TRUE(Do({{"op", "until"}, {"scene", "Level50"}, {"max_s", 15}}).value("ok", false));
  EXPECT_EQ(LevelSelectionCs::selectedLevel, 50);
  EXPECT_EQ(PrefStore::GetInt("unlockedLevels"), 51);
}

TEST_F(SelectionPagesRoadTest, OwnedGunsShowOwnedOrEquippedAndAShortBuySaysHowManyCoinsAreMissing) {
  PrefStore::SetInt("totalmoney", 300);
  PrefStore::SetString("gununlocked2", "true");
  OpenGunPage();
  EXPECT_EQ(TextOf("gunCost"), "EQUIPPED");  // gun 1, the one in hand
  Tap("gunNextBtn");
  EXPECT_EQ(TextOf("gunCost"), "1000 COINS");
  EXPECT_FALSE(Do({{"op", "find"}, {"name", "gunCoinsShort"}}).value("active", true));
  Tap("gunContinueBtn");  // 300 coins do not buy gun 2
  EXPECT_TRUE(Do({{"op", "find"}, {"name", "gunCoinsShort"}}).value("active", false));
  EXPECT_EQ(TextOf("gunCoinsShortTxt"), "YOU NEED 700 MORE COINS");
  EXPECT_EQ(PrefStore::GetInt("totalmoney"), 300);
  EXPECT_EQ(PrefStore::GetString("gununlocked1"), "");
  Wait(3);
  EXPECT_FALSE(Do({{"op", "find"}, {"name", "gunCoinsShort"}}).value("active", true));
  Tap("gunNextBtn");
  EXPECT_EQ(TextOf("gunCost"), "OWNED");  // gun 3, owned but not in hand
  Tap("gunContinueBtn");                  // goes on with it
  Wait(1);
  Tap("lsBackBtn");
  Wait(1);
  EXPECT_EQ(TextOf("gunCost"), "EQUIPPED");
  Tap("gunPrevBtn");
  Tap("gunPrevBtn");
  EXPECT_EQ(TextOf("gunCost"), "OWNED");  // gun 1 is no longer the one in hand
}

// Each part of a gun model: its name, shape, colour, place and size in the model.
using PartList = std::vector<std::tuple<std::string, int, float, float, float, float, float, float>>;
PartList PartsOf(const std::string& modelName) {
  PartList parts;
  for (GameObject* g : GameObject::AllObjects()) {
    if (g->name != modelName) continue;
    for (MeshRenderer* m : g->GetComponentsInChildren<MeshRenderer>(true)) {
      const Vector3 p = m->transform().localPosition(), s = m->transform().localScale();
      parts.emplace_back(m->gameObject().name, int(m->shape), m->color.r + m->color.g * 3 + m->color.b * 9, p.x, p.y,
                         p.z, s.x, s.z);
    }
  }
  return parts;
}

TEST_F(SelectionPagesRoadTest, TheGunPageShowsTheModelEveryGunHasInPlay) {
  SceneManager::LoadScene("Menu");
  Frames(2);
  std::vector<PartList> shown;
  for (int n = 1; n <= 10; ++n) shown.push_back(PartsOf("Gun" + std::to_string(n)));
  SceneManager::LoadScene("Level1");
  Frames(2);
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    PartList held = PartsOf("Gun" + std::to_string(n));
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(shown[size_t(n - 1)], held);
  }
}

}  // namespace
