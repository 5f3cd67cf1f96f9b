// "DailyRewards": the daily reward calendar, opened from the main menu's "dailyRewardsBtn".
// One tile per day of the calendar, the claim button or the countdown to the next day, the
// "you got" panel, and the close control back to the menu scene.
#include "engagement/DailyRewardUI.h"
#include "engagement/DailyRewardsInterface.h"
#include "platform/object/GameObject.h"
#include "platform/object/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PageParts.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

using namespace SceneKit;

namespace {

// Builds the daily rewards page as a tree of objects and hands control to one
// DailyRewardsInterface component on the page. The builder only lays out controls and wires them:
// the claim, back and OK buttons forward their clicks to that component, which gets pointers to
// the parts it works with at the end. Day tiles are not made here; the component receives a
// template that can build them. The reward panel hangs beside the page under the canvas, not
// inside it, and starts hidden.
const Color kNight{0.06f, 0.07f, 0.12f, 1};
const Color kPanel{0.13f, 0.16f, 0.27f, 0.97f};
const Color kTile{0.2f, 0.24f, 0.38f, 1};
const Color kGold{0.95f, 0.72f, 0.18f, 1};
const Color kGreen{0.2f, 0.62f, 0.3f, 1};
const Color kBlue{0.18f, 0.36f, 0.62f, 1};
const Color kMuted{0.72f, 0.76f, 0.86f, 1};

// One day's tile: a background, "Day N" and the coins.
Template TileTemplate() {
  // The lambda captures nothing, so the template stays usable after this function returns. The
  // pointers it stores in a tile lead to parts of that same root, never to another tile's.
  return Template{
      "DailyRewardTile", [](GameObject& root) {
        RectTransform& rt = RectTransform::Of(root);
        rt.sizeDelta = {200, 170};
        auto* background = root.AddComponent<Image>();
        background->color = kTile;
        // The tile only displays, so its background takes no pointer hits.
        background->raycastTarget = false;
        Text& day = MakeText(root.transform(), "txtDay", "", {0, 45}, {190, 50}, 30, TextAnchor::MiddleCenter, kMuted);
        Text& coins =
            MakeText(root.transform(), "txtReward", "", {0, -15}, {190, 60}, 44, TextAnchor::MiddleCenter, kGold);
        coins.bold = true;
        MakeText(root.transform(), "txtCoins", "COINS", {0, -58}, {190, 34}, 20, TextAnchor::MiddleCenter, kMuted);
        auto* tile = root.AddComponent<DailyRewardUI>();
        tile->txtDay = &day;
        tile->txtReward = &coins;
        tile->imgBackground = background;
        tile->availableColor = kGreen;
        tile->claimedColor = {0.3f, 0.32f, 0.38f, 1};
      }};
}

}  // namespace

bool BuildDailyRewardsScene() {
  MakeCamera("DailyRewardsCamera", {0, 1, -10}, 0, kNight);
  Canvas& canvas = MakeCanvas("DailyRewardsCanvas", 0);
  Transform& root = canvas.transform();
  GameObject& page = MakeStretched(root, "DailyRewardsPage");
  Transform& p = page.transform();
  MakeText(p, "dailyTitle", "DAILY REWARDS", {0, 285}, {900, 80}, 56, TextAnchor::MiddleCenter, kGold).bold = true;
  MakeText(p, "dailyHint", "Come back every day: miss a day and the calendar starts again.", {0, 245}, {1000, 40}, 24,
           TextAnchor::MiddleCenter, kMuted);
  // At 200 x 170 a tile, four fit across (800 of 920) and two rows down (340 of 380): room for
  // eight, and the boot scene sets seven rewards.
  GameObject& grid = MakeRect(p, "dailyRewardsGroup", {0, 20}, {920, 380});

  auto* daily = page.AddComponent<DailyRewardsInterface>();
  // The click handlers hold this reference and test it before use, so a click after the component
  // is gone does nothing.
  Ref<DailyRewardsInterface> self(daily);
  Button& claim = MakeButton(p, "dailyClaimBtn", "CLAIM", {0, -255}, {300, 90}, kGreen, [self] {
    if (self) self->OnClaimClick();
  });
  // Shares its centre with the claim button, so the two are meant to be shown in turn, not
  // together.
  Text& due = MakeText(p, "dailyTimeDue", "", {0, -255}, {900, 60}, 32);
  Button& close = MakeButton(p, "dailyCloseBtn", "BACK", {-520, 300}, {180, 64}, kBlue, [self] {
    if (self) self->CloseRewardPage();
  });

  GameObject& shade = MakeStretched(root, "dailyRewardPanel");
  shade.AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  Image& reward = MakeImage(shade.transform(), "dailyRewardBox", {0, 0}, {560, 300}, kPanel);
  Text& rewardText =
      MakeText(reward.transform(), "dailyRewardTxt", "", {0, 50}, {520, 80}, 44, TextAnchor::MiddleCenter, kGold);
  MakeButton(reward.transform(), "dailyRewardCloseBtn", "OK", {0, -80}, {220, 76}, kGreen, [self] {
    if (self) self->OnCloseRewardsClick();
  });
  shade.SetActive(false);

  // The component was added before these parts existed, so its fields are filled only now, once
  // everything is built.
  daily->dailyRewardPrefab = TileTemplate();
  daily->panelReward = &shade;
  daily->closeBtn = &close.gameObject();
  daily->txtReward = &rewardText;
  daily->btnClaim = &claim.gameObject();
  daily->txtTimeDue = &due;
  daily->dailyRewardsGroup = &grid;
  return true;
}

}  // namespace glimmerfold
