/*
 * Checks the gun page through its stored values and visible state: which gun it opens on, how
 * browsing moves the choice, when a purchase goes through, and how dimming and statistic bars
 * follow. A typical test writes preferences first, calls Build to wire the page by hand, adds
 * extra components if needed, then calls Open to show the page and run a frame. It then acts
 * through method calls or injected touches and reads back preferences, active flags, texts and
 * images. Ownership keys count guns from 0 while SelectedGunNumber counts from 1, so gun 3 is
 * owned through gununlocked2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/ClipLibrary.h"
#include "guns/CheckNextPreBtns.h"
#include "guns/GunSelectionCs.h"
#include "guns/LerpStats.h"
#include "menus/MenuCs.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Input.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "progression/LevelSelectionCs.h"

using namespace glimmerfold;

namespace {

// The gun page with ten guns (price 1000 × number, the first free) inside a menu controller
// that has only the gun and level pages; a camera looks at the 3D controls on z = 0.
class GunSelectionCsTest : public ::testing::Test {
 protected:
  static constexpr int kGuns = 10;
  Engine engine;
  Camera* camera = nullptr;
  MenuCs* menu = nullptr;
  GameObject* page = nullptr;
  GameObject* levelPage = nullptr;
  GunSelectionCs* gs = nullptr;
  std::vector<GameObject*> models, plates, stats;
  Image *prevImage = nullptr, *nextImage = nullptr;

  // The singletons are static and would carry over from one test to the next, so both are reset
  // here, and the in-memory store keeps the tests off real preferences.
  GunSelectionCsTest() {
    gf::log::SetStderr(false);
    PrefStore::OpenInMemory();
    GunSelectionCs::_instance.reset();
    LevelSelectionCs::_instance.reset();
    GameObject* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
  }
  ~GunSelectionCsTest() override { gf::log::SetStderr(true); }

  GameObject* Child(GameObject* parent, const std::string& name) {
    return GameObject::Create(name, &parent->transform());
  }
  // Wires the menu and gun page without a scene file. Preferences that a test wants seen at
  // opening must be written before Open, and additions to the page go between the two calls.
  void Build() {
    GameObject* controller = GameObject::Create("MenuController");
    // Kept inactive until the pages and click sound are assigned, so the controller does not start
    // with half its fields empty.
    controller->SetActive(false);
    menu = controller->AddComponent<MenuCs>();
    // One slot per page name, but only slots 2 and 3 are filled; the rest stay empty. The two
    // indices have to agree with the order of PageNames for ShowPage to find these objects.
    menu->allPages.resize(MenuCs::PageNames.size());
    page = GameObject::Create("gunselection");
    page->SetActive(false);
    levelPage = GameObject::Create("levelselection");
    levelPage->SetActive(false);
    menu->allPages[2] = page;
    menu->allPages[3] = levelPage;
    auto* click = GameObject::Create("buttonSnd")->AddComponent<AudioSource>();
    click->clip = ClipLibrary::Get("Click");
    // With this off, isPlaying can only become true through a click, which the purchase tests rely
    // on.
    click->playOnAwake = false;
    menu->buttonSnd = click;

    gs = page->AddComponent<GunSelectionCs>();
    for (int i = 0; i < kGuns; ++i) {
      const std::string n = std::to_string(i + 1);
      // The models stand at the scene root, while plates and statistics are children of the page,
      // so hiding the page does not hide the models with it.
      models.push_back(GameObject::Create("gun" + n));
      plates.push_back(Child(page, "gunName" + n));
      stats.push_back(Child(page, "gunStats" + n));
      gs->guns.push_back(models.back());
      gs->gunNames.push_back(plates.back());
      gs->GunStats.push_back(stats.back());
      // The price follows the zero-based index: gun 3 has index 2 and costs 2000.
      gs->gunsCosts.push_back(1000 * i);
      gs->gunsCostsString.push_back(i == 0 ? "FREE" : std::to_string(1000 * i) + " COINS");
    }
    gs->gunCost = Child(page, "gunCost")->AddComponent<Text>();
    gs->totalMoneyTxt = Child(page, "coins")->AddComponent<Text>();
    gs->continueBtn = Child(page, "gunContinueBtn");
    gs->BUYBTN = Child(gs->continueBtn.get(), "BUYBTN");
    gs->sharebtn = Child(page, "gunShareBtn");
    GameObject* prev = Child(page, "gunPrevBtn");
    GameObject* next = Child(page, "gunNextBtn");
    prevImage = prev->AddComponent<Image>();
    nextImage = next->AddComponent<Image>();
    gs->preBtn = prev;
    gs->nextBtn = next;
    gs->Power = Child(page, "power")->AddComponent<Image>();
    gs->EffectiveRange = Child(page, "range")->AddComponent<Image>();
    gs->Stebility = Child(page, "stability")->AddComponent<Image>();
    gs->FiringRange = Child(page, "rate")->AddComponent<Image>();
    // The bars start empty so that the easing test can compute the exact fill after a known number
    // of frames.
    for (const Ref<Image>* bar : {&gs->Power, &gs->EffectiveRange, &gs->Stebility, &gs->FiringRange})
      (*bar)->fillAmount = 0;
    controller->SetActive(true);
    engine.RunFrames(1);  // the controller starts (on no page: this one has only two)
  }
  void Open() {
    menu->ShowPage("gunselection");
    engine.RunFrames(1);
  }
  // Gives the index of the single active object. None active or several active both give -2, so a
  // page that forgot to hide the previous gun fails the comparison.
  int Shown(const std::vector<GameObject*>& list) {
    int shown = -1, count = 0;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i]->activeSelf()) {
        shown = int(i);
        ++count;
      }
    return count == 1 ? shown : -2;
  }
  // The same gun on show in models, name plates and statistics, or -2.
  int GunOnShow() {
    int m = Shown(models);
    return m == Shown(plates) && m == Shown(stats) ? m : -2;
  }
  bool BuyMarker() { return gs->BUYBTN->activeSelf(); }
  int Coins() { return PrefStore::GetInt("totalmoney"); }
  // Projects the object's position through the camera and injects a press and a release at that
  // point, then runs two frames for the touch to be handled.
  void TapOn(GameObject* obj) {
    Vector3 s = camera->WorldToScreenPoint(obj->transform().position());
    Input::InjectTouch(0, TouchPhase::Began, {s.x, s.y});
    Input::InjectTouch(0, TouchPhase::Ended, {s.x, s.y});
    engine.RunFrames(2);
  }
  // The collider gives a touch something to hit. Controls need positions far enough apart that a
  // tap on one centre misses the others.
  GameObject* Control3D(const std::string& name, Vector3 at) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    g->AddComponent<BoxCollider>();
    return g;
  }
};

TEST_F(GunSelectionCsTest, FirstRunOwnsAndShowsGunOne) {
  PrefStore::SetInt("totalmoney", 250);
  Build();
  Open();
  EXPECT_EQ(PrefStore::GetString("gununlocked0"), "true");
  EXPECT_EQ(PrefStore::GetInt("SelectedGunNumber"), 1);
  EXPECT_EQ(GunOnShow(), 0);
  EXPECT_TRUE(gs->continueBtn->activeSelf());
  EXPECT_FALSE(BuyMarker());
  EXPECT_FALSE(gs->sharebtn->activeSelf());
  EXPECT_EQ(gs->gunCost->text, "EQUIPPED");  // an owned gun shows no price
  EXPECT_EQ(gs->totalMoneyTxt->text, "250");
  EXPECT_EQ(GunSelectionCs::_instance.get(), gs);
}

TEST_F(GunSelectionCsTest, OpensOnTheStoredGun) {
  // Stored number 4 means index 3, hence the price of 3000; nothing marks that gun as owned, so
  // the buy marker shows.
  PrefStore::SetInt("SelectedGunNumber", 4);
  Build();
  Open();
  EXPECT_EQ(GunOnShow(), 3);
  EXPECT_TRUE(BuyMarker());
  EXPECT_EQ(gs->gunCost->text, "3000 COINS");
}

TEST_F(GunSelectionCsTest, StoredGunOutOfRangeShowsGunOne) {
  // With ten guns, 15 has no entry; opening falls back to gun 1 and also rewrites the stored
  // number.
  PrefStore::SetInt("SelectedGunNumber", 15);
  Build();
  Open();
  EXPECT_EQ(GunOnShow(), 0);
  EXPECT_EQ(PrefStore::GetInt("SelectedGunNumber"), 1);
}

TEST_F(GunSelectionCsTest, BrowsingWrapsAndSelectsTheGunOnShowOwnedOrNot) {
  Build();
  Open();
  // Going back from index 0 wraps to index 9, stored as 10, and the next step forward wraps to
  // index 0 again. Each move stores the number even though gun 10 is not owned.
  gs->OnPreBtn();
  EXPECT_EQ(GunOnShow(), kGuns - 1);
  EXPECT_EQ(PrefStore::GetInt("SelectedGunNumber"), kGuns);
  EXPECT_TRUE(BuyMarker());
  gs->OnNextBtn();
  EXPECT_EQ(GunOnShow(), 0);
  EXPECT_EQ(PrefStore::GetInt("SelectedGunNumber"), 1);
  EXPECT_FALSE(BuyMarker());
  gs->OnNextBtn();
  gs->OnNextBtn();
  EXPECT_EQ(PrefStore::GetInt("SelectedGunNumber"), 3);
  EXPECT_TRUE(gs->continueBtn->activeSelf());  // continue stays; the marker says "buy"
}

TEST_F(GunSelectionCsTest, OnlyTheExactTextTrueMeansOwned) {
  struct Case {
    const char* stored;
    bool owned;
  };
  const Case cases[] = {{"true", true}, {"True", false}, {"1", false}, {"", false}, {"false", false}};
  for (const Case& c : cases) {
    PrefStore::SetString("gununlocked3", c.stored);
    EXPECT_EQ(GunSelectionCs::IsOwned(3), c.owned) << "'" << c.stored << "'";
  }
  PrefStore::SetInt("gununlocked4", 1);  // an integer is no owner's mark either
  EXPECT_FALSE(GunSelectionCs::IsOwned(4));
}

TEST_F(GunSelectionCsTest, ExactBalanceBuysAndTheNextPressGoesOn) {
  // The balance equals the price of gun 3 exactly, the boundary at which a purchase must still
  // succeed.
  PrefStore::SetInt("totalmoney", 2000);
  PrefStore::SetInt("SelectedGunNumber", 3);
  Build();
  Open();
  gs->ContinueBtnFun();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(gs->totalMoneyTxt->text, "0");
  EXPECT_EQ(PrefStore::GetString("gununlocked2"), "true");
  EXPECT_EQ(PrefStore::GetInt("SelectedGunNumber"), 3);
  EXPECT_FALSE(BuyMarker());
  EXPECT_TRUE(page->activeSelf());  // the page stays for the next press
  EXPECT_TRUE(menu->buttonSnd->isPlaying());
  // The same handler now finds the gun owned, so it moves to the level page and takes no more
  // coins.
  gs->ContinueBtnFun();
  EXPECT_FALSE(page->activeSelf());
  EXPECT_TRUE(levelPage->activeSelf());
  EXPECT_EQ(Coins(), 0);
}

TEST_F(GunSelectionCsTest, OneCoinShortChangesNothing) {
  PrefStore::SetInt("totalmoney", 1999);
  PrefStore::SetInt("SelectedGunNumber", 3);
  PrefStore::SetInt("soundKey", 1);
  Build();
  Open();
  gs->ContinueBtnFun();
  EXPECT_EQ(Coins(), 1999);
  // A refused purchase writes no ownership key at all, not even "false".
  EXPECT_FALSE(PrefStore::HasKey("gununlocked2"));
  EXPECT_TRUE(BuyMarker());
  EXPECT_TRUE(page->activeSelf());
  EXPECT_FALSE(menu->buttonSnd->isPlaying());
  gs->ContinueToGame();  // never buys, and the gun is not owned
  EXPECT_TRUE(page->activeSelf());
  EXPECT_EQ(Coins(), 1999);
}

TEST_F(GunSelectionCsTest, BoughtGunStaysOwnedAfterARestart) {
  PrefStore::SetInt("totalmoney", 5000);
  PrefStore::SetInt("SelectedGunNumber", 2);
  Build();
  Open();
  gs->ContinueBtnFun();
  EXPECT_EQ(Coins(), 4000);
  // Another start of the page (the scene loaded again), browsing back to the gun.
  Destroy(menu->gameObject().transform().root() ? &menu->gameObject() : nullptr);
  Destroy(page);
  Destroy(levelPage);
  // Lets the destruction take effect before the second Build. The lists are cleared next because
  // they still point to the first build's objects, and Shown would read those.
  engine.RunFrames(1);
  models.clear();
  plates.clear();
  stats.clear();
  // Puts the selection back to gun 1, so one step forward lands on gun 2. The balance staying at
  // 4000 shows that the second press did not charge again.
  PrefStore::SetInt("SelectedGunNumber", 1);
  Build();
  Open();
  gs->OnNextBtn();
  EXPECT_FALSE(BuyMarker());
  gs->ContinueBtnFun();
  EXPECT_EQ(Coins(), 4000);
  EXPECT_TRUE(levelPage->activeSelf());
}

TEST_F(GunSelectionCsTest, ShareRewardOwnsTheSecondGunAndLockGunsResets) {
  Build();
  Open();
  // Switched on by hand, so that its being off after the reward is a visible change.
  gs->sharebtn->SetActive(true);
  gs->AfterSharedSuccessfully();
  EXPECT_EQ(PrefStore::GetString("gununlocked1"), "true");
  EXPECT_TRUE(gs->continueBtn->activeSelf());
  EXPECT_FALSE(gs->sharebtn->activeSelf());
  gs->LockGuns();
  // Index 0 is left out of the loop because the free gun keeps its "true" through the reset.
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(PrefStore::GetString("gununlocked" + std::to_string(k)), "false") << k;
  EXPECT_EQ(PrefStore::GetString("gununlocked0"), "true");
}

TEST_F(GunSelectionCsTest, Controls3DBrowseAndBuy) {
  PrefStore::SetInt("totalmoney", 1500);
  GameObject* next = Control3D("nextBtnGun", {3, -3, 0});
  GameObject* prev = Control3D("prevBtnGun", {-3, -3, 0});
  GameObject* buy = Control3D("continueGsBtn", {0, -3, 0});
  GameObject* gunBtn = Control3D("gunBtn", {0, 2, 0});
  Build();
  // The level page's coin text shows the balance after a purchase made here.
  auto* levels = levelPage->AddComponent<LevelSelectionCs>();
  levels->totalMoneyTxt = GameObject::Create("levelCoins")->AddComponent<Text>();
  // Assigned by hand while the level page is still inactive, so the purchase can reach that page's
  // coin text.
  LevelSelectionCs::_instance = levels;
  Open();
  TapOn(prev);
  EXPECT_EQ(gs->indx, kGuns - 1);
  // The first tap wraps from index 9 to 0 and the second reaches index 1, gun 2, whose price of
  // 1000 leaves 500 of the 1500 coins.
  TapOn(next);
  TapOn(next);
  EXPECT_EQ(gs->indx, 1);
  EXPECT_EQ(PrefStore::GetInt("SelectedGunNumber"), 2);
  TapOn(gunBtn);  // not owned: stays
  EXPECT_TRUE(page->activeSelf());
  TapOn(buy);
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(levels->totalMoneyTxt->text, "500");
  EXPECT_EQ(gs->totalMoneyTxt->text, "500");
  EXPECT_TRUE(page->activeSelf());
  TapOn(gunBtn);  // owned now: on to the level selection
  EXPECT_TRUE(levelPage->activeSelf());
}

TEST_F(GunSelectionCsTest, BrowseControlsDimAtTheEnds) {
  Build();
  page->AddComponent<CheckNextPreBtns>()->gunPage = gs;
  Open();
  struct Step {
    int indx;
    float pre, next;
  };
  // The steps only go forward, so reaching index 8 from 9 takes nine presses through the wrap.
  // Browsing wraps, yet the controls still dim to 0.4 at the first and last gun.
  const Step steps[] = {{0, 0.4f, 1}, {1, 1, 1}, {kGuns - 1, 1, 0.4f}, {kGuns - 2, 1, 1}, {0, 0.4f, 1}};
  for (const Step& s : steps) {
    while (gs->indx != s.indx) gs->OnNextBtn();
    // 15 frames, a quarter of a second, for the fade to settle before the alpha is read.
    engine.RunFrames(int(0.25f * 60));
    EXPECT_NEAR(prevImage->color.a, s.pre, 1e-3f) << "gun " << s.indx + 1;
    EXPECT_NEAR(nextImage->color.a, s.next, 1e-3f) << "gun " << s.indx + 1;
  }
}

TEST_F(GunSelectionCsTest, StatisticBarsEaseTowardTheGunOnShow) {
  PrefStore::SetInt("SelectedGunNumber", 5);
  Build();
  page->AddComponent<LerpStats>()->gunPage = gs;
  Open();
  engine.RunFrames(1);
  const float step = 3.f / 60.f;  // the share of the way covered per frame
  // Two frames have run, one in Open and one here. Each covers 0.05 of the remaining way, so 0.95
  // × 0.95 = 0.9025 of it is left and the bar stands at 0.12 × 0.0975 = 0.0117.
  EXPECT_NEAR(gs->Power->fillAmount, 4 * 0.03f * (1 - (1 - step) * (1 - step)), 1e-4f);
  engine.RunFrames(300);
  EXPECT_NEAR(gs->Power->fillAmount, 4 * 0.03f, 1e-3f);
  EXPECT_NEAR(gs->EffectiveRange->fillAmount, 4 * 0.07f, 1e-3f);
  EXPECT_NEAR(gs->Stebility->fillAmount, 4 * 0.04f, 1e-3f);
  EXPECT_NEAR(gs->FiringRange->fillAmount, 4 * 0.085f, 1e-3f);
  // Four steps back lead from index 4 to index 0, where the target is 0, so the bars must also
  // ease downward.
  gs->OnPreBtn();
  gs->OnPreBtn();
  gs->OnPreBtn();
  gs->OnPreBtn();
  engine.RunFrames(300);
  EXPECT_NEAR(gs->FiringRange->fillAmount, 0, 1e-3f);
}

}  // namespace
