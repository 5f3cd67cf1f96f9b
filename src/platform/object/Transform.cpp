/*
 * Keeps position, rotation and scale relative to the parent and works out world values by walking
 * up the parents on each call. World setters convert back to local values first. Changes end in
 * Touch, which gives the transform a new stamp and puts it and its descendants on their followers'
 * moved lists. Stamps suit callers that compare, moved lists suit followers that collect changes
 * in batches.
 */
#include "platform/object/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/GameObject.h"

namespace {
uint64_t gStampCounter = 0;
}

const std::shared_ptr<gf::LifeToken>& Transform::lifeToken() const { return owner_->lifeToken(); }

// Leaves the follower's moved list, which would otherwise keep a pointer to a dead transform.
Transform::~Transform() { SetFollower(nullptr); }

void Transform::Touch() {
  stamp_ = ++gStampCounter;
  // A leaf without a follower has nobody to tell, so the walk is skipped.
  if (follower_ || !children_.empty()) ListMoved();
}

// This transform and everything below it moved.
void Transform::ListMoved() {
  // listed_ keeps a transform on the list once however often it moves. The walk still goes on to
  // the children, which may not be listed yet.
  if (follower_ && !listed_) {
    listed_ = true;
    follower_->moved.push_back(this);
  }
  for (Transform* c : children_) c->ListMoved();
}

void Transform::SetFollower(Follower* f, void* note) {
  followerNote_ = f ? note : nullptr;
  // The same follower again only replaces the note and keeps a pending move listed.
  if (f == follower_) return;
  if (listed_) std::erase(follower_->moved, this);
  listed_ = false;
  follower_ = f;
}

void Transform::TakeMoved(Follower& f, std::vector<Transform*>& out) {
  out.clear();
  std::swap(out, f.moved);
  // Clearing the flag lets the next move list the transform again.
  for (Transform* t : out) t->listed_ = false;
}

// Stamps come from one growing counter, so the newest along the chain changes whenever this
// transform or a parent does: own stamp 5 under a parent stamped 9 gives 9.
uint64_t Transform::hierarchyStamp() const {
  uint64_t s = stamp_;
  for (const Transform* p = parent_; p; p = p->parent_) s = std::max(s, p->stamp_);
  return s;
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  Touch();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = glm::normalize(q);
  Touch();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  Touch();
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                glm::scale(glm::mat4(1.f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  return Vector3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.f));
}

void Transform::SetPosition(Vector3 p) {
  if (!parent_)
    localPosition_ = p;
  else
    localPosition_ = Vector3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(p, 1.f));
  Touch();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  Touch();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::Translate(Vector3 d, Space space) {
  // Self turns the offset by the world rotation but does not scale it.
  SetPosition(position() + (space == Space::Self ? rotation() * d : d));
}

// Self multiplies on the right, turning about the object's own axes; otherwise the turn goes on
// the left, about the world's axes.
void Transform::Rotate(Vector3 e, Space space) {
  Quaternion q = Quat::Euler(e);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
  Quaternion q = Quat::AngleAxis(degrees, axis);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

Vector3 Transform::TransformPoint(Vector3 p) const { return Vector3(localToWorldMatrix() * glm::vec4(p, 1.f)); }

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  return Vector3(glm::inverse(localToWorldMatrix()) * glm::vec4(p, 1.f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a loop
  // World values must be read before relinking, while the old parents still define them.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
    // World scale 2 under a parent of scale 4 becomes local 0.5. An axis where the parent's scale
    // is 0 keeps the world value, avoiding a division by zero.
    localScale_ =
        Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
  }
  Touch();
  // A child takes its activity from its new parent.
  if (parent_ && !owner_->destroyRequested())
    owner_->RefreshActive(parent_->gameObject().activeInHierarchy());
  else if (!parent_ && !owner_->destroyRequested())
    owner_->RefreshActive(true);
}

Transform* Transform::Find(std::string_view name) const {
  auto slash = name.find('/');
  std::string_view head = name.substr(0, slash);
  // Looks at direct children only, one path part per level. The first child matching the head
  // decides: for "a/b", a second "a" is not tried when the first has no "b".
  for (Transform* c : children_)
    if (c->owner_->name == head) return slash == std::string_view::npos ? c : c->Find(name.substr(slash + 1));
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}
