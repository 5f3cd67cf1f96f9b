// The level complete interstitial end to end: the level scene's page switch preloads a
// MediationNetwork interstitial, the level complete page shows it, unless its page
// switch (AdInPages slot 3) holds anything but 4.
#include <gtest/gtest.h>

#include "ads/AdsWorld.h"
#include "platform/services/Reachability.h"

using namespace glimmerfold;

namespace {

using PageType = AdManager::PageType;

class LevelCompleteAdvertTest : public ::testing::TestWithParam<int> {
 protected:
  AdsWorld w;
};

TEST_P(LevelCompleteAdvertTest, TheInterstitialShowsOnlyWhenSlotThreeHoldsFour) {
  const int slot3 = GetParam();
  Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
  w.Set(AdsWorld::Network::MediationNetwork, AdsWorld::Interstitial::Ready, AdsWorld::Rewarded::None);
  AdManager& ads = *AdManager::instance;
  ads.AdInPages = {1, 0, 0, slot3, 0, 6};
  ads.RunActions(PageType::InGame, 1, 0);
  w.AfterLoads();
  ASSERT_TRUE(w.ads().IsMediationInterstitialAvailable());
  ads.RunActions(PageType::LC, 1, 0);
  w.Seconds(0.5);
  EXPECT_EQ(w.Showing(), slot3 == 4 ? "MediationNetwork" : "");
}

INSTANTIATE_TEST_SUITE_P(Slot3, LevelCompleteAdvertTest, ::testing::Values(4, 5));

}  // namespace
