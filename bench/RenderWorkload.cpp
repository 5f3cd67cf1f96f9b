/*
 * Fills the current scene with a fixed, crowded range, so that the drawing cost of many
 * see-through bottles, boxes, cut-out quads, text and screen-space widgets can be timed together.
 * Build places the camera and sun first, then the ground, shelves, characters and effects, and
 * finally the parts hung on the camera and the canvas. The small helpers each create one object or
 * one group and hand back a pointer that the caller goes on adjusting. No random numbers are drawn
 * here, so equal settings always request the same objects at the same places.
 */
#include "RenderWorkload.h"

#include <cmath>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Light.h"
#include "platform/visual/MeshRenderer.h"
#include "platform/visual/ParticleBurst.h"
#include "platform/visual/TextMesh.h"

namespace gf::bench {
namespace {

// One row of looks for a bottle; Build copies the tag to the object and the other fields to its
// MeshRenderer.
struct BottleKind {
  const char* tag;
  Color color;
  MeshRenderer::Pattern pattern;
  Color mark;
  float emission;
};

// Order matters: Build cycles through entries 0 to 3, picks entry 4 by its index for the middle of
// a shelf, and takes the shard colour from entry 0. A kind added here stays unused until those
// indices change.
const BottleKind kKinds[] = {
    {"bottleblue", {0.16f, 0.42f, 0.95f, 0.55f}, MeshRenderer::Pattern::Stripes, {1, 1, 1, 1}, 0},
    {"bottleGreen", {0.12f, 0.72f, 0.22f, 0.55f}, MeshRenderer::Pattern::Dots, {1, 1, 0.85f, 1}, 0},
    {"bottleYellow", {1.0f, 0.80f, 0.08f, 0.6f}, MeshRenderer::Pattern::Rings, {0.35f, 0.2f, 0.05f, 1}, 0},
    {"bottlePink", {1.0f, 0.38f, 0.68f, 0.55f}, MeshRenderer::Pattern::Checker, {1, 1, 1, 1}, 0},
    {"Spclbottle", {0.70f, 0.30f, 1.0f, 0.7f}, MeshRenderer::Pattern::Zigzag, {1, 0.9f, 0.3f, 1}, 0.8f},
};

// With a parent, pos is measured in the parent's space; without one it is a world position. The
// scale is local in both cases, so a scaled parent shrinks its parts too.
GameObject* Mesh(const std::string& name, MeshRenderer::Shape shape, Vector3 pos, Vector3 scale, Color color,
                 Transform* parent = nullptr) {
  GameObject* g = GameObject::Create(name, parent);
  if (parent) {
    g->transform().SetLocalPosition(pos);
  } else {
    g->transform().SetPosition(pos);
  }
  g->transform().SetLocalScale(scale);
  auto* r = g->AddComponent<MeshRenderer>();
  r->shape = shape;
  r->color = color;
  return g;
}

// Both anchors are the same point, so size is the widget's full size and pos is the offset of its
// pivot from that point. TopBar, anchored and pivoted at the top centre with y -12, hangs 12 units
// below the top edge. The parent is dereferenced and must not be null.
GameObject* Ui(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
  GameObject* g = GameObject::Create(name, &parent->transform());
  auto& rt = RectTransform::Of(*g);
  rt.anchorMin = rt.anchorMax = anchor;
  rt.pivot = pivot;
  rt.sizeDelta = size;
  rt.SetAnchoredPosition(pos);
  return g;
}

Text* Label(GameObject* parent, const std::string& text, int size, TextAnchor align, Color color = Color::White()) {
  GameObject* g = GameObject::Create(parent->name + "Text", &parent->transform());
  auto& rt = RectTransform::Of(*g);
  // Anchors on opposite corners with a zero sizeDelta stretch the text over its whole parent, so
  // the alignment works within the parent's box.
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
  rt.SetAnchoredPosition({0, 0});
  auto* t = g->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = align;
  t->color = color;
  t->bold = true;
  return t;
}

void Character(Vector3 pos, Color shirt) {
  GameObject* root = GameObject::Create("Character");
  root->transform().SetPosition(pos);
  // Each board's name doubles as its tag. The small negative z offsets bring head and hands nearer
  // to the camera, which stands at z -7, so overlapping quads don't share one plane.
  auto board = [&](const char* name, const char* tex, Vector3 p, Vector3 s, Color c) {
    GameObject* g = Mesh(name, MeshRenderer::Shape::Quad, p, s, c, &root->transform());
    g->GetComponent<MeshRenderer>()->texture = tex;
    g->tag = name;
  };
  board("Body", "CutoutBody", {0, 1.0f, 0}, {1.1f, 1.3f, 1}, shirt);
  board("Head", "CutoutHead", {0, 1.95f, -0.01f}, {0.75f, 0.75f, 1}, Color::White());
  board("LeftHand", "CutoutHand", {-0.7f, 1.2f, -0.02f}, {0.4f, 0.4f, 1}, Color::White());
  board("RightHand", "CutoutHand", {0.7f, 1.2f, -0.02f}, {0.4f, 0.4f, 1}, Color::White());
  // An apple held up in the right hand.
  Mesh("Fruit", MeshRenderer::Shape::Sphere, {0.72f, 1.48f, -0.12f}, {0.28f, 0.28f, 0.28f}, {0.85f, 0.1f, 0.1f, 1},
       &root->transform());
}

// Parts are placed in the gun's own space and then scaled by 0.6 with it: the slide's 0.42 length
// becomes 0.252. As a child of the camera, the gun follows every move of the view.
void Gun(Transform* camera) {
  GameObject* gun = GameObject::Create("Gun", camera);
  gun->transform().SetLocalPosition({0.3f, -0.24f, 0.75f});
  gun->transform().SetLocalScale({0.6f, 0.6f, 0.6f});
  gun->transform().SetLocalEulerAngles({2, -4, 0});
  Color metal{0.22f, 0.23f, 0.26f, 1}, grip{0.35f, 0.2f, 0.1f, 1};
  Mesh("Slide", MeshRenderer::Shape::Box, {0, 0.02f, 0.1f}, {0.09f, 0.08f, 0.42f}, metal, &gun->transform());
  // A quarter turn about x lays the cylinder's long y axis along z, in line with the slide.
  Mesh("Barrel", MeshRenderer::Shape::Cylinder, {0, 0.02f, 0.34f}, {0.045f, 0.12f, 0.045f}, metal, &gun->transform())
      ->transform()
      .SetLocalEulerAngles({90, 0, 0});
  Mesh("Grip", MeshRenderer::Shape::Box, {0, -0.1f, -0.04f}, {0.075f, 0.2f, 0.1f}, grip, &gun->transform())
      ->transform()
      .SetLocalEulerAngles({-15, 0, 0});
  Mesh("Sight", MeshRenderer::Shape::Box, {0, 0.075f, 0.28f}, {0.02f, 0.025f, 0.03f}, {0.9f, 0.5f, 0.1f, 1},
       &gun->transform());
}

}  // namespace

// Nothing already in the scene is removed, so a second call adds a second full set.
GameObject* RenderWorkload::Build() const {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().SetPosition({0, 1.7f, -7});
  cam->transform().SetEulerAngles({6, 0, 0});
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 60;

  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({50, 30, 0});
  sun->AddComponent<Light>()->type = Light::Type::Directional;

  GameObject* ground = Mesh("Ground", MeshRenderer::Shape::Plane, {0, 0, 10}, {60, 1, 60}, Color::White());
  ground->tag = "Ground";

  // Shelves of planks on crates, rows further back, bottles standing on them.
  const int perShelf = 15;
  // Rounds up so that a part-filled shelf still gets built: 30 bottles give 2 shelves, 31 give 3,
  // and 0 give none.
  int shelves = (bottles + perShelf - 1) / perShelf;
  int placed = 0;
  for (int s = 0; s < shelves; ++s) {
    // Four shelves to a row, centred on x = 0, with each row further back and higher. Shelf 5 is
    // row 1, column 1: z 5.2, x -2.6, y 1.15.
    int row = s / 4, col = s % 4;
    float z = 2.f + float(row) * 3.2f;
    float x = (float(col) - 1.5f) * 5.2f;
    float y = 0.9f + float(row) * 0.25f;
    // y is the plank's top, where the bottles stand: the plank is 0.12 thick and centred 0.06
    // lower. The crates below are cubes of side y - 0.12, so they reach from the ground to its
    // underside.
    Mesh("Plank", MeshRenderer::Shape::Box, {x, y - 0.06f, z}, {4.6f, 0.12f, 0.7f}, Color::White())
        ->GetComponent<MeshRenderer>()
        ->texture = "Wood";
    for (float cx : {-1.9f, 1.9f}) {
      GameObject* crate = Mesh("Crate", MeshRenderer::Shape::Box, {x + cx, (y - 0.12f) * 0.5f, z}, Vector3((y - 0.12f)),
                               Color::White());
      crate->tag = "Box";
    }
    // placed runs on across shelves, which keeps names unique and ends the last shelf early. The
    // special bottle sits at i = 7, so a last shelf with fewer than eight bottles has none.
    for (int i = 0; i < perShelf && placed < bottles; ++i, ++placed) {
      // Every shelf has one special bottle in its middle; the rest take turns.
      const BottleKind& k = i == perShelf / 2 ? kKinds[4] : kKinds[placed % 4];
      GameObject* b = Mesh(std::string("Bottle") + std::to_string(placed), MeshRenderer::Shape::Bottle,
                           {x - 2.0f + float(i) * 0.285f, y + 0.3f, z}, {0.6f, 0.6f, 0.6f}, k.color);
      b->tag = k.tag;
      auto* r = b->GetComponent<MeshRenderer>();
      r->glass = true;
      r->pattern = k.pattern;
      r->patternColor = k.mark;
      r->emission = k.emission;
    }
  }
  Character({-4.2f, 0, 1.0f}, {0.9f, 0.35f, 0.3f, 1});
  Character({4.4f, 0, 4.0f}, {0.3f, 0.6f, 0.95f, 1});
  // A bonus crate on the ground near the front.
  Mesh("BonusBox", MeshRenderer::Shape::Box, {1.5f, 0.35f, -1.5f}, {0.7f, 0.7f, 0.7f}, Color::White())->tag = "Box";

  if (shards) {
    GameObject* burst = GameObject::Create("Shards");
    burst->transform().SetPosition({-0.8f, 1.4f, 2.0f});
    auto* p = burst->AddComponent<ParticleBurst>();
    p->count = 40;
    p->color = kKinds[0].color;
    // The alpha is set after the whole colour is copied, since the copy would overwrite it.
    p->color.a = 0.9f;
    p->size = 0.07f;
    p->lifetime = 5;
    p->gravityFactor = 0.05f;
    p->minSpeed = 0.5f;
    p->maxSpeed = 1.5f;
    p->seed = 7;
  }
  GameObject* pop = GameObject::Create("ScorePop");
  pop->transform().SetPosition({0.8f, 2.2f, 2.0f});
  auto* tm = pop->AddComponent<TextMesh>();
  tm->text = "+100";
  tm->characterSize = 0.05f;
  tm->fontSize = 60;
  tm->color = {1, 0.9f, 0.2f, 1};
  tm->anchor = TextMesh::Anchor::MiddleCenter;

  Gun(&cam->transform());

  if (hud) {
    GameObject* canvas = GameObject::Create("HUD");
    canvas->AddComponent<Canvas>();
    GameObject* bar = Ui("TopBar", canvas, {0.5f, 1}, {0.5f, 1}, {0, -12}, {1180, 70});
    bar->AddComponent<Image>()->color = {0.08f, 0.1f, 0.16f, 0.7f};
    const char* labels[] = {"Score 1250", "Targets 12/20", "Time 0:42", "Bullets 9"};
    for (int i = 0; i < 4; ++i) {
      // Cells start at 30, 320, 610 and 900, leaving gaps of 20; the last ends at 1170, inside the
      // 1180 wide bar.
      GameObject* cell =
          Ui(std::string("Cell") + std::to_string(i), bar, {0, 0.5f}, {0, 0.5f}, {30 + 290.f * float(i), 0}, {270, 56});
      Label(cell, labels[i], 30, TextAnchor::MiddleCenter);
    }
    GameObject* shoot = Ui("ShootButton", canvas, {1, 0}, {1, 0}, {-40, 40}, {170, 170});
    shoot->AddComponent<Image>()->sprite = "ShootButton";
    shoot->AddComponent<Button>();
    GameObject* pause = Ui("PauseButton", canvas, {0, 0}, {0, 0}, {30, 30}, {96, 96});
    pause->AddComponent<Image>()->sprite = "PauseButton";
    pause->AddComponent<Button>();
    // Starts 92 below the top, 10 under the bar, which covers 12 to 82. This dark strip is the
    // backing for the equally large TimeFill on top of it.
    GameObject* fill = Ui("TimeBar", canvas, {0.5f, 1}, {0.5f, 1}, {0, -92}, {500, 16});
    fill->AddComponent<Image>()->color = {0, 0, 0, 0.45f};
    GameObject* fillIn = Ui("TimeFill", fill, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 16});
    auto* fi = fillIn->AddComponent<Image>();
    fi->color = {1, 0.75f, 0.1f, 1};
    fi->fillAmount = 0.65f;

    GameObject* dummy = GameObject::Create("dummy");
    dummy->transform().SetPosition({0.5f, 0.5f, 0});
    auto* cross = dummy->AddComponent<ScreenPicture>();
    cross->texture = "Crosshair";
    // The inset starts at minus half the size, which centres the 64 pixel picture on the object's
    // position, the middle of the screen.
    cross->pixelInset = {-32, -32, 64, 64};
  }
  return cam;
}

}  // namespace gf::bench
