#pragma once

class GameObject;
class Text;
class Transform;

namespace glimmerfold {

// The engagement framework's objects, built into the scenes that carry them: the kept-alive
// pages and services of the boot scene, and the parts of the menu pages (the rotating follow
// button and the rate button of the main menu, the share control of the level complete page).

namespace EngagementParts {

// Boot scene: the rate, share, coins-added, menu-advert and more-games pages, the web-view bridge, the
// game-services and social controllers and the coin payer; each survives every scene change.
void BuildBootObjects();
// The follow button on the main menu page.
void BuildSocialButton(Transform& menuPage);
// The rate button on the main menu page: it opens the rate prompt until the game is rated.
void BuildRateButton(Transform& menuPage);
// The level complete page's share control's action.
void BuildLevelCompleteParts(GameObject* shareBtn);
// The free gift panel "GiftPage" under `holder` (scaled so that its local y 1.5 lies above the
// screen): a 3D board with its claim button "claimBtn", hidden until `offeringPage` (while it
// is shown) offers a won gift. A claim shows the new balance in `coinsText`.
void BuildGiftPanel(Transform& holder, GameObject& offeringPage, Text* coinsText);

}  // namespace EngagementParts

}  // namespace glimmerfold
