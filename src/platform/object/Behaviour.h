#pragma once
// A game script attached to a GameObject. The engine calls its lifecycle methods at fixed
// moments of the frame (see Engine.h for the order):
//   Awake      when created in an active object, or at the object's first activation
//   OnEnable   each time it becomes enabled in an active object
//   Start      once, before its first FixedUpdate or Update
//   Update / LateUpdate once per frame; FixedUpdate once per physics step
//   OnCollisionEnter / OnTriggerEnter  after the physics step that made the contact
//   OnMouseDown  the primary pointer went down over this object's collider
//   OnApplicationPause  the application lost (true) or regained (false) the focus
//   OnDisable  each time it stops being enabled in an active object
//   OnDestroy  when the object is removed
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/object/Component.h"
#include "platform/object/Coroutine.h"
#include "platform/object/Engine.h"

struct Collision;
class Collider;

using RoutineId = int;

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnMouseDown() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Delayed calls of a registered method, counted in game seconds (frozen at time scale 0).
  // A call with delay 0 runs in the next frame. They die with the object.
  void Invoke(std::string_view method, float delaySeconds);
  void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

  // Starts a routine on this behaviour: it runs now up to its first wait.
  RoutineId StartCoroutine(Routine routine);
  // Starts a routine registered by name.
  RoutineId StartCoroutine(std::string_view name);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Calls a registered method by name; returns false when there is none.
  bool CallMethod(std::string_view name, std::string_view argument = {});
  bool HasMethod(std::string_view name) const;

  bool started() const { return started_; }

 protected:
  Behaviour() = default;
  // Methods that delayed calls and messages reach by name; register them in the constructor.
  void RegisterMethod(std::string name, std::function<void()> method);
  void RegisterMethodWithText(std::string name, std::function<void(std::string_view)> method);
  void RegisterRoutine(std::string name, std::function<Routine()> routine);

 private:
  friend class GameObject;
  friend class Engine;
  friend struct Engine::World;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool onEnableCalled_ = false;  // OnEnable has run and OnDisable has not yet
  std::unordered_map<std::string, std::function<void(std::string_view)>> methods_;
  std::unordered_map<std::string, std::function<Routine()>> routines_;
};
