// Every page of the real scenes on the screen shapes the game meets, from 4:3 to a phone's
// 13:6: each visible control lies inside the screen. Controls on the level strip scroll
// through its view by design; the view itself must be on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameTestWorld.h"
#include "gameplay/TargetPopUp.h"
#include "menus/Menu.h"
#include "menus/MenuCs.h"
#include "platform/anim/Animator.h"
#include "platform/base/BuildSettings.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UISystem.h"
#include "platform/visual/Camera.h"
#include "platform/visual/TextMesh.h"

using namespace glimmerfold;

namespace {

struct Shape {
  int width, height;
};
const Shape kShapes[] = {{1280, 720}, {1560, 720}, {1024, 768}, {2520, 1080}};  // 16:9, 13:6, 4:3, 21:9

bool IsUnder(const GameObject* obj, const GameObject& parent) {
  for (const Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &parent) return true;
  return false;
}

// "name (x, y, w, h)" of every visible item that reaches past the screen's edges.
std::vector<std::string> Clipped(const std::string& where) {
  std::vector<GameObject*> scrolled;
  for (ScrollRect* view : GameObject::FindObjectsOfType<ScrollRect>())
    if (view->content) scrolled.push_back(view->content.get());
  const float w = float(Screen::width()), h = float(Screen::height()), slack = 0.5f;
  auto outside = [&](const Rect& r) {
    return r.x < -slack || r.y < -slack || r.x + r.width > w + slack || r.y + r.height > h + slack;
  };
  std::vector<std::string> out;
  auto report = [&](const std::string& name, const Rect& r) {
    out.push_back(where + ": " + name + " (" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " +
                  std::to_string(int(r.width)) + ", " + std::to_string(int(r.height)) + ")");
  };
  for (const UISystem::DrawItem& item : UISystem::Get().DrawList()) {
    if (item.color.a <= 0.01f || item.source == UISystem::ItemSource::ScreenText) continue;
    if (item.kind == UISystem::ItemKind::Text && item.text.empty()) continue;
    // The level's clear touch area is sized past the top edge by the level's own rule
    // (700 x 800 design pixels); it shows nothing.
    if (item.object->name == "touchpad") continue;
    bool onStrip = false;
    for (GameObject* content : scrolled) onStrip |= IsUnder(item.object, *content);
    if (!onStrip && outside(item.rect)) report(item.object->name, item.rect);
  }
  for (ScrollRect* view : GameObject::FindObjectsOfType<ScrollRect>()) {
    Rect r = view->gameObject().GetComponent<RectTransform>()->GetScreenRect();
    if (outside(r)) report(view->gameObject().name + " (scroll view)", r);
  }
  return out;
}

class ScreenShapesTest : public ::testing::TestWithParam<Shape> {
 protected:
  ScreenShapesTest() { Screen::SetSize(GetParam().width, GetParam().height); }
  GameTestWorld world;  // puts the screen back to 1280 x 720 when it goes
  std::vector<std::string> clipped;
  void Check(const std::string& where) {
    for (auto& c : Clipped(where)) clipped.push_back(c);
  }
};

TEST_P(ScreenShapesTest, EveryVisibleControlOfEveryPageIsOnScreen) {
  // Boot with the welcome gift of a first start.
  SceneManager::LoadScene(0);
  world.Seconds(1.5);
  Check("welcome gift");
  // Every page of the menu scene, after its entrance.
  PrefStore::SetInt("unlockedLevels", 21);  // the strip with its final tile
  SceneManager::LoadScene("Menu");
  world.Frames(2);
  for (const char* page : MenuCs::PageNames) {
    MenuCs::_instance->ShowPage(page);
    world.Seconds(2.5);
    Check(page);
  }
  // The loading scene on the way to a level; then the mission panel, the HUD in play and
  // the pause page.
  Loading::LevelToLoad = "Level1";
  SceneManager::LoadScene("LoadingScene");
  world.Seconds(1);
  Check("loading");
  ASSERT_TRUE(world.Until("Level1", 15));
  world.Seconds(1);
  Check("mission panel");
  GameObject::Find("MissionPanel")->GetComponent<TargetPopUp>()->ClosePopUp();
  world.Seconds(0.5);
  Check("level");
  GameManager::instance->GamePause();
  world.Frames(2);
  Check("pause page");
  EXPECT_TRUE(clipped.empty()) << [&] {
    std::string all;
    for (auto& c : clipped) all += "\n  " + c;
    return std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) + " clips:" + all;
  }();
}

// "name (x, y, w, h)" of every visible control that the free-gift countdown's pill covers
// (texts with words and everything that takes a tap); empty when the pill is hidden.
std::vector<std::string> UnderTheGiftPill(const std::string& where) {
  GameObject* pill = GameObject::Find("freeGiftTimerPill");
  std::vector<std::string> out;
  if (!pill || !pill->activeInHierarchy()) return out;
  const Rect p = pill->GetComponent<RectTransform>()->GetScreenRect();
  for (const UISystem::DrawItem& item : UISystem::Get().DrawList()) {
    if (item.color.a <= 0.01f || item.source != UISystem::ItemSource::Canvas || IsUnder(item.object, *pill)) continue;
    const bool control = item.tapTarget || (item.kind == UISystem::ItemKind::Text && !item.text.empty());
    // A modal shade over the whole screen covers the pill, not the other way round.
    const bool wholeScreen = item.rect.width >= float(Screen::width()) && item.rect.height >= float(Screen::height());
    if (!control || wholeScreen) continue;
    const Rect& r = item.rect;
    if (r.x < p.x + p.width && p.x < r.x + r.width && r.y < p.y + p.height && p.y < r.y + r.height)
      out.push_back(where + ": " + item.object->name + " (" + std::to_string(int(r.x)) + ", " +
                    std::to_string(int(r.y)) + ", " + std::to_string(int(r.width)) + ", " +
                    std::to_string(int(r.height)) + ")");
  }
  return out;
}

// The same in the camera-flight menu, whose controls are 3D: the screen box of every active
// object with a collider (its buttons and boards) and the anchor of every 3D text.
std::vector<std::string> ThreeDUnderTheGiftPill(const std::string& where) {
  GameObject* pill = GameObject::Find("freeGiftTimerPill");
  Camera* cam = Camera::main();
  std::vector<std::string> out;
  if (!pill || !pill->activeInHierarchy() || !cam) return out;
  const Rect p = pill->GetComponent<RectTransform>()->GetScreenRect();
  auto inside = [&](Vector3 s) { return s.x >= p.x && s.x <= p.x + p.width && s.y >= p.y && s.y <= p.y + p.height; };
  for (GameObject* g : GameObject::AllObjects()) {
    if (!g->activeInHierarchy() || IsUnder(g, *pill)) continue;
    if (g->GetComponent<TextMesh>() && inside(cam->WorldToScreenPoint(g->transform().position())))
      out.push_back(where + ": 3D text " + g->name);
    if (!g->GetComponent<BoxCollider>()) continue;
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (int c = 0; c < 8; ++c) {
      const Vector3 corner{c & 1 ? 0.5f : -0.5f, c & 2 ? 0.5f : -0.5f, c & 4 ? 0.5f : -0.5f};
      const Vector3 s = cam->WorldToScreenPoint(g->transform().TransformPoint(corner));
      lo = glm::min(lo, Vector2(s.x, s.y));
      hi = glm::max(hi, Vector2(s.x, s.y));
    }
    if (lo.x < p.x + p.width && p.x < hi.x && lo.y < p.y + p.height && p.y < hi.y)
      out.push_back(where + ": 3D control " + g->name);
  }
  return out;
}

bool PillShown() {
  GameObject* pill = GameObject::Find("freeGiftTimerPill");
  return pill && pill->activeInHierarchy();
}

// The free-gift countdown shows in the menu (either form) and on the result pages, where it
// covers no other control; in the loading scene and the level (with its own countdown at the top) it
// hides, and it is back on the result page.
TEST_P(ScreenShapesTest, TheFreeGiftCountdownCoversNoControlWhereItShows) {
  PrefStore::SetString("IsGotWelcomeGift", "true");
  SceneManager::LoadScene("Menu");
  world.Seconds(0.5);
  std::vector<std::string> covered;
  for (const char* page : MenuCs::PageNames) {
    MenuCs::_instance->ShowPage(page);
    world.Seconds(2.5);
    EXPECT_TRUE(PillShown()) << page;
    for (auto& c : UnderTheGiftPill(page)) covered.push_back(c);
  }
  Loading::LevelToLoad = "Level1";
  SceneManager::LoadScene("LoadingScene");
  world.Seconds(1);
  EXPECT_FALSE(PillShown()) << "loading";
  ASSERT_TRUE(world.Until("Level1", 15));
  world.Seconds(1);
  EXPECT_FALSE(PillShown()) << "level";
  for (bool complete : {true, false}) {
    MenuCs::fromLevelComplete = complete;
    MenuCs::fromLevelFailed = !complete;
    SceneManager::LoadScene("ResultScene");
    world.Seconds(2.5);
    const char* where = complete ? "result: complete" : "result: failed";
    EXPECT_TRUE(PillShown()) << where;
    for (auto& c : UnderTheGiftPill(where)) covered.push_back(c);
  }
  // The camera-flight menu at each of its places (the quit prompt's dimming hides with it).
  BuildSettings::Override("menu_form=flight");
  SceneManager::LoadScene("Menu");
  world.Seconds(0.5);
  for (auto [place, fly] : {std::pair{"flight menu", ""}, std::pair{"flight guns", "gunSelectionCam"},
                            std::pair{"flight levels", "gunSelToLs"}}) {
    if (*fly) Menu::_instance->camAnimator->SetTrigger(fly);
    world.Seconds(2.5);
    EXPECT_TRUE(PillShown()) << place;
    for (auto& c : ThreeDUnderTheGiftPill(place)) covered.push_back(c);
  }
  EXPECT_TRUE(covered.empty()) << [&] {
    std::string all;
    for (auto& c : covered) all += "\n  " + c;
    return std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) + " covered:" + all;
  }();
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest, ::testing::ValuesIn(kShapes), [](const auto& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace
