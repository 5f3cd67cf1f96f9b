#pragma once
// Base of everything attached to a GameObject: engine components (colliders, rigid bodies,
// cameras, audio sources, UI widgets) and the game's behaviours.
#include <memory>
#include <string>

#include "platform/base/Ref.h"
#include "platform/object/Engine.h"

class GameObject;
class Transform;
class FieldTable;

class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  // The class name, as the automation driver and the log show it.
  std::string TypeName() const;
  // Public fields by name, for the driver's "find" (and later scene data and inspectors).
  virtual void Fields(FieldTable&) {}

  const std::shared_ptr<gf::LifeToken>& lifeToken() const { return life_; }

 protected:
  Component() = default;
  // Called once, right after the component is attached to its object.
  virtual void OnAttached() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend struct Engine::World;
  GameObject* gameObject_ = nullptr;
  std::shared_ptr<gf::LifeToken> life_ = std::make_shared<gf::LifeToken>();
};
