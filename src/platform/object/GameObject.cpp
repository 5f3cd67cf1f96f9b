/*
 * Creates game objects, ties components to them and decides when behaviours wake, sleep or go.
 * Objects are owned by the engine's current world, and each object owns its components. Attach and
 * RefreshActive share one rule: while the world's buildDepth is above zero nothing wakes at once,
 * so a half-built copy never runs game code. Activity flows down the transform tree, and
 * destruction is only queued here for the engine to carry out later.
 */
#include "platform/object/GameObject.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/object/detail/World.h"

// ---------------------------------------------------------------- Component

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

// Falls back to the mangled name when demangling fails. The depth count ignores "::" inside
// template arguments: "game::Pool<ui::Item>" is cut after "game::" and gives "Pool<ui::Item>".
std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  // The class's own name, as scenes and scripts know it: namespaces are left out.
  int depth = 0;
  size_t cut = 0;
  for (size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] == '<') ++depth;
    if (out[i] == '>') --depth;
    if (depth == 0 && out[i] == ':' && out[i + 1] == ':') cut = i + 2;
  }
  return out.substr(cut);
}

// The lambda keeps a reference to the Ref, so the Ref must outlive the table's entry. The target's
// name is read when the entry is evaluated; an empty Ref yields null.
void FieldTable::Add(std::string name, const Ref<GameObject>& v) {
  Push(std::move(name), [&v]() -> FieldValue {
    if (GameObject* g = v.get()) return g->name;
    return nullptr;
  });
}

void FieldTable::Add(std::string name, const Ref<Transform>& v) {
  Push(std::move(name), [&v]() -> FieldValue {
    if (Transform* t = v.get()) return t->gameObject().name;
    return nullptr;
  });
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string n, int scene) : name(std::move(n)), scene_(scene) {}
// Without the explicit clear, life_, declared after components_, would be destroyed first, and
// components would be torn down with the owner's token already gone.
GameObject::~GameObject() {
  // Components go before the transform they sit on.
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto& w = Engine::Current().world();
  // A creatingScene of 0 means no scene is being built, so the object joins the active one.
  int scene = w.creatingScene != 0 ? w.creatingScene : w.active.handle;
  auto owned = std::make_unique<GameObject>(std::move(name), scene);
  GameObject* g = owned.get();
  w.objects.push_back(std::move(owned));
  // SetParent also refreshes activity, so an object made under an inactive parent is inactive
  // before its first component arrives.
  if (parent) g->transform_.SetParent(parent, false);
  return g;
}

// The owner is set and the component stored before OnAttached, so that call can already reach the
// object. A behaviour then wakes now, waits in pendingWake during a build, or, on an inactive
// object, waits until RefreshActive turns the object on.
void GameObject::Attach(std::unique_ptr<Component> c) {
  auto& w = Engine::Current().world();
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  raw->OnAttached();
  if (auto* b = dynamic_cast<Behaviour*>(raw)) {
    w.behaviours.push_back(b);
    if (w.buildDepth > 0)
      w.pendingWake.emplace_back(raw);
    else if (activeInHierarchy_)
      w.Wake(*b);
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* p = transform_.parent();
  // Under an inactive parent only activeSelf_ changes: the computed state stays false and
  // RefreshActive returns early.
  RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // Children depend on this object only through this state, so an unchanged state ends the walk.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  auto& w = Engine::Current().world();
  // Indexing stays valid if a callback attaches a component and the vector reallocates.
  for (size_t i = 0; i < components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components_[i].get());
    if (!b || destroyRequested_) continue;
    if (now) {
      if (w.buildDepth == 0) w.Wake(*b);
    } else {
      if (b->onEnableCalled_) {
        // Cleared before the call, so a nested deactivation cannot run OnDisable twice.
        b->onEnableCalled_ = false;
        b->OnDisable();
      }
      w.StopRoutines(b);
    }
  }
  for (Transform* c : transform_.children()) c->gameObject().RefreshActive(now);
}

bool GameObject::SendMessage(std::string_view method, std::string_view argument) {
  bool any = false;
  for (size_t i = 0; i < components_.size(); ++i)
    if (auto* b = dynamic_cast<Behaviour*>(components_[i].get()); b && b->HasMethod(method)) {
      b->CallMethod(method, argument);
      any = true;
    }
  if (!any) LogWarning("SendMessage " + std::string(method) + " has no receiver on '" + name + "'");
  return any;
}

std::vector<GameObject*> GameObject::AllObjects() {
  auto& w = Engine::Current().world();
  std::vector<GameObject*> out;
  out.reserve(w.objects.size());
  for (auto& o : w.objects)
    if (o->lifeToken()) out.push_back(o.get());
  return out;
}

GameObject* GameObject::Find(std::string_view n) {
  for (auto& o : Engine::Current().world().objects)
    if (o->activeInHierarchy_ && o->lifeToken() && o->name == n) return o.get();
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
  for (auto& o : Engine::Current().world().objects)
    if (o->activeInHierarchy_ && o->lifeToken() && o->tag == t) return o.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
  std::vector<GameObject*> out;
  for (auto& o : Engine::Current().world().objects)
    if (o->activeInHierarchy_ && o->lifeToken() && o->tag == t) out.push_back(o.get());
  return out;
}

// ---------------------------------------------------------------- free functions

GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
  auto& w = Engine::Current().world();
  gf::detail::BuildScope scope(w);
  GameObject* g = GameObject::Create(t.name + "(Clone)");
  if (parent) g->transform().SetParent(parent, false);
  // Placed before building as well, so the builder already sees the final position and rotation.
  g->transform().SetPositionAndRotation(position, rotation);
  if (t.build) t.build(*g);
  // Building may have moved the root; the copy goes where it was asked to.
  g->transform().SetPositionAndRotation(position, rotation);
  return g;
}

// Sets no world placement: whatever local position and rotation the builder leaves on the root
// count relative to the parent.
GameObject* Instantiate(const Template& t, Transform* parent) {
  auto& w = Engine::Current().world();
  gf::detail::BuildScope scope(w);
  GameObject* g = GameObject::Create(t.name + "(Clone)", parent);
  if (t.build) t.build(*g);
  return g;
}

// Only queues the request, so the object stays usable for the rest of the caller's code. A delay
// runs on scaled time: 2 seconds asked at 10.5 falls due at 12.5, and a time scale of 0 holds it
// back.
void Destroy(GameObject* obj, float delaySeconds) {
  if (!obj || !obj->lifeToken()) return;
  auto& w = Engine::Current().world();
  if (delaySeconds <= 0)
    w.pendingDestroy.emplace_back(obj);
  else
    w.delayedDestroys.push_back({Ref<GameObject>(obj), Time::timeAsDouble() + delaySeconds});
}

void DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  if (obj->transform().parent()) {
    LogWarning("DontDestroyOnLoad only works for root objects; '" + obj->name + "' has a parent");
    return;
  }
  // Every object carries its own scene handle, so the whole subtree has to be changed, not just
  // the root.
  std::function<void(GameObject&)> move = [&](GameObject& g) {
    g.scene_ = Engine::World::kPersistentScene;
    for (Transform* c : g.transform().children()) move(c->gameObject());
  };
  move(*obj);
}
