// "Menu" (build index 1), and "ResultScene", which carries the same pages: the page
// controller with its six pages on one 1280 x 720 canvas, the four music tracks, and in
// front of the camera the 3D gun display of the gun page, the 3D arrows of the level page
// and a shelf of bottles behind the main menu.
#include <array>
#include <string>
#include <vector>

#include "content/ClipLibrary.h"
#include "engagement/FreeGiftOffer.h"
#include "engagement/GiftPage.h"
#include "engagement/TimedRewardsInterface.h"
#include "gameplay/levelkit/GunModels.h"
#include "guns/CheckNextPreBtns.h"
#include "guns/GunSelectionCs.h"
#include "guns/LerpStats.h"
#include "menus/ButtonEvents.h"
#include "menus/ExitPopUp.h"
#include "menus/MenuCs.h"
#include "menus/MenuUiAnimation.h"
#include "menus/Settings.h"
#include "menus/ShowWithPage.h"
#include "menus/Trackstweener.h"
#include "menus/tweens.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Palette.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Light.h"
#include "platform/visual/MeshRenderer.h"
#include "platform/visual/TextMesh.h"
#include "progression/LevelCompleteCs.h"
#include "progression/LevelFailedCs.h"
#include "progression/LevelSelectionCs.h"
#include "progression/LoadCurrentLevel.h"
#include "progression/LsContentPosition.h"
#include "scenes/EngagementParts.h"
#include "scenes/PageParts.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

using namespace SceneKit;

namespace {

using palette::kBlue;
using palette::kGold;
using palette::kGreen;
using palette::kGrey;
using palette::kMuted;
using palette::kNight;
using palette::kOrange;
using palette::kPanel;
using palette::kPanelLight;
using palette::kRed;

// ---- the look shared by every page

constexpr float kCameraDistance = 10.f;    // to the plane of the 3D controls and guns
const Vector3 kCameraPosition{0, 6, -10};  // well above the ground, so nothing shown sinks into it

// ---- the ten guns: what each costs. Prices follow the level rewards so that a player who
// keeps completing levels can buy the next gun about every second level (1100 coins after
// two levels, 1900 more after the next two, ...). Names and models are the guns' own
// (GunModels), the same ones the level puts in the player's hands.
struct GunEntry {
  int price;
  const char* priceText;
};
const std::array<GunEntry, GunModels::kCount> kGuns{{{0, "FREE"},
                                                     {1000, "1000 COINS"},
                                                     {1800, "1800 COINS"},
                                                     {4500, "4500 COINS"},
                                                     {6500, "6500 COINS"},
                                                     {8500, "8500 COINS"},
                                                     {9500, "9500 COINS"},
                                                     {10500, "10500 COINS"},
                                                     {11500, "11500 COINS"},
                                                     {18000, "18000 COINS"}}};
// The size the gun page shows every model at (longest side, height), before the display's scale.
constexpr float kShownLength = 5.2f, kShownHeight = 2.2f;

// The four bars of the gun page (label, step per gun as the page eases them).
struct StatRow {
  const char* label;
  float step;
};
const std::array<StatRow, 4> kStats{{{"POWER", 0.03f}, {"RANGE", 0.07f}, {"STABILITY", 0.04f}, {"FIRE RATE", 0.085f}}};
// Each bar starts with a fixed part; the eased fill covers the rest.
constexpr float kBarWidth = 300, kBarBase = 0.2f;

// Scene objects the pages are built around.
struct Scene3D {
  Ref<Camera> camera;
  GameObject* guns = nullptr;
  GameObject* gunBg = nullptr;
  GameObject* shelf = nullptr;
  GameObject* prevBtn = nullptr;
  GameObject* nextBtn = nullptr;
};

// ---- small builders

Text& Label(Transform& parent, const std::string& name, const std::string& text, Vector2 pos, Vector2 size,
            int fontSize, TextAnchor align = TextAnchor::MiddleCenter, Color color = Color::White()) {
  return MakeText(parent, name, text, pos, size, fontSize, align, color);
}

// A pressable panel with a label of the given font size.
Button& PlainButton(Transform& parent, const std::string& name, const std::string& label, Vector2 pos, Vector2 size,
                    Color color, int fontSize) {
  Button& button = MakeButton(parent, name, "", pos, size, color, {});
  if (!label.empty()) {
    Text& text = Label(button.transform(), name + "Label", label, {0, 0}, size, fontSize);
    text.bold = true;
  }
  return button;
}

// The one dispatcher of the scene being built: every page button passes its name to it.
Ref<ButtonEvents> sceneDispatcher;

ButtonEvents& BuildDispatcher(GameObject& controller) {
  auto* events = controller.AddComponent<ButtonEvents>();
  sceneDispatcher = events;
  return *events;
}

// A page button: its click goes to the scene's dispatcher with its name. With the press
// effect the dispatcher acts once the button's press animation has played.
Button& PageButton(Transform& parent, const std::string& name, const std::string& label, Vector2 pos, Vector2 size,
                   Color color, int fontSize, bool pressEffect = false) {
  Button& button = PlainButton(parent, name, label, pos, size, color, fontSize);
  Ref<ButtonEvents> dispatcher = sceneDispatcher;
  if (dispatcher && pressEffect && !dispatcher->HasPressEffect(name)) dispatcher->pressEffectButtons.push_back(name);
  Ref<GameObject> self(&button.gameObject());
  button.onClick.AddListener([dispatcher, name, self] {
    if (dispatcher) dispatcher->CheckButtonEvent(name, self.get());
  });
  return button;
}

// A button that clicks through the dispatcher (an unknown name only clicks) and then acts.
template <class T>
Button& ActionButton(Transform& parent, const std::string& name, const std::string& label, Vector2 pos, Vector2 size,
                     Color color, int fontSize, T* target, void (T::*action)(), bool click = true) {
  Button& button = click ? PageButton(parent, name, label, pos, size, color, fontSize)
                         : PlainButton(parent, name, label, pos, size, color, fontSize);
  Ref<T> self(target);
  button.onClick.AddListener([self, action] {
    if (self) (self.get()->*action)();
  });
  return button;
}

GameObject& Page(Transform& canvas, const char* name) { return MakeStretched(canvas, name); }

// The coin balance pill of the selection pages; returns the number text.
Text& CoinPill(Transform& page, const std::string& prefix, GameObject** pill) {
  Image& panel = MakeImage(page, prefix + "Coins", {500, 310}, {240, 60}, kPanel);
  Label(panel.transform(), prefix + "CoinsLabel", "COINS", {-62, 0}, {100, 50}, 22, TextAnchor::MiddleCenter, kGold);
  Text& number = Label(panel.transform(), prefix + "CoinsTxt", "0", {48, 0}, {130, 50}, 28, TextAnchor::MiddleRight);
  number.bold = true;
  *pill = &panel.gameObject();
  return number;
}

// The screen point of a canvas position (canvas units from the centre of a 1280 x 720 page).
Vector2 ScreenOf(const Canvas& canvas, Vector2 canvasPos) {
  const float s = canvas.scaleFactor();
  return {float(Screen::width()) * 0.5f + canvasPos.x * s, float(Screen::height()) * 0.5f + canvasPos.y * s};
}

// The world point seen at a canvas position, kCameraDistance in front of the camera.
Vector3 WorldAt(const Scene3D& scene, const Canvas& canvas, Vector2 canvasPos, float distance = kCameraDistance) {
  Ray ray = scene.camera->ScreenPointToRay(ScreenOf(canvas, canvasPos));
  return ray.GetPoint(distance / std::max(ray.direction.z, 0.1f));
}

// ---- 3D: guns, their backdrop, the shelf of bottles, the level page's arrows

// Gun `number` as the player holds it in play, turned side-on to point right (+x), sized
// to the display and centred on the holder "gun<number>" (the model inside keeps its own
// name "Gun<number>" and its recoil animator, which pins the model's own position).
GameObject& ShowGunModel(Transform& parent, int number) {
  GameObject* holder = GameObject::Create("gun" + std::to_string(number), &parent);
  GameObject& model = GunModels::Build(number, holder->transform());
  Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (MeshRenderer* part : model.GetComponentsInChildren<MeshRenderer>(true)) {
    const Vector3 p = part->transform().localPosition(), half = part->transform().localScale() * 0.5f;
    lo = glm::min(lo, p - half);
    hi = glm::max(hi, p + half);
  }
  const Vector3 span = glm::max(hi - lo, Vector3(1e-3f));
  const float scale = std::min(kShownLength / std::max(span.z, span.x), kShownHeight / span.y);
  const Quaternion sideOn = Quat::Euler(0, 90, 0);
  holder->transform().SetLocalRotation(sideOn);
  holder->transform().SetLocalScale({scale, scale, scale});
  holder->transform().SetLocalPosition(-(sideOn * ((lo + hi) * 0.5f * scale)));
  return *holder;
}

// The 3D pieces stand behind page controls, so they keep their size against the page: on a
// screen taller than 16:9 the page shrinks to fit the width and the view widens with it.
// Decided once, when the scene is built.
void FitCameraToCanvas(Camera& camera, const Canvas& canvas) {
  const float designHeight = 720;
  const float grow = float(Screen::height()) / (designHeight * canvas.scaleFactor());
  if (grow <= 1.0001f) return;
  const float half = std::atan(std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad) * grow);
  camera.fieldOfView = 2 * half * Mathf::Rad2Deg;
}

void Build3D(Scene3D& scene, const Canvas& canvas) {
  // Guns in the free middle of the gun page, turned a little towards the player.
  GameObject* guns = GameObject::Create("All3DGuns");
  Vector3 centre = WorldAt(scene, canvas, {0, 40});
  guns->transform().SetPosition(centre);
  guns->transform().SetEulerAngles({0, -18, 4});
  guns->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
  for (int n = 1; n <= GunModels::kCount; ++n) ShowGunModel(guns->transform(), n);
  scene.guns = guns;

  GameObject* bg = GameObject::Create("GunBg");
  bg->transform().SetPosition({centre.x, centre.y, 4});
  bg->transform().SetLocalScale({20, 6.4f, 1});
  auto* bgMesh = bg->AddComponent<MeshRenderer>();
  bgMesh->shape = MeshRenderer::Shape::Quad;
  bgMesh->color = {0.14f, 0.18f, 0.3f, 1};
  scene.gunBg = bg;

  // A plank of bottles behind the main menu.
  GameObject* shelf = GameObject::Create("MenuShelf");
  // Between the title and the play button, far behind the page.
  const float shelfDistance = 22;
  Vector3 plankAt = WorldAt(scene, canvas, {0, 52}, shelfDistance);
  shelf->transform().SetPosition(plankAt);
  MakeBlock(&shelf->transform(), "plank", MeshRenderer::Shape::Box, {0, 0, 0}, {34, 0.4f, 1.6f},
            {0.45f, 0.3f, 0.18f, 1});
  const std::array<Color, 5> glass{{{0.2f, 0.55f, 0.95f, 0.8f},
                                    {0.25f, 0.8f, 0.35f, 0.8f},
                                    {0.95f, 0.3f, 0.25f, 0.8f},
                                    {0.95f, 0.8f, 0.2f, 0.8f},
                                    {0.7f, 0.35f, 0.9f, 0.8f}}};
  const std::array<MeshRenderer::Pattern, 5> patterns{MeshRenderer::Pattern::Stripes, MeshRenderer::Pattern::Dots,
                                                      MeshRenderer::Pattern::Rings, MeshRenderer::Pattern::Checker,
                                                      MeshRenderer::Pattern::Zigzag};
  for (int i = 0; i < 9; ++i) {
    const float x = -14.4f + 3.6f * float(i);
    GameObject& bottle =
        MakeBlock(&shelf->transform(), "shelfBottle" + std::to_string(i + 1), MeshRenderer::Shape::Bottle,
                  {x, 1.55f, 0}, {1.1f, 2.7f, 1.1f}, glass[size_t(i % 5)]);
    auto* mesh = bottle.GetComponent<MeshRenderer>();
    mesh->glass = true;
    mesh->pattern = patterns[size_t(i % 5)];
    mesh->patternColor = {1, 1, 1, 0.9f};
  }
  scene.shelf = shelf;

  // The level page's arrows: 3D buttons beside its continue control.
  auto arrow = [&](const char* name, const char* glyph, Vector2 canvasPos) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(WorldAt(scene, canvas, canvasPos));
    g->transform().SetLocalScale({1.5f, 1.5f, 0.2f});
    auto* mesh = g->AddComponent<MeshRenderer>();
    mesh->shape = MeshRenderer::Shape::Box;
    mesh->color = kBlue;
    g->AddComponent<BoxCollider>();
    GameObject* label = GameObject::Create(std::string(name) + "Label", &g->transform());
    label->transform().SetLocalPosition({0, 0, -0.6f});
    label->transform().SetLocalScale({1 / 1.5f, 1 / 1.5f, 5});
    auto* text = label->AddComponent<TextMesh>();
    text->text = glyph;
    text->characterSize = 1.f;
    text->fontSize = 10;
    text->anchor = TextMesh::Anchor::MiddleCenter;
    text->alignment = TextMesh::Alignment::Center;
    text->color = Color::White();
    return g;
  };
  scene.prevBtn = arrow("prevBtn", "<", {-290, -235});
  scene.nextBtn = arrow("nextBtn", ">", {290, -235});
}

// ---- pages

GameObject& BuildMainMenu(Transform& canvas, Scene3D& scene) {
  GameObject& page = Page(canvas, "menu");
  Transform& p = page.transform();
  GameObject& title = MakeRect(p, "titleParent", {0, 215}, {900, 200});
  Text& name =
      Label(title.transform(), "gameTitle", "GLIMMERFOLD", {0, 25}, {900, 110}, 88, TextAnchor::MiddleCenter, kGold);
  name.bold = true;
  Label(title.transform(), "gameSubtitle", "BOTTLE  SHOOTING  RANGE", {0, -55}, {700, 44}, 28, TextAnchor::MiddleCenter,
        kMuted);

  Button& play = PageButton(p, "playBtn", "PLAY", {0, -10}, {360, 110}, kGreen, 52, true);
  Button& settings = PageButton(p, "settingsBtn", "SETTINGS", {0, -145}, {300, 76}, kBlue, 32, true);
  Button& ach = PageButton(p, "ach", "ACHIEVEMENTS", {-420, -290}, {280, 70}, kPanelLight, 24);
  PageButton(p, "mgBtn", "MORE GAMES", {0, -290}, {280, 70}, kPanelLight, 24);
  Button& lb = PageButton(p, "lb", "LEADERBOARD", {420, -290}, {280, 70}, kPanelLight, 24);

  auto* entrance = page.AddComponent<MenuUiAnimation>();
  entrance->playBtn = &play.gameObject();
  entrance->setBtn = &settings.gameObject();
  entrance->titleParent = &title;
  entrance->achBtn = &ach.gameObject();
  entrance->lbBtn = &lb.gameObject();
  page.AddComponent<ShowWithPage>()->objects = {scene.shelf};
  EngagementParts::BuildSocialButton(p);
  EngagementParts::BuildRateButton(p);
  return page;
}

// One switch row of the settings page; returns the toggle's on and off faces.
std::pair<GameObject*, GameObject*> SwitchRow(Transform& panel, Settings* settings, const std::string& what,
                                              const std::string& title, float y, void (Settings::*toggle)()) {
  Label(panel, what + "Label", title, {-130, y}, {260, 60}, 32, TextAnchor::MiddleLeft);
  Button& button = ActionButton(panel, what + "ToggleBtn", "", {150, y}, {180, 64}, kGrey, 28, settings, toggle);
  Transform& b = button.transform();
  Image& on = MakeImage(b, what + "OnBtn", {0, 0}, {180, 64}, kGreen);
  Label(on.transform(), what + "OnLabel", "ON", {0, 0}, {180, 64}, 28).bold = true;
  Image& off = MakeImage(b, what + "OffBtn", {0, 0}, {180, 64}, kGrey);
  Label(off.transform(), what + "OffLabel", "OFF", {0, 0}, {180, 64}, 28).bold = true;
  return {&on.gameObject(), &off.gameObject()};
}

GameObject& BuildSettings(Transform& canvas) {
  GameObject& page = Page(canvas, "settings");
  Transform& p = page.transform();
  MakeStretched(p, "settingsShade").AddComponent<Image>()->color = {0, 0, 0, 0.55f};
  Image& panel = MakeImage(p, "settingsPanel", {0, 0}, {620, 440}, kPanel);
  panel.gameObject().AddComponent<tweens>()->buttonTween = Tweenbuttons::popup;
  Transform& t = panel.transform();
  Label(t, "settingsTitle", "SETTINGS", {0, 160}, {560, 70}, 48, TextAnchor::MiddleCenter, kGold).bold = true;
  auto* settings = page.AddComponent<Settings>();
  auto [soundOn, soundOff] = SwitchRow(t, settings, "sound", "SOUND", 50, &Settings::CheckSound);
  auto [musicOn, musicOff] = SwitchRow(t, settings, "music", "MUSIC", -50, &Settings::CheckMusic);
  settings->soundOnBtn = soundOn;
  settings->soundOffBtn = soundOff;
  settings->musicOnBtn = musicOn;
  settings->musicOffBtn = musicOff;
  PageButton(t, "settingsBackBtn", "BACK", {0, -160}, {240, 74}, kBlue, 32);
  return page;
}

// The notice over the buy control that says how many coins a buy is missing (hidden).
void CoinsShortNotice(Transform& page, GunSelectionCs& gunPage) {
  Image& notice = MakeImage(page, "gunCoinsShort", {340, -80}, {440, 56}, kRed);
  gunPage.coinsShortTxt = &Label(notice.transform(), "gunCoinsShortTxt", "", {0, 0}, {420, 56}, 26);
  gunPage.coinsShortTxt->bold = true;
  gunPage.coinsShortNotice = &notice.gameObject();
  notice.gameObject().SetActive(false);
}

GameObject& BuildGunPage(Transform& canvas, Scene3D& scene) {
  GameObject& page = Page(canvas, "gunselection");
  Transform& p = page.transform();
  auto* gunPage = page.AddComponent<GunSelectionCs>();

  Text& title = Label(p, "gunPageTitle", "CHOOSE YOUR GUN", {0, 304}, {640, 46}, 40, TextAnchor::MiddleCenter, kMuted);
  title.bold = true;
  Button& back = PageButton(p, "homeBtn", "BACK", {-540, 310}, {170, 60}, kBlue, 28);
  GameObject* pill = nullptr;
  gunPage->totalMoneyTxt = &CoinPill(p, "gun", &pill);

  GameObject& names = MakeRect(p, "gunNamePlates", {0, 240}, {700, 70});
  for (size_t i = 0; i < kGuns.size(); ++i) {
    Text& plate = Label(names.transform(), "gunName" + std::to_string(i + 1), GunModels::NameOf(int(i + 1)), {0, 0},
                        {700, 70}, 46, TextAnchor::MiddleCenter, kGold);
    plate.bold = true;
    gunPage->gunNames.push_back(&plate.gameObject());
  }

  Button& prev =
      ActionButton(p, "gunPrevBtn", "<", {-545, 40}, {110, 110}, kBlue, 60, gunPage, &GunSelectionCs::OnPreBtn);
  Button& next =
      ActionButton(p, "gunNextBtn", ">", {545, 40}, {110, 110}, kBlue, 60, gunPage, &GunSelectionCs::OnNextBtn);
  gunPage->preBtn = &prev.gameObject();
  gunPage->nextBtn = &next.gameObject();

  // Statistics: four bars (a fixed start, then the eased fill) and each gun's figures.
  Image& stats = MakeImage(p, "gunStatsPanel", {-300, -232}, {620, 200}, kPanel);
  Transform& s = stats.transform();
  std::array<Ref<Image>*, 4> bars{&gunPage->Power, &gunPage->EffectiveRange, &gunPage->Stebility,
                                  &gunPage->FiringRange};
  const float barLeft = -90;
  for (size_t r = 0; r < kStats.size(); ++r) {
    const float y = 66 - 44 * float(r);
    Label(s, std::string("stat") + kStats[r].label, kStats[r].label, {-200, y}, {180, 40}, 22, TextAnchor::MiddleLeft,
          kMuted);
    MakeImage(s, "statTrack" + std::to_string(r + 1), {barLeft + kBarWidth / 2, y}, {kBarWidth, 18},
              {0.07f, 0.08f, 0.14f, 1});
    MakeImage(s, "statBase" + std::to_string(r + 1), {barLeft + kBarWidth * kBarBase / 2, y},
              {kBarWidth * kBarBase, 18}, kGold);
    const float fillWidth = kBarWidth * (1 - kBarBase);
    Image& fill = MakeImage(s, "statFill" + std::to_string(r + 1), {barLeft + kBarWidth * kBarBase + fillWidth / 2, y},
                            {fillWidth, 18}, kGold);
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0;
    *bars[r] = &fill;
  }
  for (size_t i = 0; i < kGuns.size(); ++i) {
    GameObject& figures = MakeRect(s, "gunStats" + std::to_string(i + 1), {250, 0}, {100, 180});
    for (size_t r = 0; r < kStats.size(); ++r) {
      const float value = kBarBase + (1 - kBarBase) * std::min(1.f, kStats[r].step * float(i));
      Label(figures.transform(), "statValue" + std::to_string(r + 1), std::to_string(int(value * 100 + 0.5f)),
            {0, 66 - 44 * float(r)}, {90, 40}, 24, TextAnchor::MiddleRight);
    }
    gunPage->GunStats.push_back(&figures);
  }

  // Price and the continue / buy control.
  GameObject& buy = MakeRect(p, "gunBuyArea", {340, -232}, {440, 200});
  Transform& b = buy.transform();
  gunPage->gunPriceLabel =
      &Label(b, "gunPriceLabel", "PRICE", {-110, 55}, {180, 50}, 24, TextAnchor::MiddleLeft, kMuted).gameObject();
  Text& cost = Label(b, "gunCost", "", {60, 55}, {260, 50}, 32, TextAnchor::MiddleRight, kGold);
  cost.bold = true;
  gunPage->gunCost = &cost;
  Button& go = ActionButton(b, "gunContinueBtn", "CONTINUE", {0, -35}, {380, 96}, kGreen, 38, gunPage,
                            &GunSelectionCs::ContinueBtnFun, false);
  Image& buyMarker = MakeImage(go.transform(), "BUYBTN", {0, 0}, {380, 96}, kOrange);
  Label(buyMarker.transform(), "BUYBTNLabel", "BUY", {0, 0}, {380, 96}, 40).bold = true;
  Button& share = PageButton(b, "gunShareBtn", "SHARE TO UNLOCK", {0, -35}, {380, 96}, kBlue, 26);
  gunPage->continueBtn = &go.gameObject();
  gunPage->BUYBTN = &buyMarker.gameObject();
  gunPage->sharebtn = &share.gameObject();

  for (Transform* gun : scene.guns->transform().children()) gunPage->guns.push_back(&gun->gameObject());
  for (const GunEntry& g : kGuns) {
    gunPage->gunsCosts.push_back(g.price);
    gunPage->gunsCostsString.push_back(g.priceText);
  }
  CoinsShortNotice(p, *gunPage);
  page.AddComponent<CheckNextPreBtns>()->gunPage = gunPage;
  page.AddComponent<LerpStats>()->gunPage = gunPage;

  auto* lists = page.AddComponent<Trackstweener>();
  lists->movefrom_obj = {&title.gameObject(), &names};
  lists->fromLeft_obj = {&back.gameObject(), &prev.gameObject(), &stats.gameObject()};
  lists->scalefrom_obj = {pill};
  lists->fromRight_obj = {&next.gameObject(), &buy};
  lists->Test = {go.gameObject().GetComponent<Image>()};
  return page;
}

// The strip's holder becomes a scroll view as wide as the page: a drag anywhere along the
// strip scrolls it, a fling glides, and the ends give way and spring back.
void MakeStripScrollable(GameObject& holder, GameObject& strip) {
  RectTransform& rt = RectTransform::Of(holder);
  rt.anchorMin = {0, 0.5f};
  rt.anchorMax = {1, 0.5f};
  rt.sizeDelta = {0, 300};
  rt.SetAnchoredPosition({0, 20});
  holder.AddComponent<Image>()->color = {0, 0, 0, 0};  // catches presses between the icons
  holder.AddComponent<ScrollRect>()->content = &strip;
}

// In the slot after the last level: shown once every level is completed, a tap plays the
// last level again.
void FinalTile(Transform& strip, LevelSelectionCs& levels, int count) {
  const float x = float(LsContentPosition::kSlotWidth * count);
  Button& tile = ActionButton(strip, "allClearedTile", "", {x, 0}, {240, 260}, kGold, 0, &levels,
                              &LevelSelectionCs::ReplayLastLevel);
  Transform& t = tile.transform();
  Label(t, "allClearedCaption", "All levels cleared", {0, 70}, {230, 90}, 24, TextAnchor::MiddleCenter, kNight).bold =
      true;
  Label(t, "allClearedStar", "*", {0, -5}, {220, 80}, 90, TextAnchor::MiddleCenter, Color::White()).bold = true;
  Label(t, "allClearedReplay", "REPLAY LEVEL " + std::to_string(count), {0, -85}, {230, 50}, 22,
        TextAnchor::MiddleCenter, kNight)
      .bold = true;
  levels.finalTile = &tile.gameObject();
  tile.gameObject().SetActive(false);
}

GameObject& BuildLevelPage(Transform& canvas, Scene3D& scene) {
  GameObject& page = Page(canvas, "levelselection");
  Transform& p = page.transform();
  auto* levels = page.AddComponent<LevelSelectionCs>();

  Text& title = Label(p, "levelPageTitle", "SELECT LEVEL", {0, 304}, {640, 46}, 40, TextAnchor::MiddleCenter, kMuted);
  title.bold = true;
  Button& back = PageButton(p, "lsBackBtn", "BACK", {-540, 310}, {170, 60}, kBlue, 28);
  GameObject* pill = nullptr;
  levels->totalMoneyTxt = &CoinPill(p, "level", &pill);
  GameObject& counter = MakeRect(p, "levelCounter", {0, 250}, {500, 44});
  Label(counter.transform(), "levelsUnlockedLabel", "LEVELS UNLOCKED", {-140, 0}, {300, 44}, 24,
        TextAnchor::MiddleRight, kMuted);
  levels->levelsRemaing =
      &Label(counter.transform(), "levelsRemaing", "1/100", {95, 0}, {140, 44}, 28, TextAnchor::MiddleLeft, kGold);

  // The strip: one slot every 310 units, level 1 at x = 0.
  GameObject& holder = MakeRect(p, "levelStripHolder", {0, 20}, {300, 300});
  GameObject& strip = MakeRect(holder.transform(), "levelStrip", {0, 0}, {300, 300});
  strip.AddComponent<LsContentPosition>();
  levels->levelsObj = &strip;
  std::vector<Ref<Image>> icons;
  const int count = int(levels->LevelNames.size());
  for (int n = 1; n <= count; ++n) {
    const float x = float(LsContentPosition::kSlotWidth * (n - 1));
    Button& icon = PageButton(strip.transform(), "Lvl(" + std::to_string(n) + ")", "", {x, 0}, {240, 260}, kBlue, 0);
    Transform& t = icon.transform();
    Label(t, "levelCaption", "LEVEL", {0, 80}, {220, 50}, 30, TextAnchor::MiddleCenter, kMuted);
    Text& number = Label(t, "LevelText", std::to_string(n), {0, -15}, {220, 140}, 110);
    number.bold = true;
    auto* loader = icon.gameObject().AddComponent<LoadCurrentLevel>();
    Ref<LoadCurrentLevel> self(loader);
    icon.onClick.AddListener([self] {
      if (self) self->OnCurrentLevelLoad();
    });
    Image& lock = MakeImage(t, "Lock(" + std::to_string(n) + ")", {0, 0}, {240, 260}, {0.04f, 0.05f, 0.09f, 0.78f});
    Label(lock.transform(), "lockLabel", "LOCKED", {0, -90}, {220, 50}, 28, TextAnchor::MiddleCenter, kMuted).bold =
        true;
    levels->allLevelIcons.push_back(&icon.gameObject());
    levels->allLevelLockIcons.push_back(&lock.gameObject());
    levels->levelsObjPositions.push_back(-x);
    icons.push_back(icon.gameObject().GetComponent<Image>());
  }

  MakeStripScrollable(holder, strip);
  FinalTile(strip.transform(), *levels, count);

  Button& go = ActionButton(p, "lsContinueBtn", "PLAY", {0, -235}, {340, 100}, kGreen, 46, levels,
                            &LevelSelectionCs::OnContinueGame);
  levels->continueBtn = &go.gameObject();

  page.AddComponent<ShowWithPage>()->objects = {scene.prevBtn, scene.nextBtn};
  auto* lists = page.AddComponent<Trackstweener>();
  lists->movefrom_obj = {&title.gameObject(), &counter};
  lists->fromLeft_obj = {&back.gameObject()};
  lists->scalefrom_obj = {pill};
  lists->fromDown_obj = {&go.gameObject()};
  lists->fromRight_obj = {&holder};
  lists->Test = icons;
  return page;
}

// A label on the left and a number on the right, inside a result panel.
Text& ResultRow(Transform& panel, const std::string& name, const std::string& label, float y, Color color) {
  Label(panel, name + "Label", label, {-120, y}, {300, 56}, 30, TextAnchor::MiddleLeft, kMuted);
  Text& value = Label(panel, name, "0", {150, y}, {240, 56}, 38, TextAnchor::MiddleRight, color);
  value.bold = true;
  return value;
}

GameObject& BuildLevelComplete(Transform& canvas) {
  GameObject& page = Page(canvas, "levelcomplete");
  Transform& p = page.transform();
  auto* complete = page.AddComponent<LevelCompleteCs>();
  Text& title = Label(p, "lcTitle", "LEVEL COMPLETE!", {0, 265}, {900, 100}, 70, TextAnchor::MiddleCenter, kGold);
  title.bold = true;
  Image& panel = MakeImage(p, "lcPanel", {0, 30}, {640, 260}, kPanel);
  Transform& t = panel.transform();
  complete->scoreTxt = &ResultRow(t, "lcReward", "REWARD", 75, kGold);
  complete->totalScoreTxt = &ResultRow(t, "lcTotalScore", "TOTAL SCORE", 0, Color::White());
  complete->moneyTxt = &ResultRow(t, "lcCoins", "COINS", -75, kGold);

  Button& home = PageButton(p, "homeBtnLC", "HOME", {-330, -215}, {240, 90}, kBlue, 36, true);
  Button& next = PageButton(p, "lcNext", "NEXT", {0, -215}, {300, 100}, kGreen, 46, true);
  Button& share = PageButton(p, "shareBtn", "SHARE", {330, -215}, {240, 90}, kPanelLight, 36);
  Button& more = PageButton(p, "mgBtn", "MORE GAMES", {0, -318}, {280, 60}, kPanelLight, 24);
  complete->lcTitle = &title.gameObject();
  complete->nextBtn = &next.gameObject();
  complete->homeBtn = &home.gameObject();
  complete->shareBtn = &share.gameObject();
  complete->mgBtn = &more.gameObject();
  EngagementParts::BuildLevelCompleteParts(&share.gameObject());
  return page;
}

GameObject& BuildLevelFailed(Transform& canvas) {
  GameObject& page = Page(canvas, "levelfailed");
  Transform& p = page.transform();
  auto* failed = page.AddComponent<LevelFailedCs>();
  Text& title = Label(p, "lfTitle", "LEVEL FAILED", {0, 265}, {900, 100}, 70, TextAnchor::MiddleCenter, kRed);
  title.bold = true;
  Image& panel = MakeImage(p, "lfPanel", {0, 30}, {640, 220}, kPanel);
  Transform& t = panel.transform();
  failed->reasonTxt = &Label(t, "lfReason", "SO CLOSE!", {0, 70}, {600, 50}, 36, TextAnchor::MiddleCenter, kGold);
  failed->reasonTxt->bold = true;
  failed->hintTxt =
      &Label(t, "lfHint", "Steady your aim and try again.", {0, 22}, {600, 44}, 24, TextAnchor::MiddleCenter, kMuted);
  failed->totalScoreTxt = &ResultRow(t, "lfTotalScore", "TOTAL SCORE", -50, Color::White());

  Button& home = PageButton(p, "homeBtn", "HOME", {-330, -215}, {240, 90}, kBlue, 36);
  Button& retry = PageButton(p, "retryBtn", "RETRY", {0, -215}, {300, 100}, kGreen, 46, true);
  Button& more = PageButton(p, "mgBtn", "MORE GAMES", {330, -215}, {240, 90}, kPanelLight, 26);
  failed->lcTitle = &title.gameObject();
  failed->nextBtn = &retry.gameObject();
  failed->homeBtn = &home.gameObject();
  failed->mgBtn = &more.gameObject();
  return page;
}

// The click and the four music tracks; the tracks loop from the start, silent until a page
// makes one audible.
void BuildSounds(MenuCs& menu) {
  GameObject* click = GameObject::Create("buttonSnd");
  auto* source = click->AddComponent<AudioSource>();
  source->clip = ClipLibrary::Get("Click");
  source->playOnAwake = false;
  menu.buttonSnd = source;
  for (const char* name : {"MenuMusic", "SelectionMusic", "CompleteMusic", "FailedMusic"}) {
    GameObject* g = GameObject::Create(name);
    auto* track = g->AddComponent<AudioSource>();
    track->clip = ClipLibrary::Get(name);
    track->loop = true;
    track->volume = 0;
    track->playOnAwake = true;
    menu.allSounds.push_back(track);
  }
}

// Controls that belong to an edge of the screen rather than to the middle of the page,
// by page: on a wider or taller screen than 1280 x 720 they move out with their edge.
struct EdgeControl {
  const char* page;
  const char* path;  // under the page
  Vector2 anchor;
};
const EdgeControl kEdgeControls[] = {
    {"menu", "ach", {0, 0}},
    {"menu", "mgBtn", {0.5f, 0}},
    {"menu", "lb", {1, 0}},
    {"gunselection", "gunPageTitle", {0.5f, 1}},
    {"gunselection", "homeBtn", {0, 1}},
    {"gunselection", "gunCoins", {1, 1}},
    {"gunselection", "gunNamePlates", {0.5f, 1}},
    {"gunselection", "gunPrevBtn", {0, 0.5f}},
    {"gunselection", "gunNextBtn", {1, 0.5f}},
    {"gunselection", "gunStatsPanel", {0, 0}},
    {"gunselection", "gunBuyArea", {1, 0}},
    {"gunselection", "gunCoinsShort", {1, 0}},
    {"levelselection", "levelPageTitle", {0.5f, 1}},
    {"levelselection", "lsBackBtn", {0, 1}},
    {"levelselection", "levelCoins", {1, 1}},
    {"levelselection", "levelCounter", {0.5f, 1}},
    {"levelcomplete", "mgBtn", {0.5f, 0}},
};

void AnchorEdgeControls(MenuCs& menu) {
  for (const EdgeControl& e : kEdgeControls)
    for (const Ref<GameObject>& page : menu.allPages)
      if (page && page->name == e.page)
        if (Transform* t = page->transform().Find(e.path)) AnchorTo(t->gameObject(), e.anchor);
}

// ---- engagement: the free gift, the exit prompt and the reward pages

// The free gift panel beside the level complete page's result panel: a 3D board that
// slides down into view when a gift is offered and up out of it after the claim. Its parent
// is scaled so that the panel's local y 1.5 lies above the screen.
void BuildGiftPanel(Scene3D& scene, const Canvas& canvas, GameObject& lcPage, LevelCompleteCs& complete) {
  GameObject* holder = GameObject::Create("GiftHolder");
  holder->transform().SetPosition(WorldAt(scene, canvas, {490, 40}));
  holder->transform().SetLocalScale({5.2f, 5.2f, 5.2f});
  EngagementParts::BuildGiftPanel(holder->transform(), lcPage, complete.moneyTxt.get());
}

// The native exit prompt; the back key reaches it in the menu scenes only.
void BuildExitPopUp() {
  Canvas& canvas = MakeCanvas("ExitPopUp", 80);
  GameObject& root = canvas.gameObject();
  GameObject& prompt = MakeStretched(root.transform(), "ExitInNoNet");
  prompt.AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  Image& panel = MakeImage(prompt.transform(), "exitPopUpPanel", {0, 0}, {600, 320}, kPanel);
  Label(panel.transform(), "exitTitle", "LEAVE THE GAME?", {0, 90}, {560, 64}, 44, TextAnchor::MiddleCenter, kGold)
      .bold = true;
  Label(panel.transform(), "exitQuestion", "Do you really want to quit?", {0, 25}, {560, 50}, 28,
        TextAnchor::MiddleCenter, kMuted);
  auto* exit = root.AddComponent<ExitPopUp>();
  Button& yes = ActionButton(panel.transform(), "exitYesBtn", "YES", {-130, -85}, {200, 80}, kRed, 36, exit,
                             &ExitPopUp::YesClick, false);
  Button& no = ActionButton(panel.transform(), "exitNoBtn", "NO", {130, -85}, {200, 80}, kGreen, 36, exit,
                            &ExitPopUp::NoClick, false);
  exit->ExitInNoNet = &prompt;
  exit->PopUp = &panel.gameObject();
  exit->YesBtn = &yes.gameObject();
  exit->NoBtn = &no.gameObject();
  prompt.SetActive(false);
}

// The timed reward page, over the main menu.
GameObject& BuildTimedRewardsPage() {
  Canvas& canvas = MakeCanvas("TimedRewardsPage", 20);
  GameObject& page = canvas.gameObject();
  Transform& root = page.transform();
  MakeStretched(root, "timedShade").AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  Image& panel = MakeImage(root, "timedPanel", {0, 0}, {620, 420}, kPanel);
  Transform& p = panel.transform();
  Label(p, "timedTitle", "TIMED REWARD", {0, 150}, {560, 64}, 44, TextAnchor::MiddleCenter, kGold).bold = true;
  Label(p, "timedHint", "A gift of coins every hour of play", {0, 95}, {560, 40}, 24, TextAnchor::MiddleCenter, kMuted);
  Text& timerText = Label(p, "timedTimerTxt", "", {0, 25}, {580, 70}, 40);
  auto* timed = page.AddComponent<TimedRewardsInterface>();
  Button& claim = ActionButton(p, "timedClaimBtn", "CLAIM", {0, -75}, {260, 84}, kGreen, 38, timed,
                               &TimedRewardsInterface::OnClaimClick);
  Ref<GameObject> self(&page);
  Button& close = PageButton(p, "timedCloseBtn", "CLOSE", {0, -165}, {200, 60}, kBlue, 28);
  close.onClick.AddListener([self] {
    if (self) self->SetActive(false);
  });
  Image& reward = MakeImage(root, "timedRewardPanel", {0, 0}, {520, 260}, kPanelLight);
  Text& rewardText =
      Label(reward.transform(), "timedRewardTxt", "", {0, 40}, {480, 70}, 38, TextAnchor::MiddleCenter, kGold);
  ActionButton(reward.transform(), "timedRewardCloseBtn", "OK", {0, -70}, {200, 70}, kGreen, 32, timed,
               &TimedRewardsInterface::OnCloseRewardClick);
  timed->btnClaim = &claim;
  timed->txtTimer = &timerText;
  timed->panelReward = &reward.gameObject();
  timed->txtReward = &rewardText;
  reward.gameObject().SetActive(false);
  page.SetActive(false);
  return page;
}

// The daily and timed reward controls of the main menu, left and right of the play button.
void AddRewardButtons(GameObject& mainMenu, GameObject& timedPage) {
  Transform& p = mainMenu.transform();
  PageButton(p, "dailyRewardsBtn", "DAILY REWARD", {-420, -80}, {260, 70}, kOrange, 24, true);
  Button& timed = PageButton(p, "timedRewardsBtn", "TIMED REWARD", {420, -80}, {260, 70}, kOrange, 24);
  Ref<GameObject> page(&timedPage);
  timed.onClick.AddListener([page] {
    if (page) page->SetActive(true);
  });
}

// The player's way into the older picture flow ("MainMenu"), below the daily reward.
void AddOlderMenuButton(GameObject& mainMenu) {
  PageButton(mainMenu.transform(), "classicBtn", "CLASSIC MODE", {-420, -190}, {260, 60}, kPanelLight, 22, true);
}

}  // namespace

bool BuildMenuScene() {
  Scene3D scene;
  GameObject& cam = MakeCamera("MenuCamera", kCameraPosition, 0, kNight);
  cam.AddComponent<AudioListener>();
  scene.camera = cam.GetComponent<Camera>();
  GameObject* sun = GameObject::Create("MenuLight");
  sun->transform().SetEulerAngles({40, -30, 0});
  auto* light = sun->AddComponent<Light>();
  light->type = Light::Type::Directional;
  light->intensity = 1.1f;

  Canvas& canvas = MakeCanvas("MenuCanvas", 0);
  FitCameraToCanvas(*scene.camera, canvas);
  Build3D(scene, canvas);

  GameObject* controller = GameObject::Create("MenuController");
  auto* menu = controller->AddComponent<MenuCs>();
  BuildDispatcher(*controller);
  menu->All3DGuns = scene.guns;
  menu->GunBg = scene.gunBg;
  BuildSounds(*menu);

  Transform& root = canvas.transform();
  menu->allPages = {&BuildMainMenu(root, scene),  &BuildSettings(root),      &BuildGunPage(root, scene),
                    &BuildLevelPage(root, scene), &BuildLevelComplete(root), &BuildLevelFailed(root)};
  AnchorEdgeControls(*menu);
  BuildGiftPanel(scene, canvas, *menu->allPages[4], *menu->allPages[4]->GetComponent<LevelCompleteCs>());
  AddRewardButtons(*menu->allPages[0], BuildTimedRewardsPage());
  AddOlderMenuButton(*menu->allPages[0]);
  BuildExitPopUp();
  BuildFreeGiftTimer();
  // Only the controller's choice shows; the 3D pieces follow their pages.
  menu->HideAllPages();
  for (GameObject* g : {scene.guns, scene.gunBg, scene.shelf, scene.prevBtn, scene.nextBtn}) g->SetActive(false);
  sceneDispatcher = nullptr;
  return true;
}

}  // namespace glimmerfold
