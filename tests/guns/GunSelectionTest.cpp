// The gun carousel as the game builds it ("GunSelection"), driven by taps through the driver:
// buying with the older flow's coins, the 1.22 s click guard, continuing with gun 1, the
// paging buttons at both ends, the model poses and spinners, and both step tables at once
// after a backward move from gun 6.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/AutomationDriver.h"
#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "gameplay/spawners/RotateY.h"
#include "guns/GunSelection.h"
#include "platform/object/GameObject.h"
#include "platform/services/Input.h"

using namespace glimmerfold;

namespace {

using nlohmann::json;

class GunSelectionTest : public ::testing::Test {
 protected:
  GameTestWorld world;
  AutomationDriver driver{*world.engine, AutomationDriver::Hooks{}};

  json Do(const json& cmd) {
    json answer = json::parse(driver.Handle(cmd.dump()));
    EXPECT_TRUE(answer.value("ok", false)) << cmd.dump() << " -> " << answer.dump();
    return answer;
  }
  void Wait(double s) { Do({{"op", "seconds"}, {"s", s}}); }
  void Tap(const std::string& name) { Do({{"op", "tap"}, {"name", name}}); }
  bool Visible(const std::string& name) {
    GameObject* g = GameObject::Find(name);
    return g && g->activeInHierarchy();
  }
  void Open() {
    Do({{"op", "load"}, {"scene", "GunSelection"}});
    Wait(0.1);
    ASSERT_EQ(world.Scene(), "GunSelection");
    carousel = GameObject::FindObjectOfType<GunSelection>();
    ASSERT_NE(carousel, nullptr);
  }
  // Pages forward to gun n, one accepted move per guard.
  void PageTo(int n) {
    while (carousel->CurrentCount < n) {
      Tap("Next");
      Wait(GunSelection::kClickGuard + 0.05);
    }
  }
  Vector3 At(const std::string& name) { return GameObject::Find(name)->transform().position(); }

  GunSelection* carousel = nullptr;
};

TEST_F(GunSelectionTest, BuyingGunThreeTakesExactlyItsPrice) {
  struct Case {
    int coins;
    bool owned;
    int left;
  };
  for (Case c : {Case{24999, false, 24999}, Case{25000, true, 0}, Case{60000, true, 35000}}) {
    SCOPED_TRACE(c.coins);
    PrefStore::SetInt(PrefKeys::TotalScore, c.coins);
    PrefStore::DeleteKey(PrefKeys::GunUnLocked(3));
    Open();
    PageTo(3);
    ASSERT_TRUE(Visible("Buy"));
    EXPECT_FALSE(Visible("Continue"));
    Tap("Buy");
    Wait(0.1);
    EXPECT_EQ(GunSelection::IsOwned(3), c.owned);
    EXPECT_EQ(PrefStore::GetInt(PrefKeys::TotalScore, -1), c.left);
    EXPECT_EQ(Do({{"op", "find"}, {"name", "TotalCoinsText"}})["text"], std::to_string(c.left));
    // An owned gun offers the way on, its price tag gives way to the owned marker.
    EXPECT_EQ(Visible("Continue"), c.owned);
    EXPECT_EQ(Visible("Gun3Price"), !c.owned);
    EXPECT_EQ(Visible("Gun3Available"), c.owned);
  }
}

TEST_F(GunSelectionTest, BuyOnGunOneOrAnOwnedGunChangesNothing) {
  PrefStore::SetInt(PrefKeys::TotalScore, 900000);
  PrefStore::SetInt(PrefKeys::GunUnLocked(2), 1);
  Open();
  for (int gun : {1, 2}) {
    SCOPED_TRACE(gun);
    PageTo(gun);
    carousel->ButtonActions("Buy");  // the button is hidden here; the handler still refuses
    EXPECT_EQ(PrefStore::GetInt(PrefKeys::TotalScore, 0), 900000);
  }
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::GunUnLocked(1), 0), 0);
}

TEST_F(GunSelectionTest, TwoNextTapsWithinTheGuardMoveOneStep) {
  Open();
  Tap("Next");
  Wait(1.0);
  Tap("Next");  // about 1.03 s after the first: refused
  Wait(0.1);
  EXPECT_EQ(carousel->CurrentCount, 2);
  EXPECT_FALSE(carousel->CanClick);
  Wait(0.2);  // the guard is over
  EXPECT_TRUE(carousel->CanClick);
  Tap("Next");
  Wait(0.1);
  EXPECT_EQ(carousel->CurrentCount, 3);
  Wait(1.3);
  Tap("Prev");
  Tap("Prev");
  Wait(0.1);
  EXPECT_EQ(carousel->CurrentCount, 2);
  EXPECT_EQ(carousel->CurrentCount1, 2);
}

TEST_F(GunSelectionTest, ContinueOnGunOneStoresOneWhateverItsKeyHolds) {
  for (int key : {-1, 0, 1}) {  // missing, 0, 1
    SCOPED_TRACE(key);
    if (key < 0)
      PrefStore::DeleteKey(PrefKeys::GunUnLocked(1));
    else
      PrefStore::SetInt(PrefKeys::GunUnLocked(1), key);
    PrefStore::SetInt(PrefKeys::SelectedGunNumber, 7);
    Open();
    ASSERT_TRUE(Visible("Continue"));
    EXPECT_FALSE(Visible("Buy"));
    Tap("Continue");
    Wait(0.1);
    EXPECT_EQ(PrefStore::GetInt(PrefKeys::SelectedGunNumber, 0), 1);
    if (SceneManager::HasScene("LevelSelection1")) {
      EXPECT_EQ(world.Scene(), "LevelSelection1");
    }
  }
}

TEST_F(GunSelectionTest, PagingButtonsStopAtBothEnds) {
  Open();
  EXPECT_FALSE(Visible("Prev"));
  EXPECT_TRUE(Visible("Next"));
  PageTo(10);
  EXPECT_TRUE(Visible("Prev"));
  EXPECT_FALSE(Visible("Next"));
  carousel->ButtonActions("Next");  // past the last gun: refused
  EXPECT_EQ(carousel->CurrentCount, 10);
  for (int i = 0; i < 9; ++i) {
    Tap("Prev");
    Wait(GunSelection::kClickGuard + 0.05);
  }
  EXPECT_EQ(carousel->CurrentCount, 1);
  EXPECT_FALSE(Visible("Prev"));
  carousel->ButtonActions("Prev");
  EXPECT_EQ(carousel->CurrentCount, 1);
}

TEST_F(GunSelectionTest, TheCentreGunSpinsAndItsNeighboursTakeTheirPoses) {
  Open();
  PageTo(2);
  Wait(6);  // the poses approach at 1.5 per second: well within a millimetre by now
  struct Expect {
    int gun;
    Vector3 local;
    float yaw;  // below 0: spins, no turn of its own
  };
  for (Expect e : {Expect{1, {-0.82f, 0, 1.26f}, 90}, Expect{2, {0, 0, 1.67f}, -1}, Expect{3, {3.57f, 0, 2.13f}, 18}}) {
    SCOPED_TRACE(e.gun);
    Transform& t = GameObject::Find("Gun" + std::to_string(e.gun))->transform();
    EXPECT_LT(Vec3::Distance(t.localPosition(), e.local), 1e-3f);
    EXPECT_LT(Vec3::Distance(t.localScale(), GunSelection::PoseOf(e.gun).scale), 1e-3f);
    const bool spins = t.gameObject().GetComponent<RotateY>()->enabled();
    EXPECT_EQ(spins, e.yaw < 0);
    if (e.yaw >= 0) {
      EXPECT_LT(Quat::Angle(t.rotation(), Quat::Euler(0, e.yaw, 0)), 0.1f);
    }
  }
  EXPECT_LT(Vec3::Distance(At("Gun2Obj"), At("MiddleMovePos")), 1e-3f);
  EXPECT_LT(Vec3::Distance(At("Gun3Obj"), At("RightMovePos")), 1e-3f);
  EXPECT_LT(Vec3::Distance(At("FirstObj"), At("OutMovePosLeft")), 1e-3f);
  EXPECT_TRUE(Visible("Gun3Obj"));
  EXPECT_FALSE(Visible("Gun4Obj"));
}

TEST_F(GunSelectionTest, AfterPrevFromSixBothStepTablesMoveGunFivesNeighbours) {
  Open();
  PageTo(6);
  Tap("Prev");
  Wait(5);
  ASSERT_EQ(carousel->CurrentCount, 5);
  // Only the backward step moves panel 7 (out to the right) and only the forward step
  // moves panel 3 (out to the left); both run every frame.
  EXPECT_LT(Vec3::Distance(At("Gun7Obj"), At("OutMovePosRight")), 1e-2f);
  EXPECT_LT(Vec3::Distance(At("Gun3Obj"), At("OutMovePosLeft")), 1e-2f);
  EXPECT_LT(Vec3::Distance(At("Gun5Obj"), At("MiddleMovePos")), 1e-2f);
  EXPECT_TRUE(GameObject::Find("Gun5")->GetComponent<RotateY>()->enabled());
  EXPECT_FALSE(GameObject::Find("Gun6")->GetComponent<RotateY>()->enabled());
}

TEST_F(GunSelectionTest, TheBackKeyAndBackButtonAskForTheOlderMainMenu) {
  for (bool key : {true, false}) {
    SCOPED_TRACE(key);
    Open();
    Do({{"op", "log"}});
    if (key)
      Do({{"op", "key"}, {"key", "back"}});
    else
      Tap("BackBtn");
    Wait(0.1);
    if (SceneManager::HasScene("MainMenu")) {
      EXPECT_EQ(world.Scene(), "MainMenu");
    } else {
      EXPECT_NE(Do({{"op", "log"}})["lines"].dump().find("'MainMenu'"), std::string::npos);
    }
  }
}

}  // namespace
