/*
 * Builds the on-screen parts and service objects for rating, sharing, adverts, follow rewards and
 * free gifts, and connects them to their scripts. Typically a builder lays out the visuals, adds
 * the script component and stores the parts the script needs in its fields; what happens
 * afterwards is up to the script. The boot objects are created on their own and marked to outlive
 * scene changes, while the other builders attach to a page, holder or button passed in by the
 * caller. Button callbacks reach their script through a Ref that is tested at click time.
 */
#include "scenes/EngagementParts.h"

#include <string>

#include "ads/CallbacksController.h"
#include "core/DontDestroyOnLoad.h"
#include "engagement/CoinsAddedPopUp.h"
#include "engagement/FBShareHandler.h"
#include "engagement/FacebookController.h"
#include "engagement/FreeGiftOffer.h"
#include "engagement/GiftPage.h"
#include "engagement/LCMoreGames.h"
#include "engagement/MenuAdPage.h"
#include "engagement/PlayServicesController.h"
#include "engagement/RateBtnHandler.h"
#include "engagement/RatePage.h"
#include "engagement/SharePage.h"
#include "engagement/SocialBtnsController.h"
#include "engagement/WebViewController.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Palette.h"
#include "platform/ui/Text.h"
#include "platform/visual/MeshRenderer.h"
#include "platform/visual/TextMesh.h"
#include "scenes/PageParts.h"

namespace glimmerfold {

using namespace SceneKit;

namespace {

using namespace palette;

// A kept-alive page canvas over everything of the scenes (the boot's loading overlay is 50,
// the welcome gift 60).
GameObject& KeptCanvas(const std::string& name, int sortingOrder) {
  Canvas& canvas = MakeCanvas(name, sortingOrder);
  // Keep-alive first: the page hides itself when it wakes, which holds back later scripts.
  canvas.gameObject().AddComponent<class DontDestroyOnLoad>();
  // Made before the caller adds its pop-up, so the shade comes first among the canvas's children.
  MakeStretched(canvas.transform(), name + "Shade").AddComponent<Image>()->color = kShade;
  return canvas.gameObject();
}

// Turns a method without arguments into a button callback. The target is held as a Ref instead of
// a raw pointer, so a click that finds the Ref empty does nothing.
template <class T>
std::function<void()> Call(T* target, void (T::*action)()) {
  Ref<T> self(target);
  return [self, action] {
    if (self) (self.get()->*action)();
  };
}

// Returns the new object so that the caller can chain its service component on, after the
// keep-alive one.
GameObject& KeptObject(const std::string& name) {
  GameObject* g = GameObject::Create(name);
  g->AddComponent<class DontDestroyOnLoad>();
  return *g;
}

void BuildRatePage() {
  GameObject& page = KeptCanvas("RatePage", 70);
  GameObject& popUp = MakeImage(page.transform(), "ratePopUp", {0, 0}, {720, 440}, kPanel).gameObject();
  Transform& p = popUp.transform();
  MakeText(p, "rateTitle", "ENJOYING GLIMMERFOLD?", {0, 165}, {680, 60}, 40, TextAnchor::MiddleCenter, kGold).bold =
      true;
  Text& desc =
      MakeText(p, "rateDesc", "Tap a star to rate the game.", {0, 95}, {660, 70}, 28, TextAnchor::MiddleCenter, kMuted);
  auto* rate = page.AddComponent<RatePage>();
  rate->PopUp = &popUp;
  rate->Desc = &desc;
  // Stars count from 1 and are centred on the third: n = 1 gives x = (1 - 3) * 120 = -240, n = 5
  // gives 240. A lambda is used because Call takes only methods without arguments; n is captured
  // by value, so each star keeps its own number.
  for (int n = 1; n <= 5; ++n) {
    const std::string number = std::to_string(n);
    Ref<RatePage> self(rate);
    Button& star = MakeButton(p, "rateStar" + number, "", {float(n - 3) * 120.f, 0}, {100, 100}, kGrey, [self, n] {
      if (self) self->StarClick(n);
    });
    Image& fill = MakeImage(star.transform(), "rateFillStar" + number, {0, 0}, {100, 100}, kGold);
    MakeText(star.transform(), "rateStarLabel" + number, number, {0, 0}, {100, 100}, 44).bold = true;
    // Pushed in star order, so the fill of star n is FillStars[n - 1].
    rate->FillStars.push_back(&fill.gameObject());
  }
  // This button and the thank-you button below have the same position and size. Neither is hidden
  // here, so RatePage gets both objects to switch between them.
  rate->RateBtn = &MakeButton(p, "rateBtn", "RATE NOW", {0, -140}, {320, 90}, kGreen, Call(rate, &RatePage::RateClick))
                       .gameObject();
  rate->ThankYouBtn =
      &MakeButton(p, "rateThankYouBtn", "THANK YOU", {0, -140}, {320, 90}, kBlue, Call(rate, &RatePage::ThankYouClick))
           .gameObject();
}

void BuildSharePage() {
  GameObject& page = KeptCanvas("SharePage", 70);
  GameObject& popUp = MakeImage(page.transform(), "sharePopUp", {0, 0}, {720, 400}, kPanel).gameObject();
  Transform& p = popUp.transform();
  MakeText(p, "shareTitle", "SHARE GLIMMERFOLD", {0, 140}, {680, 60}, 40, TextAnchor::MiddleCenter, kGold).bold = true;
  Text& desc = MakeText(p, "shareDesc", "Tell your friends about the game!", {0, 50}, {660, 90}, 28,
                        TextAnchor::MiddleCenter, kMuted);
  auto* share = page.AddComponent<SharePage>();
  share->PopUp = &popUp;
  share->Desc = &desc;
  MakeButton(p, "shareNowBtn", "SHARE NOW", {0, -110}, {320, 90}, kGreen, Call(share, &SharePage::ShareClick));
  // Unlike the share button, the close button is also handed to the script as an object.
  share->CloseBtn =
      &MakeButton(p, "shareCloseBtn", "X", {320, 160}, {64, 64}, kGrey, Call(share, &SharePage::Close)).gameObject();
}

void BuildMenuAdPage() {
  // Order 65 puts the advert below the rate and share pages, which use 70.
  GameObject& page = KeptCanvas("MenuAdPage", 65);
  auto* ad = page.AddComponent<MenuAdPage>();
  // The picture fades in when the advert shows.
  Button& picture = MakeButton(page.transform(), "menuAdImg", "", {0, 0}, {960, 560}, {1, 1, 1, 0},
                               Call(ad, &MenuAdPage::MenuAdClick));
  // The picture is the button's own Image, so what fades in and what takes the click are one
  // object. It starts with alpha 0.
  ad->MenuAdImg = picture.gameObject().GetComponent<Image>();
  ad->CloseBtn =
      &MakeButton(page.transform(), "menuAdCloseBtn", "X", {470, 270}, {72, 72}, kGrey, Call(ad, &MenuAdPage::Close))
           .gameObject();
}

// The more-games panel over the level complete page, right of its result panel. Kept alive,
// so that the rotation and the pictures handed over at boot stay with it.
void BuildMoreGamesPanel() {
  // Made without KeptCanvas, because this panel sits beside a page and must not lay a shade over
  // it.
  Canvas& canvas = MakeCanvas("LCMoreGames", 10);
  canvas.gameObject().AddComponent<class DontDestroyOnLoad>();
  auto* more = canvas.gameObject().AddComponent<LCMoreGames>();
  GameObject& panel =
      MakeImage(canvas.transform(), "lcMoreGamesPanel", {500, 30}, {220, 260}, kPanelLight).gameObject();
  AnchorTo(panel, {1, 0.5f});
  MakeText(panel.transform(), "lcMoreGamesTitle", "MORE GAMES", {0, 105}, {210, 40}, 24, TextAnchor::MiddleCenter,
           kMuted);
  // All ten entries are stacked at one position. Names count from 1 but clicks and MGList count
  // from 0: "lcMgEntry1" calls MGBtnClick(0) and is MGList[0]. Keep the push order in step with i.
  for (int i = 0; i < 10; ++i) {
    Ref<LCMoreGames> self(more);
    Button& entry = MakeButton(panel.transform(), "lcMgEntry" + std::to_string(i + 1), "", {0, -15}, {190, 190},
                               Color::White(), [self, i] {
                                 if (self) self->MGBtnClick(i);
                               });
    more->MGList.push_back(&entry.gameObject());
  }
}

}  // namespace

namespace EngagementParts {

// Meant to run once per run of the game: nothing here looks for earlier copies, so a second call
// would build the whole set again.
void BuildBootObjects() {
  BuildRatePage();
  BuildSharePage();
  BuildMenuAdPage();
  BuildMoreGamesPanel();
  KeptObject("WebViewController").AddComponent<WebViewController>();
  // One achievement every few levels of the first twenty.
  KeptObject("PlayServicesController").AddComponent<PlayServicesController>()->UnlockAchievementsInLvls = {2, 5, 10, 15,
                                                                                                           20};
  KeptObject("FacebookController").AddComponent<FacebookController>();
}

void BuildSocialButton(Transform& menuPage) {
  // Top right of the main menu, clear of the title and the bottom row.
  GameObject& holder = MakeRect(menuPage, "SocialBtnsController", {500, 300}, {240, 80});
  AnchorTo(holder, {1, 1});
  auto* social = holder.AddComponent<SocialBtnsController>();
  // Coins per follow: one follow is worth about half a level.
  social->FBRewardCoins = social->YoutubeRewardCoins = social->TwitterRewardCoins = social->InstagramRewardCoins = 100;
  // One row per network. The button and coins members point at the script's own Ref fields, so the
  // loop below can fill them in without naming each one.
  struct Net {
    const char* name;
    const char* label;
    Color color;
    Ref<GameObject>* button;
    Ref<Text>* coins;
    void (SocialBtnsController::*click)();
  };
  const Net nets[] = {
      {"FacebookBtn",
       "LIKE",
       {0.23f, 0.35f, 0.6f, 1},
       &social->FacebookBtn,
       &social->FBCoinsTxt,
       &SocialBtnsController::FacebookBtnClick},
      {"YoutubeBtn",
       "SUBSCRIBE",
       {0.8f, 0.16f, 0.16f, 1},
       &social->YoutubeBtn,
       &social->YoutubeCoinsTxt,
       &SocialBtnsController::YoutubeBtnClick},
      {"TwitterBtn",
       "FOLLOW",
       {0.16f, 0.6f, 0.9f, 1},
       &social->TwitterBtn,
       &social->TwitterCoinsTxt,
       &SocialBtnsController::TwitterBtnClick},
      {"InstagramBtn",
       "FOLLOW",
       {0.75f, 0.25f, 0.55f, 1},
       &social->InstagramBtn,
       &social->InstagramCoinsTxt,
       &SocialBtnsController::InstagramBtnClick},
  };
  for (const Net& n : nets) {
    // The four buttons share one rectangle that fills the holder. Call copies n.click, so the
    // callback does not depend on this local table after the function returns.
    Button& b = MakeButton(holder.transform(), n.name, "", {0, 0}, {240, 80}, n.color, Call(social, n.click));
    MakeText(b.transform(), std::string(n.name) + "Label", n.label, {-40, 0}, {150, 70}, 26).bold = true;
    // The label spans x -115 to 35 and the coins 45 to 115, so the two stay apart inside the
    // 240-wide button. "0" is only the starting text; the reward amounts are set above.
    Text& coins = MakeText(b.transform(), std::string(n.name) + "Coins", "0", {80, 0}, {70, 70}, 26,
                           TextAnchor::MiddleCenter, kGold);
    *n.button = &b.gameObject();
    *n.coins = &coins;
  }
}

// The button is made with an empty callback; RateBtnHandler, added to the same object, is the only
// behaviour attached here.
void BuildRateButton(Transform& menuPage) {
  // Top left of the main menu, across from the follow button; greyed once the game is rated.
  Button& rate = MakeButton(menuPage, "rateUsBtn", "", {-500, 300}, {240, 80}, kBlue, {});
  MakeText(rate.transform(), "rateUsBtnLabel", "RATE US", {0, 0}, {220, 70}, 28).bold = true;
  rate.gameObject().AddComponent<RateBtnHandler>();
  AnchorTo(rate.gameObject(), {0, 1});
}

// A null shareBtn is allowed and leaves the page without the share action.
void BuildLevelCompleteParts(GameObject* shareBtn) {
  // The share control shares the game's link through the platform's share screen.
  if (shareBtn) shareBtn->AddComponent<FBShareHandler>();
}

void BuildGiftPanel(Transform& holder, GameObject& offeringPage, Text* coinsText) {
  GameObject* page = GameObject::Create("GiftPage", &holder);
  page->transform().SetLocalPosition({0, 1.5f, 0});
  Transform& t = page->transform();
  using Shape = MeshRenderer::Shape;
  MakeBlock(&t, "giftBoard", Shape::Quad, {0, 0, 0.02f}, {0.86f, 0.9f, 1}, {0.13f, 0.16f, 0.27f, 1});
  MakeText3D(&t, "giftTitle", "FREE GIFT!", {0, 0.34f, -0.01f}, 0.09f, kGold);
  MakeBlock(&t, "giftBox", Shape::Box, {0, 0.16f, -0.05f}, {0.2f, 0.14f, 0.09f}, kRed);
  // Lower z is nearer the viewer. The ribbon's front lies at -0.06 - 0.0475 = -0.1075, just ahead
  // of the box's at -0.05 - 0.045 = -0.095, so the two faces do not coincide.
  MakeBlock(&t, "giftRibbon", Shape::Box, {0, 0.16f, -0.06f}, {0.035f, 0.145f, 0.095f}, kGold);
  auto* message =
      MakeText3D(&t, "giftText", "You won a free gift!\nTap CLAIM to collect it.", {0, -0.05f, -0.01f}, 0.045f)
          .GetComponent<TextMesh>();
  // No callback is passed and the button is not stored in a field, so the name "claimBtn" is the
  // handle left for finding it.
  MakeButton3D(&t, "claimBtn", "CLAIM", {0, -0.31f, -0.03f}, {0.44f, 0.13f, 0.05f}, kGreen, 0.065f);

  auto* gift = page->AddComponent<GiftPage>();
  gift->giftText = message;
  gift->coinsText = coinsText;
  page->SetActive(false);
  // The offer script goes on the offering page, not on the panel, which has just been made
  // inactive; it keeps the panel in giftPage to bring it up later.
  offeringPage.AddComponent<FreeGiftOffer>()->giftPage = page;
}

}  // namespace EngagementParts

}  // namespace glimmerfold
