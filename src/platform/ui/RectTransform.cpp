/*
 * Derives a UI rectangle from its parent's and keeps the Transform's local position in step with
 * it. size() and ParentSize() call each other up the hierarchy until a root canvas, a parent
 * without a RectTransform or the top ends the climb. SyncSelf() compares the anchor reference with
 * the one last applied and shifts the local position by the difference; SyncLayout() does so from
 * the top down. Position and corner queries sync first, while size() and rect() only calculate.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"
#include "platform/ui/Canvas.h"

namespace {
Vector2 ScreenSize() { return {float(Screen::width()), float(Screen::height())}; }

// The root canvas on this very object, if it is one.
Canvas* OwnRootCanvas(const GameObject& g) {
  for (Canvas* c : g.GetComponents<Canvas>())
    if (c->isRootCanvas()) return c;
  return nullptr;
}
}  // namespace

RectTransform& RectTransform::Of(GameObject& obj) {
  if (auto* rt = obj.GetComponent<RectTransform>()) return *rt;
  return *obj.AddComponent<RectTransform>();
}

Vector2 RectTransform::ParentSize() {
  Transform* p = transform().parent();
  if (!p) return ScreenSize();
  if (auto* rt = p->gameObject().GetComponent<RectTransform>()) return rt->size();
  if (Canvas* c = OwnRootCanvas(p->gameObject())) return c->size();
  return ScreenSize();
}

Vector2 RectTransform::size() {
  if (Canvas* c = OwnRootCanvas(gameObject())) return c->size();
  // Anchors 0 and 1 with a sizeDelta of -20 in a 1280 wide parent give 1260; equal anchors leave
  // just sizeDelta.
  return ParentSize() * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() {
  Vector2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() {
  Transform* p = transform().parent();
  Vector2 parentMin{0, 0};  // no parent: the screen itself, from its lower-left corner
  Vector2 parentSize = ParentSize();
  if (p) {
    Vector2 parentPivot{0.5f, 0.5f};
    if (auto* rt = p->gameObject().GetComponent<RectTransform>()) parentPivot = rt->pivot;
    // Local coordinates start at the parent's pivot, so its lower-left corner is at minus pivot
    // times size: x = -640 for a centred pivot and a width of 1280.
    parentMin = -parentPivot * parentSize;
  }
  Vector2 anchorPoint = anchorMin + (anchorMax - anchorMin) * pivot;
  return parentMin + parentSize * anchorPoint;
}

void RectTransform::SyncSelf() {
  if (Canvas* c = OwnRootCanvas(gameObject())) {
    c->Place();
    return;
  }
  Vector2 ref = AnchorReference();
  const Transform* parent = transform().parent();
  if (!synced_ || parent != appliedParent_) {
    // First layout, or a new parent: the local position is taken as it stands.
    synced_ = true;
    appliedParent_ = parent;
    appliedReference_ = ref;
    return;
  }
  // For a right-edge anchor in a centred parent that grows from 1280 to 1600, the reference goes
  // from 640 to 800 and local x moves by 160, which keeps the anchored position. A change to this
  // object's own anchors or pivot shifts it in the same way.
  if (ref != appliedReference_) {
    Vector3 lp = transform().localPosition();
    lp.x += ref.x - appliedReference_.x;
    lp.y += ref.y - appliedReference_.y;
    transform().SetLocalPosition(lp);
    appliedReference_ = ref;
  }
}

void RectTransform::SyncLayout() {
  std::vector<RectTransform*> chain;
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* rt = t->gameObject().GetComponent<RectTransform>()) chain.push_back(rt);
  // The chain was gathered upwards, so it is walked in reverse: a root canvas must be placed
  // first, because Place() sets the pivot that AnchorReference() reads for its children.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncSelf();
}

Vector2 RectTransform::anchoredPosition() {
  SyncLayout();
  Vector3 lp = transform().localPosition();
  return Vector2(lp.x, lp.y) - appliedReference_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  // Without this, the position would be set against an old reference and the next sync would shift
  // it again.
  SyncLayout();
  Vector3 lp = transform().localPosition();
  // SyncSelf() records no reference for a root canvas, so zero is used.
  Vector2 ref = OwnRootCanvas(gameObject()) ? Vector2(0, 0) : appliedReference_;
  transform().SetLocalPosition({ref.x + p.x, ref.y + p.y, lp.z});
}

std::array<Vector2, 4> RectTransform::GetScreenCorners() {
  SyncLayout();
  Rect r = rect();
  glm::mat4 m = transform().localToWorldMatrix();
  auto at = [&m](float x, float y) {
    glm::vec4 w = m * glm::vec4(x, y, 0, 1);
    return Vector2(w.x, w.y);
  };
  return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

Rect RectTransform::GetScreenRect() {
  auto c = GetScreenCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // A rotated rectangle can have any corner as its extreme, so all four are compared.
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) { return QuadContains(GetScreenCorners(), screen); }

bool RectTransform::QuadContains(const std::array<Vector2, 4>& c, Vector2 point) {
  // Inside a convex quadrilateral: on the same side of all four edges (either winding).
  bool pos = false, neg = false;
  float area = 0;
  for (size_t i = 0; i < 4; ++i) {
    Vector2 a = c[i], b = c[(i + 1) % 4];
    float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    if (cross > 0) pos = true;
    if (cross < 0) neg = true;
    // Sums to twice the signed area, whose sign depends on the winding.
    area += a.x * b.y - b.x * a.y;
  }
  // A quadrilateral collapsed to a point gives only zero cross products and would pass the side
  // test for every point, hence the area check. A point exactly on an edge counts as inside.
  return area != 0 && !(pos && neg);
}
