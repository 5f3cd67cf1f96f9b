#pragma once
// Position, rotation and scale of a GameObject, relative to its parent.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  // Someone that follows transforms moved by code (the physics). A followed transform goes
  // onto its follower's list once when it, or one above it, is moved, and stays listed
  // until the follower takes the list; unmoved transforms cost the follower nothing.
  struct Follower {
    std::vector<Transform*> moved;
  };

  explicit Transform(GameObject& owner) : owner_(&owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  const std::shared_ptr<gf::LifeToken>& lifeToken() const;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);
  Vector3 localEulerAngles() const { return Quat::ToEuler(localRotation_); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quat::Euler(e)); }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return Quat::ToEuler(rotation()); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quat::Euler(e)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 forward() const { return rotation() * Vec3::forward; }
  Vector3 up() const { return rotation() * Vec3::up; }
  Vector3 right() const { return rotation() * Vec3::right; }

  // Moves by d along this object's own axes (Self) or the world axes (World).
  void Translate(Vector3 d, Space space = Space::Self);
  // Turns by Euler degrees about this object's own axes (Self) or the world axes.
  void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space space = Space::Self);

  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  glm::mat4 localToWorldMatrix() const;

  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the object keeps its place in the world.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(i); }
  // Direct child by name, or a path "a/b".
  Transform* Find(std::string_view name) const;
  Transform* root();

  // Grows whenever this transform or one above it is moved by code; physics uses it to
  // notice objects moved outside the simulation.
  uint64_t hierarchyStamp() const;

  // Follows this transform (null: stops), with the follower's own note on it. Takes it off
  // a previous follower's list.
  void SetFollower(Follower* f, void* note = nullptr);
  Follower* follower() const { return follower_; }
  void* followerNote() const { return followerNote_; }
  // Hands the follower's list over (its transforms may be listed again from now on).
  static void TakeMoved(Follower& f, std::vector<Transform*>& out);

 private:
  void Touch();
  void ListMoved();
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  uint64_t stamp_ = 0;
  Follower* follower_ = nullptr;
  void* followerNote_ = nullptr;
  bool listed_ = false;  // on follower_'s list
};
