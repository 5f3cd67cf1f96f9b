#pragma once
// An object of a scene: a name, a tag, an active flag, a Transform and its components.
// Objects live in the world until destroyed (by Destroy, or with their scene); hold them
// across frames as Ref<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Component.h"
#include "platform/object/Engine.h"
#include "platform/object/Template.h"
#include "platform/object/Transform.h"

class GameObject {
 public:
  std::string name;
  std::string tag = "Untagged";

  // A new empty object in the scene being built or the active scene.
  static GameObject* Create(std::string name, Transform* parent = nullptr);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  // The scene this object belongs to (the persistent set after DontDestroyOnLoad).
  int sceneHandle() const { return scene_; }
  bool destroyRequested() const { return destroyRequested_; }

  // Attaches a new component. Outside a build it wakes at once (Awake, OnEnable).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its children depth-first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (auto* t = c->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject().template GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the method registered under that name on every behaviour of this object.
  // Returns false (and logs) when no behaviour has it.
  bool SendMessage(std::string_view method, std::string_view argument = {});

  // Active objects of the loaded scenes, in scene order.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  template <class T>
  static T* FindObjectOfType() {
    for (GameObject* g : AllObjects())
      if (g->activeInHierarchy_ && !g->destroyRequested_)
        if (auto* t = g->GetComponent<T>()) {
          if constexpr (std::is_base_of_v<Behaviour, T>) {
            if (!t->enabled()) continue;
          }
          return t;
        }
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (GameObject* g : AllObjects())
      if (g->activeInHierarchy_ && !g->destroyRequested_)
        for (T* t : g->GetComponents<T>()) out.push_back(t);
    return out;
  }
  // Every object of the loaded scenes, active or not, in scene order.
  static std::vector<GameObject*> AllObjects();

  const std::shared_ptr<gf::LifeToken>& lifeToken() const { return life_; }

  GameObject(std::string name, int scene);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

 private:
  friend class Engine;
  friend struct Engine::World;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject*);
  void Attach(std::unique_ptr<Component> c);
  void RefreshActive(bool parentActive);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* c : transform_.children()) c->gameObject().CollectInChildren(out, includeInactive);
  }

  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<gf::LifeToken> life_ = std::make_shared<gf::LifeToken>();
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  int scene_ = 0;
};

// Builds a copy of a template at a world position and rotation, optionally under a parent.
GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
// Removes the object and its children at the end of the frame, or after delaySeconds of game time.
void Destroy(GameObject* obj, float delaySeconds = 0);
inline void Destroy(const Ref<GameObject>& obj, float delaySeconds = 0) { Destroy(obj.get(), delaySeconds); }
// Moves a root object to the set that survives scene changes.
void DontDestroyOnLoad(GameObject* obj);
