/*
 * Turns the scene's canvases, screen pictures and screen texts into one flat list ordered back to
 * front, and uses the same canvas walk to find what the pointer touches. Collector carries group
 * alpha and raycast blocking from parent to child, and in its layout-only form just brings the
 * rectangles up to date. OnInput lays out first, then handles the press, then the scroll views,
 * then the release; that order lets a drag cancel a click. The button held between frames lives in
 * pressed_, mirrored by the button's own pressed_ flag, so the two are changed together.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>

#include "platform/object/GameObject.h"
#include "platform/services/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/ScreenText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

// Multiplies channel by channel, alpha included, so a white tint of alpha 1 leaves the colour as
// it is.
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// What the canvas groups above an object allow.
struct GroupState {
  float alpha = 1;
  bool blocksRaycasts = true;
};

struct CanvasRoot {
  Canvas* canvas;
  size_t sceneOrder;
};

// The enabled root canvases, lowest sortingOrder first. Objects are visited in scene order and the
// sort is stable, so canvases of equal order keep scene order. An object gives one root at most;
// otherwise its children would be walked twice.
std::vector<CanvasRoot> RootCanvases() {
  std::vector<CanvasRoot> roots;
  auto all = GameObject::AllObjects();
  for (size_t i = 0; i < all.size(); ++i) {
    GameObject* g = all[i];
    if (!g->activeInHierarchy() || g->destroyRequested()) continue;
    for (Canvas* c : g->GetComponents<Canvas>())
      if (c->enabled() && c->isRootCanvas()) {
        roots.push_back({c, i});
        break;
      }
  }
  std::stable_sort(roots.begin(), roots.end(), [](const CanvasRoot& a, const CanvasRoot& b) {
    return a.canvas->sortingOrder < b.canvas->sortingOrder;
  });
  return roots;
}

// The button that answers a tap on this object: its own or the nearest parent's.
Button* ButtonFor(GameObject* hit) {
  // A disabled button is passed over and the climb goes on to its parents. A button that is
  // enabled but not interactable is still returned, so it takes the tap instead of handing it to a
  // button further up.
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    for (Button* b : t->gameObject().GetComponents<Button>())
      if (b->isActiveAndEnabled()) return b;
  return nullptr;
}

// A null object is under nothing, so a press that hits no tap target is over no scroll view.
bool IsUnderOrOn(const GameObject* obj, const GameObject& parent) {
  for (const Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &parent) return true;
  return false;
}

// Walks a canvas depth first and appends its graphics in draw order. `out` must be set unless the
// walk is layout-only, since Add writes through it.
class Collector {
 public:
  // Graphics tinted by a button's state.
  std::unordered_map<const Graphic*, const Button*> tinted;
  std::vector<UISystem::DrawItem>* out = nullptr;
  bool withText = true;  // false: only what hit tests need

  // `st` is passed by value: a group changes it for its own object and the children below, not for
  // siblings. An inactive object ends its whole branch.
  void Walk(Transform& t, GroupState st, int order, bool layoutOnly) {
    GameObject& g = t.gameObject();
    if (!g.activeInHierarchy() || g.destroyRequested()) return;
    // The rectangle is synced before Add reads its screen corners and before the children are
    // visited, so parents are up to date first.
    if (auto* rt = g.GetComponent<RectTransform>()) rt->SyncSelf();
    for (Canvas* c : g.GetComponents<Canvas>())
      if (!c->enabled()) return;  // a switched-off nested canvas hides its part
    if (auto* cg = g.GetComponent<CanvasGroup>()) {
      // Ignoring the parents starts again from alpha 1 and blocking on. Otherwise alphas multiply:
      // a group at 0.5 inside another at 0.5 shows its graphics at 0.25.
      if (cg->ignoreParentGroups) st = {};
      st.alpha *= cg->alpha;
      st.blocksRaycasts = st.blocksRaycasts && cg->blocksRaycasts;
    }
    if (!layoutOnly)
      for (auto& comp : g.components()) {
        auto* gr = dynamic_cast<Graphic*>(comp.get());
        if (gr && gr->enabled()) Add(*gr, st, order);
      }
    // Children come after the object's own graphics and so are drawn over them. They keep the
    // root's sorting order, even below a nested canvas.
    for (Transform* c : t.children()) Walk(*c, st, order, layoutOnly);
  }

 private:
  void Add(Graphic& gr, GroupState st, int order) {
    UISystem::DrawItem item;
    item.source = UISystem::ItemSource::Canvas;
    item.sortingOrder = order;
    item.object = &gr.gameObject();
    RectTransform& rt = gr.rectTransform();
    item.corners = rt.GetScreenCorners();
    item.rect = rt.GetScreenRect();
    Color c = gr.color;
    // The tint is applied here, on a copy, so the graphic's own colour stays unchanged.
    if (auto it = tinted.find(&gr); it != tinted.end()) c = Multiply(c, it->second->CurrentTint());
    c.a *= st.alpha;
    item.color = c;
    // Only the groups' alpha counts here, not the graphic's own: an image with colour alpha 0 can
    // still catch taps, while one in a group faded to 0 cannot.
    item.tapTarget = gr.raycastTarget && st.blocksRaycasts && st.alpha > 0;
    if (auto* img = dynamic_cast<Image*>(&gr)) {
      item.kind = UISystem::ItemKind::Image;
      item.sprite = img->sprite;
      item.fillAmount = Mathf::Clamp01(img->fillAmount);
      item.fillMethod = img->fillMethod;
      item.preserveAspect = img->preserveAspect;
    } else if (auto* txt = dynamic_cast<Text*>(&gr)) {
      item.kind = UISystem::ItemKind::Text;
      if (withText) item.text = txt->text;
      // Scales canvas units to pixels: size 14 at a vertical scale of 2 gives 28. The absolute
      // value keeps the size positive on a mirrored object.
      item.fontSize = float(txt->fontSize) * std::fabs(gr.transform().lossyScale().y);
      item.alignment = txt->alignment;
      item.bold = txt->bold;
    } else {
      // A graphic that is neither image nor text is not listed, so it is neither drawn from this
      // list nor hit by taps.
      return;
    }
    out->push_back(std::move(item));
  }
};

void CollectCanvases(std::vector<UISystem::DrawItem>& out, bool withText) {
  Collector col;
  col.out = &out;
  col.withText = withText;
  // The tints are gathered before the walk, because a button's target graphic may lie anywhere in
  // the scene. Without an explicit target the button tints the graphic on its own object.
  for (Button* b : GameObject::FindObjectsOfType<Button>()) {
    Graphic* target = b->targetGraphic.get();
    if (!target) target = b->gameObject().GetComponent<Graphic>();
    if (target) col.tinted[target] = b;
  }
  for (const CanvasRoot& r : RootCanvases()) {
    r.canvas->Place();
    col.Walk(r.canvas->transform(), {}, r.canvas->sortingOrder, false);
  }
}

void CollectScreenItems(std::vector<UISystem::DrawItem>& out) {
  struct Entry {
    float z;
    UISystem::DrawItem item;
  };
  std::vector<Entry> entries;
  for (GameObject* g : GameObject::AllObjects()) {
    if (!g->activeInHierarchy() || g->destroyRequested()) continue;
    // One depth serves all pictures and texts of the object; at equal depth its pictures stay
    // below its texts.
    float z = g->transform().position().z;
    for (ScreenPicture* p : g->GetComponents<ScreenPicture>()) {
      if (!p->enabled()) continue;
      UISystem::DrawItem item;
      item.kind = UISystem::ItemKind::Image;
      item.source = UISystem::ItemSource::ScreenPicture;
      item.sortingOrder = INT_MIN;
      item.object = g;
      Rect r = p->GetScreenRect();
      // A negative size is turned into the same area with a positive one: x 100 and width -40
      // become x 60 and width 40. The corners below rely on this for their order.
      if (r.width < 0) r = {r.x + r.width, r.y, -r.width, r.height};
      if (r.height < 0) r = {r.x, r.y + r.height, r.width, -r.height};
      item.rect = r;
      item.corners = {Vector2(r.x, r.y), Vector2(r.x, r.y + r.height), Vector2(r.x + r.width, r.y + r.height),
                      Vector2(r.x + r.width, r.y)};
      item.color = p->color;
      item.sprite = p->texture;
      entries.push_back({z, std::move(item)});
    }
    for (ScreenText* t : g->GetComponents<ScreenText>()) {
      if (!t->enabled()) continue;
      UISystem::DrawItem item;
      item.kind = UISystem::ItemKind::Text;
      item.source = UISystem::ItemSource::ScreenText;
      item.sortingOrder = INT_MIN;
      item.object = g;
      Vector2 p = t->GetScreenPoint();
      // A text has just its anchor point here, so the rectangle is empty and all four corners
      // coincide.
      item.rect = {p.x, p.y, 0, 0};
      item.corners = {p, p, p, p};
      item.color = t->color;
      item.text = t->text;
      item.fontSize = float(t->fontSize);
      item.alignment = t->anchor;
      item.bold = t->bold;
      entries.push_back({z, std::move(item)});
    }
  }
  // Smaller z is drawn first, so larger z ends up on top. The stable sort keeps the collecting
  // order for equal z.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.z < b.z; });
  for (auto& e : entries) out.push_back(std::move(e.item));
}

}  // namespace

UISystem& UISystem::Get() { return Engine::Current().System<UISystem>(); }

void UISystem::Layout() {
  Collector col;
  // No output list is set: the layout-only walk never reaches Add.
  for (const CanvasRoot& r : RootCanvases()) {
    r.canvas->Place();
    col.Walk(r.canvas->transform(), {}, r.canvas->sortingOrder, true);
  }
}

std::vector<UISystem::DrawItem> UISystem::DrawList() {
  std::vector<DrawItem> out;
  CollectScreenItems(out);
  CollectCanvases(out, true);
  return out;
}

GameObject* UISystem::RaycastTopmost(Vector2 screen) {
  std::vector<DrawItem> items;
  CollectCanvases(items, false);
  // The list runs from back to front, so searching it from the end meets the topmost target first.
  // The list is rebuilt on each call, which makes the result current but each call a full walk.
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->tapTarget && RectTransform::QuadContains(it->corners, screen)) return it->object;
  return nullptr;
}

void UISystem::OnInput() {
  Layout();
  if (Input::capturedThisFrame()) {
    // A full-screen overlay has the input: a button held when it came up is let go unclicked,
    // and a drag in a scroll view ends there.
    if (Button* old = pressed_.get()) old->pressed_ = false;
    pressed_.reset();
    // Sent as a release without a press, away from the view, to every scroll view, since any of
    // them may be tracking.
    for (ScrollRect* view : GameObject::FindObjectsOfType<ScrollRect>()) view->OnPointer(false, false, true, {}, false);
    return;
  }
  Vector2 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    if (Button* old = pressed_.get()) old->pressed_ = false;
    Button* b = ButtonFor(RaycastTopmost(pointer));
    // A button that is not interactable absorbs the press: nothing is held, and nothing beneath it
    // is tried.
    pressed_ = (b && b->IsInteractable()) ? b : nullptr;
    if (b && pressed_) b->pressed_ = true;
  } else if (Button* held = pressed_.get(); held && Input::GetMouseButton(0)) {
    // The pressed look follows the pointer on and off the button.
    held->pressed_ = ButtonFor(RaycastTopmost(pointer)) == held;
  }
  // Scroll views see the pointer before a button is let go: a press that has become a drag
  // clicks nothing.
  const bool down = Input::GetMouseButtonDown(0), held = Input::GetMouseButton(0), up = Input::GetMouseButtonUp(0);
  for (ScrollRect* view : GameObject::FindObjectsOfType<ScrollRect>()) {
    bool over = false;
    // The hit test matters only on the press frame. Nested scroll views both count as pressed when
    // the hit object lies inside both.
    if (down) over = IsUnderOrOn(RaycastTopmost(pointer), view->gameObject());
    if (view->OnPointer(down, held, up, pointer, over)) {
      if (Button* old = pressed_.get()) old->pressed_ = false;
      pressed_.reset();
    }
  }
  // Not an else of the press above: a press and release reported in the same frame still click.
  if (Input::GetMouseButtonUp(0)) {
    Button* b = pressed_.get();
    // Cleared before Click, so code run by the click already finds no button held.
    pressed_.reset();
    if (!b) return;
    b->pressed_ = false;
    // The click needs the release to land on the same button, and that button to be interactable
    // still.
    if (ButtonFor(RaycastTopmost(pointer)) == b && b->IsInteractable()) b->Click();
  }
}
