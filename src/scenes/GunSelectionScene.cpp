// "GunSelection", the gun carousel of the older flow: a camera looking down +z at a row of
// gun panels (FirstObj, then Gun1Obj ... Gun10Obj), the markers the panels glide to and the
// turn objects their pictures take, each panel carrying its picture card, its price tag,
// its owned marker and its gun model (the same models the gun page and play use), and a
// canvas with the buttons, each named for the word it passes to the carousel.
#include <array>
#include <string>

#include "core/PrefKeys.h"
#include "gameplay/levelkit/GunModels.h"
#include "gameplay/spawners/RotateY.h"
#include "guns/GunSelection.h"
#include "platform/audio/AudioListener.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Palette.h"
#include "platform/ui/Text.h"
#include "platform/visual/Light.h"
#include "platform/visual/MeshRenderer.h"
#include "scenes/PageParts.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

using namespace SceneKit;

namespace {

using palette::kBlue;
using palette::kGold;
using palette::kGreen;
using palette::kGrey;
using palette::kNight;
using palette::kPanel;
using palette::kPanelLight;

// The longest side every model shows at, whatever its pose scale (world units).
constexpr float kModelLength = 1.25f;
// The card behind each panel's gun (panel-local z, behind every pose).
constexpr float kCardDepth = 3.6f;

// Where the panels stand: the centre in front of the camera, the sides further back.
struct Places {
  Vector3 middle{0, -0.55f, 1.2f}, left{-2.6f, -0.55f, 2.2f}, right{2.6f, -0.55f, 2.2f};
  Vector3 outLeft{-9, -0.55f, 4}, outRight{9, -0.55f, 4};
};

GameObject& Marker(const std::string& name, Vector3 at, Vector3 euler = {0, 0, 0}) {
  GameObject* g = GameObject::Create(name);
  g->transform().SetPosition(at);
  g->transform().SetEulerAngles(euler);
  return *g;
}

// Gun `number` as "Gun<number>": the object the poses move and the spinner turns. The model
// inside (renamed "Gun<number>Model") undoes the pose scale, so every gun shows at one size
// while its pose keeps the carousel's own numbers.
GameObject& CarouselGun(Transform& panel, int number) {
  const GunSelection::Pose& pose = GunSelection::PoseOf(number);
  GameObject* gun = GameObject::Create("Gun" + std::to_string(number), &panel);
  GameObject& model = GunModels::Build(number, gun->transform());
  model.name = "Gun" + std::to_string(number) + "Model";
  Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (MeshRenderer* part : model.GetComponentsInChildren<MeshRenderer>(true)) {
    const Vector3 p = part->transform().localPosition(), half = part->transform().localScale() * 0.5f;
    lo = glm::min(lo, p - half);
    hi = glm::max(hi, p + half);
  }
  const Vector3 span = glm::max(hi - lo, Vector3(1e-3f));
  const float fit = kModelLength / std::max({span.x, span.y, span.z});
  model.transform().SetLocalScale(Vector3(fit) / pose.scale);
  gun->transform().SetLocalScale(pose.scale);
  gun->AddComponent<RotateY>()->SetEnabled(number == 1);  // the centre gun spins
  return *gun;
}

// Panel n (0: FirstObj, the title card that leaves when gun 2 comes in).
GameObject& MakePanel(GunSelection& carousel, int n, Vector3 at) {
  GameObject* panel = GameObject::Create(n == 0 ? "FirstObj" : "Gun" + std::to_string(n) + "Obj");
  panel->transform().SetPosition(at);
  carousel.panels[size_t(n)] = panel;
  if (n == 0) {
    GameObject& card = MakeBlock(&panel->transform(), "FirstObjCard", MeshRenderer::Shape::Quad, {0, 0, kCardDepth},
                                 {1.6f, 1.4f, 1}, kPanel);
    MakeText3D(&card.transform(), "FirstObjTitle", "CHOOSE\nYOUR GUN", {0, 0, -0.01f}, 0.12f, kGold);
    return *panel;
  }
  GameObject* picture = GameObject::Create("Gun" + std::to_string(n) + "ToChngSprite", &panel->transform());
  picture->transform().SetLocalPosition({0, 0.25f, kCardDepth});
  carousel.pictures[size_t(n - 1)] = picture;
  GameObject& card = MakeBlock(&picture->transform(), "Gun" + std::to_string(n) + "Card", MeshRenderer::Shape::Quad,
                               {0, 0, 0}, {3, 2.6f, 1}, kPanel);
  MakeBlock(&card.transform(), "Gun" + std::to_string(n) + "CardBand", MeshRenderer::Shape::Quad, {0, 0.38f, -0.005f},
            {1, 0.16f, 1}, kPanelLight);
  MakeText3D(&card.transform(), "Gun" + std::to_string(n) + "Name", GunModels::NameOf(n), {0, 0.38f, -0.01f}, 0.05f,
             kGold);
  const int price = GunSelection::PriceOf(n);
  GameObject& tag =
      MakeText3D(&card.transform(), "Gun" + std::to_string(n) + "Price",
                 price == 0 ? "FREE" : std::to_string(price) + " COINS", {0, 0.25f, -0.01f}, 0.05f, Color::White());
  carousel.Gunprices[size_t(n - 1)] = &tag;
  GameObject& owned = MakeText3D(&card.transform(), "Gun" + std::to_string(n) + "Available", "OWNED",
                                 {0, 0.25f, -0.01f}, 0.05f, kGreen);
  owned.SetActive(false);
  carousel.Availables[size_t(n - 1)] = &owned;
  carousel.models[size_t(n - 1)] = &CarouselGun(panel->transform(), n);
  return *panel;
}

// The layout before the first move: the title card on the left, gun 1 in the centre, gun 2
// on the right; the panels further on wait, hidden, at the right edge.
void LayOutPanels(GunSelection& carousel, const Places& at) {
  for (int n = 0; n <= GunSelection::kGuns; ++n) {
    const Vector3 where = n == 0 ? at.left : n == 1 ? at.middle : n == 2 ? at.right : at.outRight;
    GameObject& panel = MakePanel(carousel, n, where);
    if (n >= 3) panel.SetActive(false);
  }
  for (int gun = 1; gun <= GunSelection::kGuns; ++gun) {
    const GunSelection::Pose& pose = GunSelection::PoseOf(gun);
    Transform& model = carousel.models[size_t(gun - 1)]->transform();
    Transform& picture = carousel.pictures[size_t(gun - 1)]->transform();
    if (gun == 1) {
      model.SetLocalPosition(pose.centre);
      picture.SetLocalScale({1.085849f, 1.085849f, 1.085849f});
    } else {
      model.SetLocalPosition(pose.right);
      model.SetRotation(Quat::Euler(0, pose.rightYaw, 0));
      picture.SetLocalScale({0.9629803f, 0.637929f, 0.8158579f});
      picture.SetRotation(carousel.LeftRotBack->transform().rotation());
    }
  }
}

void Markers(GunSelection& carousel, const Places& at) {
  carousel.MiddleMovePos = &Marker("MiddleMovePos", at.middle);
  carousel.LeftMovePos = &Marker("LeftMovePos", at.left);
  carousel.LeftMovePos1 = &Marker("LeftMovePos1", at.left);
  carousel.RightMovePos = &Marker("RightMovePos", at.right);
  carousel.OutMovePosLeft = &Marker("OutMovePosLeft", at.outLeft);
  carousel.MiddleMovePosBack = &Marker("MiddleMovePosBack", at.middle);
  carousel.MiddleMovePosBack1 = &Marker("MiddleMovePosBack1", at.middle);
  carousel.LeftMovePosBack = &Marker("LeftMovePosBack", at.left);
  carousel.LeftMovePosBack1 = &Marker("LeftMovePosBack1", at.left);
  carousel.RightMovePosBack = &Marker("RightMovePosBack", at.right);
  carousel.OutMovePosRight = &Marker("OutMovePosRight", at.outRight);
  // Side cards turn to face the middle.
  carousel.LeftRot = &Marker("LeftRot", {0, 0, 0}, {0, -28, 0});
  carousel.MiddleRot = &Marker("MiddleRot", {0, 0, 0});
  carousel.RightRotBack = &Marker("RightRotBack", {0, 0, 0}, {0, -28, 0});
  carousel.MiddleRotBack = &Marker("MiddleRotBack", {0, 0, 0});
  carousel.LeftRotBack = &Marker("LeftRotBack", {0, 0, 0}, {0, 28, 0});
}

Button& CarouselButton(Transform& canvas, GunSelection& carousel, const std::string& name, const std::string& label,
                       Vector2 at, Vector2 size, Color color) {
  Ref<GunSelection> target = &carousel;
  return MakeButton(canvas, name, label, at, size, color, [target, name] {
    if (target) target->ButtonActions(name);
  });
}

void Controls(GunSelection& carousel) {
  Canvas& canvas = MakeCanvas("GunSelectionCanvas", 0);
  Transform& root = canvas.transform();
  carousel.PrevBtn = &CarouselButton(root, carousel, "Prev", "<", {-560, -20}, {110, 110}, kBlue).gameObject();
  carousel.NextBtn = &CarouselButton(root, carousel, "Next", ">", {560, -20}, {110, 110}, kBlue).gameObject();
  carousel.ContinueBtn =
      &CarouselButton(root, carousel, "Continue", "CONTINUE", {0, -290}, {300, 84}, kGreen).gameObject();
  carousel.BuyBtn = &CarouselButton(root, carousel, "Buy", "BUY", {0, -290}, {300, 84}, palette::kOrange).gameObject();
  GameObject& back = CarouselButton(root, carousel, "BackBtn", "BACK", {-540, 300}, {170, 70}, kGrey).gameObject();
  AnchorTo(back, {0, 1});
  GameObject& coins = MakeImage(root, "CoinsPill", {500, 300}, {240, 70}, kPanel).gameObject();
  AnchorTo(coins, {1, 1});
  carousel.TotalCoinsText =
      &MakeText(coins.transform(), "TotalCoinsText", "0", {0, 0}, {220, 60}, 34, TextAnchor::MiddleCenter, kGold);
  MakeText(root, "GunSelectionTitle", "GUN STORE", {0, 262}, {500, 70}, 44, TextAnchor::MiddleCenter, kGold);
}

}  // namespace

bool BuildGunSelectionScene() {
  GameObject& cam = MakeCamera("Main Camera", {0, 0, -2.2f}, 0, kNight);
  cam.AddComponent<AudioListener>();
  GameObject* sun = GameObject::Create("GunSelectionLight");
  sun->transform().SetEulerAngles({35, -25, 0});
  auto* light = sun->AddComponent<Light>();
  light->type = Light::Type::Directional;
  light->intensity = 1.1f;

  GameObject* controller = GameObject::Create("GunSelection");
  auto* carousel = controller->AddComponent<GunSelection>();
  const Places at;
  Markers(*carousel, at);
  LayOutPanels(*carousel, at);
  Controls(*carousel);
  return true;
}

}  // namespace glimmerfold
