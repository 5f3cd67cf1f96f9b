/*
 * Checks the menu, list and single-panel entrance animations by stepping an engine frame by frame
 * and reading the transforms. Objects are built under an inactive parent or switched off first,
 * given their component and its fields, and only then activated, because activation is what sets
 * an entrance going. FirstMoveTimes turns the motion into start times that are compared with the
 * expected delays, while other tests compare positions right after activation, midway and at the
 * end. Several tests also disable an object partway and expect its layout to come back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "menus/MenuUiAnimation.h"
#include "menus/Trackstweener.h"
#include "menus/tweens.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/services/Screen.h"
#include "platform/ui/Image.h"

using namespace glimmerfold;

namespace {

class TransitionsTest : public ::testing::Test {
 protected:
  Engine engine;
  TransitionsTest() { gf::log::SetStderr(false); }
  ~TransitionsTest() override { gf::log::SetStderr(true); }

  // An inactive holder: behaviours added to it wake when it is first activated.
  GameObject* Holder(const std::string& name) {
    GameObject* g = GameObject::Create(name);
    g->SetActive(false);
    return g;
  }
  GameObject* Child(GameObject* parent, const std::string& name, Vector3 local) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    g->transform().SetLocalPosition(local);
    return g;
  }
  // Rounds to whole frames at 60 per second, so 0.55 gives 33. A plain cast could lose a frame
  // when the product falls just below a whole number.
  void Seconds(float s) { engine.RunFrames(int(std::lround(s * 60))); }

  // Steps up to `seconds` and returns, for each object, how long after now it first left
  // the place it had now (-1: never).
  std::vector<float> FirstMoveTimes(const std::vector<GameObject*>& objs, float seconds,
                                    const std::function<Vector3(GameObject*)>& read) {
    std::vector<Vector3> start;
    for (auto* g : objs) start.push_back(read(g));
    // The -1 also marks an object as still waiting, so only its first departure is recorded and
    // later frames leave the time alone.
    std::vector<float> first(objs.size(), -1);
    const float t0 = Time::time();
    for (int f = 0; f < int(seconds * 60); ++f) {
      engine.RunFrames(1);
      for (size_t i = 0; i < objs.size(); ++i)
        if (first[i] < 0 && glm::length(read(objs[i]) - start[i]) > 1e-4f) first[i] = Time::time() - t0;
    }
    return first;
  }
};

Vector3 WorldPos(GameObject* g) { return g->transform().position(); }
Vector3 Scale(GameObject* g) { return g->transform().localScale(); }

void ExpectNear(Vector3 got, Vector3 want, float tol = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

// A tween with delay d first changes its object within about two frames after d.
void ExpectStartsAt(float got, float delay) {
  // The window is lopsided: half a frame early for rounding, two and a half frames late for the
  // first visible step. A delay of 0.8 s accepts about 0.792 to 0.842 s.
  EXPECT_GE(got, delay - 0.5f / 60.f);
  EXPECT_LE(got, delay + 2.5f / 60.f);
}

TEST_F(TransitionsTest, MenuEntranceFollowsItsTable) {
  GameObject* page = Holder("menu");
  GameObject* play = Child(page, "playBtn", {0, -10, 0});
  GameObject* set = Child(page, "settingsBtn", {0, -145, 0});
  GameObject* title = Child(page, "titleParent", {0, 215, 0});
  GameObject* ach = Child(page, "ach", {-420, -290, 0});
  GameObject* lb = Child(page, "lb", {420, -290, 0});
  // The buttons are assigned while the page is still inactive, so the component has them all when
  // it wakes.
  auto* anim = page->AddComponent<MenuUiAnimation>();
  anim->playBtn = play;
  anim->setBtn = set;
  anim->titleParent = title;
  anim->achBtn = ach;
  anim->lbBtn = lb;
  // Starts from a different value, so the check after the first frame proves that the entrance
  // changed it.
  Screen::sleepTimeout = SleepTimeout::SystemSetting;
  page->SetActive(true);
  engine.RunFrames(1);  // Start: every "from" value is applied at once
  EXPECT_EQ(Screen::sleepTimeout, SleepTimeout::NeverSleep);
  EXPECT_FLOAT_EQ(play->transform().localPosition().y, -800);
  EXPECT_FLOAT_EQ(set->transform().localPosition().y, -800);
  EXPECT_NEAR(title->transform().localEulerAngles().x, 270, 1e-3f);  // -90 reported in [0, 360)
  ExpectNear(Scale(ach), {0, 0, 1});
  ExpectNear(Scale(lb), {0, 0, 1});

  // Some of these objects slide, one turns and two grow. Adding position, scale and angles lets
  // one reader notice a change in whichever of them is animated; the sum has no meaning beyond
  // that.
  auto times = FirstMoveTimes({play, set, title, ach, lb}, 2.2f, [](GameObject* g) {
    return g->transform().localPosition() + g->transform().localScale() + g->transform().localEulerAngles();
  });
  // One frame has already run since activation, so each delay measured from here is 1/60 s
  // shorter: 0.8 s becomes about 0.783 s.
  ExpectStartsAt(times[0], 0.8f - 1 / 60.f);
  ExpectStartsAt(times[1], 0.95f - 1 / 60.f);
  ExpectStartsAt(times[2], 0.1f - 1 / 60.f);
  ExpectStartsAt(times[3], 1.5f - 1 / 60.f);
  ExpectStartsAt(times[4], 1.7f - 1 / 60.f);
  ExpectNear(play->transform().localPosition(), {0, -10, 0});
  ExpectNear(set->transform().localPosition(), {0, -145, 0});
  // Maps the angle to the range around zero, since a tiny negative turn is reported near 360:
  // 359.99 becomes 539.99, wraps to 179.99 and ends as -0.01.
  EXPECT_NEAR(std::fmod(title->transform().localEulerAngles().x + 180, 360.f) - 180, 0, 0.05f);
  ExpectNear(Scale(ach), {1, 1, 1});
  ExpectNear(Scale(lb), {1, 1, 1});
}

TEST_F(TransitionsTest, MenuEntranceRunsOncePerSceneLoad) {
  GameObject* page = Holder("menu");
  GameObject* play = Child(page, "playBtn", {0, -10, 0});
  page->AddComponent<MenuUiAnimation>()->playBtn = play;
  page->SetActive(true);
  Seconds(2);
  page->SetActive(false);
  page->SetActive(true);
  // A second entrance would have put the button back at -800 by the end of this frame, so -10
  // shows that it did not run again.
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(play->transform().localPosition().y, -10);
}

struct ListCase {
  const char* list;
  std::vector<float> delays;  // -1: an unassigned entry
};

TEST_F(TransitionsTest, ListEntranceDelaysGrowPerEntryAssignedOrNot) {
  const ListCase cases[] = {
      {"movefrom_obj", {0, 0.1f, 0.2f}}, {"fromRight_obj", {0.1f, 0.3f, 0.5f}}, {"fromLeft_obj", {0.1f, -1, 0.3f}},
      {"fromDown_obj", {0.1f, 0.2f}},    {"scalefrom_obj", {0.1f, 0.2f, 0.3f}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.list);
    GameObject* holder = Holder(std::string("list ") + c.list);
    auto* list = holder->AddComponent<Trackstweener>();
    // Comparing with std::string compares the text rather than the pointers. The last branch takes
    // every other name, so a misspelled list name would quietly test scalefrom_obj.
    std::vector<Ref<GameObject>>* target = c.list == std::string("movefrom_obj")    ? &list->movefrom_obj
                                           : c.list == std::string("fromRight_obj") ? &list->fromRight_obj
                                           : c.list == std::string("fromLeft_obj")  ? &list->fromLeft_obj
                                           : c.list == std::string("fromDown_obj")  ? &list->fromDown_obj
                                                                                    : &list->scalefrom_obj;
    std::vector<GameObject*> objs;
    for (size_t i = 0; i < c.delays.size(); ++i) {
      GameObject* g = Child(holder, "item" + std::to_string(i), {float(i) * 10, 0, 0});
      // An empty ref keeps its slot in the list, while the object is still created so that the
      // test can see it stay put. In fromLeft_obj the entry after the gap starts at 0.3 s, not 0.2
      // s, so the gap uses up a step.
      target->push_back(c.delays[i] < 0 ? Ref<GameObject>() : Ref<GameObject>(g));
      objs.push_back(g);
    }
    // The places are noted before activation, because the entrance shifts the objects as soon as
    // the holder wakes.
    std::vector<Vector3> home;
    for (auto* g : objs) home.push_back(WorldPos(g));
    holder->SetActive(true);
    // Entries of this list grow in place, so their start shows in the scale and not in the
    // position.
    const bool scales = c.list == std::string("scalefrom_obj");
    auto times = FirstMoveTimes(objs, 1.2f, scales ? Scale : WorldPos);
    for (size_t i = 0; i < objs.size(); ++i) {
      if (c.delays[i] < 0) {
        EXPECT_EQ(times[i], -1) << "entry " << i << " is unassigned";
      } else {
        ExpectStartsAt(times[i], c.delays[i]);
      }
      ExpectNear(WorldPos(objs[i]), home[i]);
      ExpectNear(Scale(objs[i]), {1, 1, 1});
    }
  }
}

TEST_F(TransitionsTest, ListEntranceStartsFromItsOffsets) {
  struct Case {
    const char* list;
    Vector3 offset;
  };
  const Case cases[] = {{"movefrom_obj", {0, 500, 0}},
                        {"fromLeft_obj", {-500, 0, 0}},
                        {"fromDown_obj", {0, -500, 0}},
                        {"fromRight_obj", {1000, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    GameObject* holder = Holder("holder");
    // A holder away from the origin makes world and local places differ: 3,4,5 plus the local
    // 1,2,0 puts the item at 4,6,5 before the offset.
    holder->transform().SetPosition({3, 4, 5});
    GameObject* item = Child(holder, "item", {1, 2, 0});
    auto* list = holder->AddComponent<Trackstweener>();
    std::string name = c.list;
    (name == "movefrom_obj"   ? list->movefrom_obj
     : name == "fromLeft_obj" ? list->fromLeft_obj
     : name == "fromDown_obj" ? list->fromDown_obj
                              : list->fromRight_obj)
        .push_back(item);
    // No frame runs between this and the check, so the offset has to be applied during activation
    // itself.
    holder->SetActive(true);
    ExpectNear(WorldPos(item), Vector3{4, 6, 5} + c.offset);
  }
}

TEST_F(TransitionsTest, ListImagesTakeNoTapsForPointSixSeconds) {
  GameObject* holder = Holder("holder");
  auto* image = Child(holder, "icon", {0, 0, 0})->AddComponent<Image>();
  holder->AddComponent<Trackstweener>()->Test = {image};
  holder->SetActive(true);
  // These are 33 frames, and the next step adds 6, so the images must become tappable between
  // frames 33 and 39; 0.6 s is frame 36.
  Seconds(0.55f);
  EXPECT_FALSE(image->raycastTarget);
  Seconds(0.1f);
  EXPECT_TRUE(image->raycastTarget);
}

TEST_F(TransitionsTest, ListDisabledMidwayGoesBackToItsLayout) {
  GameObject* holder = Holder("holder");
  GameObject* item = Child(holder, "item", {7, 8, 0});
  auto* image = item->AddComponent<Image>();
  auto* list = holder->AddComponent<Trackstweener>();
  list->fromRight_obj = {item};
  list->Test = {image};
  holder->SetActive(true);
  // By now the item is past its 0.1 s delay and the image is still blocked, so disabling has both
  // a position and a flag to restore.
  Seconds(0.2f);
  holder->SetActive(false);
  ExpectNear(WorldPos(item), {7, 8, 0});
  EXPECT_TRUE(image->raycastTarget);
  holder->SetActive(true);  // the next entrance ends at the same place
  Seconds(1);
  ExpectNear(WorldPos(item), {7, 8, 0});
}

// The offset is where the panel starts relative to its layout place, in local units, and seconds
// is how long it takes to slide home.
struct SingleCase {
  Tweenbuttons kind;
  Vector3 offset;
  float seconds;
};
const SingleCase kSingleCases[] = {
    {Tweenbuttons::slideToLeftSide, {-20, 0, 0}, 2.f},   {Tweenbuttons::slideToRightSide, {20, 0, 0}, 1.f},
    {Tweenbuttons::slideToRightSide1, {20, 0, 0}, 1.5f}, {Tweenbuttons::bringToTop, {0, 40, 0}, 1.f},
    {Tweenbuttons::bringToDown, {0, -40, 0}, 2.f},       {Tweenbuttons::popup, {-20, -10, 0}, 0.5f},
};

TEST_F(TransitionsTest, SingleEntranceSlidesBackFromItsOffset) {
  for (const SingleCase& c : kSingleCases) {
    SCOPED_TRACE(int(c.kind));
    GameObject* parent = GameObject::Create("parent");
    GameObject* obj = Child(parent, "panel", {100, 50, 0});
    // The component must know its kind before the panel is activated, because the start offset is
    // expected at once, with no frame run.
    obj->SetActive(false);
    obj->AddComponent<tweens>()->buttonTween = c.kind;
    obj->SetActive(true);
    ExpectNear(obj->transform().localPosition(), Vector3{100, 50, 0} + c.offset);
    // Halfway through, the panel must not be home yet; the second half adds 0.05 s of slack. For
    // popup that is 15 frames, then 18 more.
    Seconds(c.seconds * 0.5f);
    EXPECT_GT(glm::length(obj->transform().localPosition() - Vector3{100, 50, 0}), 1e-3f);
    Seconds(c.seconds * 0.5f + 0.05f);
    ExpectNear(obj->transform().localPosition(), {100, 50, 0});
  }
}

TEST_F(TransitionsTest, SingleEntranceDisabledMidwaySnapsBack) {
  GameObject* obj = Child(GameObject::Create("parent"), "panel", {100, 50, 0});
  obj->SetActive(false);
  auto* t = obj->AddComponent<tweens>();
  t->buttonTween = Tweenbuttons::slideToLeftSide;
  obj->SetActive(true);
  Seconds(0.5f);
  obj->SetActive(false);
  ExpectNear(obj->transform().localPosition(), {100, 50, 0});
  obj->SetActive(true);
  // The second run has to work from the layout and not from the partway place: startPos is 100
  // again and the panel begins at 100 - 20 = 80.
  ExpectNear(t->startPos, {100, 50, 0});
  ExpectNear(obj->transform().localPosition(), {80, 50, 0});
  Seconds(2.1f);
  ExpectNear(obj->transform().localPosition(), {100, 50, 0});
}

TEST_F(TransitionsTest, EndScrollerEndsAtTheParentsOrigin) {
  GameObject* parent = GameObject::Create("parent");
  // Keeps the parent's origin apart from the world's, so ending at local zero cannot be confused
  // with ending at world zero.
  parent->transform().SetPosition({9, 9, 9});
  GameObject* obj = Child(parent, "scroller", {300, -120, 4});
  obj->SetActive(false);
  obj->AddComponent<tweens>()->buttonTween = Tweenbuttons::inGameEndScroller;
  obj->SetActive(true);
  ExpectNear(obj->transform().localPosition(), {300, -120, 4});  // no offset first
  Seconds(1.05f);
  ExpectNear(obj->transform().localPosition(), {0, 0, 0});
}

}  // namespace
