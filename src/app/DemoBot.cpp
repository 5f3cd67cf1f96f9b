#include "app/DemoBot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include "app/AutomationDriver.h"
#include "gameplay/GameManager.h"
#include "gameplay/aim/SmoothMouseLook.h"
#include "gameplay/hits/BottleCollisionCheck.h"
#include "gameplay/hits/HitTable.h"
#include "gameplay/screen/SlowMotion.h"
#include "gameplay/spawners/Wind.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Input.h"
#include "platform/services/Screen.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/visual/Camera.h"

namespace glimmerfold {

namespace {

constexpr float kDegreesPerPixel = 0.2f;
constexpr int kAimFinger = 0;
constexpr int kShootFinger = 1;
// A player's pace: a drag moves at most this far per frame, and a shot is followed by a
// short look before the next (skipped while a thrown bottle is in the air).
constexpr float kMaxDragPerFrame = 30;  // pixels
constexpr int kSettleFrames = 24;
const char* const kTargetTags[] = {"bottleblue", "bottleGreen", "bottleYellow", "bottlePink",
                                   "Spclbottle", "Box",         "Glass"};

float Wrap180(float deg) {
  float r = std::fmod(deg, 360.f);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  return r;
}

bool IsUnder(const GameObject* child, const GameObject& parent) {
  for (const Transform* t = child ? &child->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &parent) return true;
  return false;
}

// The region of the screen a drag may use: clear of the shoot button (lower right) and of
// the pause button (upper left).
Rect SafeRegion() {
  float w = float(Screen::width()), h = float(Screen::height());
  return {0.05f * w, 0.06f * h, 0.72f * w, 0.72f * h};
}

// Where things are and how they move, as the bot sees them between frames.
class Tracker {
 public:
  void Observe(const std::vector<GameObject*>& objects) {
    std::map<const GameObject*, Vector3> now;
    for (GameObject* g : objects) now[g] = g->transform().position();
    previous_ = std::move(current_);
    current_ = std::move(now);
  }

  // Where the aim point (the collider's centre) of `target` will be after `frames` more frames.
  Vector3 Predict(GameObject& target, const Collider& collider, int frames) const {
    Vector3 centre = AimPoint(target, collider);
    Rigidbody* rb = collider.attachedRigidbody();
    if (rb && !rb->isKinematic) {
      int steps = StepsIn(frames);
      float dt = Time::fixedDeltaTime;
      Vector3 v = rb->velocity();
      Vector3 g = rb->useGravity ? Physics::gravity : Vector3(0, 0, 0);
      // A bottle in flight also drifts with the wind, as the windsock shows.
      if (auto* flying = target.GetComponent<BottleCollisionCheck>(); flying && flying->isActive) g += Wind::Current();
      Vector3 p = centre;
      for (int i = 0; i < steps; ++i) {
        v += g * dt;
        v *= std::max(0.f, 1.f - rb->drag * dt);
        p += v * dt;
      }
      return p;
    }
    auto now = current_.find(&target), before = previous_.find(&target);
    if (now == current_.end() || before == previous_.end()) return centre;
    return centre + (now->second - before->second) * float(frames);
  }

  static Vector3 AimPoint(GameObject& target, const Collider& collider) {
    return target.transform().TransformPoint(collider.center);
  }

  // Physics steps the next `frames` frames will make.
  static int StepsIn(int frames) {
    double t = Time::timeAsDouble(), fixed = double(Time::fixedTime());
    double dt = double(Time::fixedDeltaTime);
    int steps = 0;
    for (int f = 0; f < frames; ++f) {
      t += Engine::kFrameSeconds * double(Time::timeScale);
      while (dt > 0 && fixed + dt <= t + 1e-6) {
        fixed += dt;
        ++steps;
      }
    }
    return steps;
  }

 private:
  std::map<const GameObject*, Vector3> current_, previous_;
};

struct Candidate {
  GameObject* object = nullptr;
  Collider* collider = nullptr;
  float score = 0;  // lower first
};

// What a player sees of the level: the aim controller, the camera and the shoot button.
struct View {
  SmoothMouseLook* look = nullptr;
  Camera* camera = nullptr;
  ScreenPicture* button = nullptr;

  static std::optional<View> Find() {
    View v;
    v.look = GameObject::FindObjectOfType<SmoothMouseLook>();
    v.camera = Camera::main();
    if (!v.look || !v.camera || !v.look->shootbutton) return std::nullopt;
    v.button = v.look->shootbutton.get();
    return v;
  }
  Vector3 eye() const { return camera->transform().position(); }
  Ray centreRay() const {
    return camera->ScreenPointToRay(Vector2(float(Screen::width()) / 2, float(Screen::height()) / 2));
  }
  Vector2 buttonPoint() const {
    Rect r = button->GetScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Pixels of drag (x right, y up) that turn the centre ray onto `point`; nothing when the
  // turn would pass the yaw limits.
  std::optional<Vector2> DragTo(Vector3 point) const {
    Vector3 d = point - eye();
    float len = glm::length(d);
    if (len < 1e-4f) return std::nullopt;
    d /= len;
    float yaw = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
    float pitch = -std::asin(Mathf::Clamp(d.y, -1.f, 1.f)) * Mathf::Rad2Deg;
    if (yaw < look->minimumY + 0.5f || yaw > look->maximumY - 0.5f) return std::nullopt;
    float dyaw = yaw - look->rotationY;
    float dpitch = Wrap180(pitch - look->rotationX);
    return Vector2(dyaw / kDegreesPerPixel, -dpitch / kDegreesPerPixel);
  }
  // Angle in degrees between the centre ray and the direction to `point`.
  float Miss(Vector3 point) const {
    Ray r = centreRay();
    Vector3 d = glm::normalize(point - r.origin);
    return std::acos(Mathf::Clamp(glm::dot(d, r.direction), -1.f, 1.f)) * Mathf::Rad2Deg;
  }
};

// The first collider on the line from the eye to `point` belongs to `target`.
bool InClearView(const View& view, GameObject& target, Vector3 point) {
  RaycastHit hit;
  Vector3 from = view.eye();
  Vector3 dir = point - from;
  float dist = glm::length(dir);
  if (dist < 1e-3f || !Physics::Raycast(from, dir / dist, hit, dist + 2)) return false;
  GameObject* first = hit.gameObject();
  return first && (first == &target || IsUnder(first, target));
}

Collider* SolidCollider(GameObject& g) {
  for (Collider* c : g.GetComponents<Collider>())
    if (c->enabled() && !c->isTrigger) return c;
  return nullptr;
}

// A thrown bottle that fails the level when it lands.
bool MustCatch(GameObject& g) {
  auto* landing = g.GetComponent<BottleCollisionCheck>();
  return landing && landing->isActive && !landing->isFlyBottle;
}

// Aim tolerance in degrees for a collider seen from `distance`.
float Tolerance(const Collider& c, float distance) {
  Collider::Shape s = c.shape();
  Vector3 scale = c.gameObject().transform().lossyScale();
  float r = s.kind == Collider::Shape::Kind::Box
                ? 0.5f * std::min({s.size.x * scale.x, s.size.y * scale.y, s.size.z * scale.z})
                : s.radius * std::max({scale.x, scale.y, scale.z});
  return std::max(0.05f, std::atan2(0.45f * r, std::max(distance, 0.1f)) * Mathf::Rad2Deg);
}

class Player {
 public:
  Player(AutomationDriver& driver, double pace = 0) : driver_(driver), pace_(pace) {}

  DemoBot::Result Run(int level);

  // Drags until the centre ray will be on `target` in the next frame (moving targets are
  // led), ending with the finger lifted; with `fire` the lift and the shot share that
  // frame. False when the target cannot be reached.
  bool AimAt(GameObject& target, bool fire, std::string& error);
  bool TapShoot(std::string& error);
  // For the driver's aim: any scene with an aim controller will do.
  void AimOnly() { aimOnly_ = true; }

 private:
  void Step() {
    driver_.Step();
    Observe();
  }
  // The level's counters as last seen while it ran.
  struct Counters {
    int targets = 1, time = 1, bullets = 1;
  } last_;
  void Observe();
  std::vector<GameObject*> Targets() const;
  std::optional<Candidate> Choose(const View& view);
  bool HidesATarget(const View& view, GameObject& pane) const;
  bool ThrownInAir() const {
    for (GameObject* g : Targets())
      if (MustCatch(*g)) return true;
    return false;
  }
  // The scene being played is still the active one (a level, for PlayLevel).
  bool LevelRunning() const {
    return SceneManager::GetActiveScene().name == sceneName_ && (aimOnly_ || GameManager::instance);
  }

  AutomationDriver& driver_;
  Tracker tracker_;
  std::string sceneName_;
  // Shots that missed, per target (a target missed three times is left alone).
  std::vector<std::pair<Ref<GameObject>, int>> misses_;
  int& Misses(GameObject* g) {
    std::erase_if(misses_, [](auto& m) { return !m.first; });
    for (auto& m : misses_)
      if (m.first.get() == g) return m.second;
    return misses_.emplace_back(Ref<GameObject>(g), 0).second;
  }
  int shots_ = 0;
  bool sawSlowMotion_ = false;
  bool shootHeld_ = false;  // finger 1 is down on the button and lifts with the next frame
  bool aimOnly_ = false;    // the driver's aim: any scene with an aim controller will do

  // The paced player: seconds before each shot, when each target first came into view,
  // and when the last shot (or the start of play) was.
  double pace_ = 0;
  std::vector<std::pair<Ref<GameObject>, double>> seen_;
  double lastShot_ = 0;
  bool gaveWay_ = false;  // the last aim was dropped for a thrown bottle, not missed
  void NoteSeen();
  double SeenAt(GameObject* g) const {
    for (auto& s : seen_)
      if (s.first.get() == g) return s.second;
    return Time::timeAsDouble();
  }
  // The earliest game time the paced player fires at `g`.
  double ReadyAt(GameObject* g) const { return std::max(SeenAt(g), lastShot_) + pace_; }
  float DragLimit() const { return pace_ > 0 ? DemoBot::kHumanDragPerFrame : kMaxDragPerFrame; }
};

void Player::NoteSeen() {
  std::erase_if(seen_, [](auto& s) { return !s.first; });
  if (pace_ <= 0 || Time::timeScale != 1) return;
  auto view = View::Find();
  if (!view) return;
  for (GameObject* g : Targets()) {
    bool known = false;
    for (auto& s : seen_) known = known || s.first.get() == g;
    if (known) continue;
    Collider* c = SolidCollider(*g);
    if (c && InClearView(*view, *g, Tracker::AimPoint(*g, *c)))
      seen_.emplace_back(Ref<GameObject>(g), Time::timeAsDouble());
  }
}

void Player::Observe() {
  tracker_.Observe(Targets());
  NoteSeen();
  if (GameObject* cam = GameObject::FindWithTag("MainCamera"))
    if (auto* slow = cam->GetComponent<SlowMotion>(); slow && slow->enabled()) sawSlowMotion_ = true;
  if (LevelRunning() && GameManager::instance)
    last_ = {GameManager::instance->Tgcount, GameManager::instance->time, GameManager::instance->btscount};
}

std::vector<GameObject*> Player::Targets() const {
  std::vector<GameObject*> out;
  for (const char* tag : kTargetTags)
    for (GameObject* g : GameObject::FindGameObjectsWithTag(tag))
      if (!g->destroyRequested()) out.push_back(g);
  return out;
}

bool Player::HidesATarget(const View& view, GameObject& pane) const {
  for (GameObject* g : Targets()) {
    if (g->CompareTag("Glass")) continue;
    Collider* c = SolidCollider(*g);
    if (!c) continue;
    RaycastHit hit;
    Vector3 from = view.eye(), to = Tracker::AimPoint(*g, *c);
    float dist = glm::length(to - from);
    if (dist > 1e-3f && Physics::Raycast(from, (to - from) / dist, hit, dist + 2) && IsUnder(hit.gameObject(), pane))
      return true;
  }
  return false;
}

std::optional<Candidate> Player::Choose(const View& view) {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return std::nullopt;
  // Shots that will still fire: the HUD count, and the allowance less the attempt itself.
  int shotsLeft = std::min(gm->btscount, GameManager::bulletcount - 1);
  bool shortOfBullets = shotsLeft < int64_t(gm->Tgcount) + 2;  // a level may ask for any count
  std::optional<Candidate> best;
  for (GameObject* g : Targets()) {
    Collider* c = SolidCollider(*g);
    if (!c) continue;
    bool box = g->CompareTag("Box");
    if (box && !shortOfBullets) continue;
    // A pane is worth its shots only while it stands between the player and a target.
    bool pane = g->CompareTag("Glass");
    if (pane && !HidesATarget(view, *g)) continue;
    if (Misses(g) >= 3) continue;
    Vector3 point = tracker_.Predict(*g, *c, 3);
    if (!InClearView(view, *g, Tracker::AimPoint(*g, *c)) || !view.DragTo(point)) continue;
    if (point.y < 0.2f) continue;  // about to land
    Vector2 drag = *view.DragTo(point);
    float score = glm::length(drag) * kDegreesPerPixel;  // degrees to turn
    if (MustCatch(*g)) score -= 10000 - point.y * 100;   // the lowest thrown bottle first
    if (box) score -= 5000;
    if (pane) score += 3000;                                             // the targets in clear view first
    if (g->CompareTag("bottleGreen") && gm->Tgcount > 1) score += 1000;  // the green one last
    // A person at a slow pace leaves the bottles that fly past for the ones that stay.
    if (pace_ > 0 && !MustCatch(*g))
      if (Rigidbody* rb = c->attachedRigidbody(); rb && !rb->isKinematic) score += 500;
    if (!best || score < best->score) best = Candidate{g, c, score};
  }
  return best;
}

bool Player::AimAt(GameObject& target, bool fire, std::string& error) {
  auto view = View::Find();
  if (!view) {
    error = "no aim controller, main camera or shoot button in this scene";
    return false;
  }
  if (Time::timeScale == 0) {
    error = "the game is paused: the view does not turn";
    return false;
  }
  Ref<GameObject> keep(&target);
  if (sceneName_.empty()) sceneName_ = SceneManager::GetActiveScene().name;  // aiming for the driver
  Rect safe = SafeRegion();
  Vector2 finger{safe.x + safe.width / 2, safe.y + safe.height / 2};
  bool down = false;
  auto lift = [&](bool shoot) {
    if (down) Input::InjectTouch(kAimFinger, TouchPhase::Ended, finger);
    if (shootHeld_) Input::InjectTouch(kShootFinger, TouchPhase::Ended, view->buttonPoint());
    shootHeld_ = false;
    if (shoot) {
      Input::InjectTouch(kShootFinger, TouchPhase::Began, view->buttonPoint());
      shootHeld_ = true;
      ++shots_;
      lastShot_ = Time::timeAsDouble();
    }
    down = false;
    Step();
  };

  gaveWay_ = false;
  int waited = 0;  // frames spent on target before the paced player is ready
  for (int attempt = 0; attempt < 60 + waited && waited < 60 * 30; ++attempt) {
    if (!keep || !LevelRunning()) {
      if (down) lift(false);
      error = "the target is gone";
      return false;
    }
    Collider* c = SolidCollider(*keep);
    if (!c) {
      if (down) lift(false);
      error = "the target cannot be hit now";
      return false;
    }
    // The turn made by the move frame shows in the ray of the frame after it.
    std::optional<Vector2> drag = view->DragTo(tracker_.Predict(*keep, *c, down ? 2 : 3));
    if (!drag) {
      if (down) lift(false);
      error = "the target is beyond the turn limits";
      return false;
    }
    if (glm::length(*drag) > 0.01f) {
      // Start the drag where the whole move fits inside the safe region.
      Vector2 to = finger + *drag;
      if (!down || !safe.Contains(to)) {
        if (down) lift(false);
        Vector2 centre{safe.x + safe.width / 2, safe.y + safe.height / 2};
        Vector2 half = *drag * 0.5f;
        half.x = Mathf::Clamp(half.x, -safe.width / 2 + 1, safe.width / 2 - 1);
        half.y = Mathf::Clamp(half.y, -safe.height / 2 + 1, safe.height / 2 - 1);
        finger = centre - half;
        Input::InjectTouch(kAimFinger, TouchPhase::Began, finger);
        if (shootHeld_) Input::InjectTouch(kShootFinger, TouchPhase::Ended, view->buttonPoint());
        shootHeld_ = false;
        down = true;
        Step();
        continue;  // re-plan from the new finger position with a fresh prediction
      }
      float len = glm::length(*drag);
      const float limit = DragLimit();
      finger = len > limit ? finger + *drag * (limit / len) : to;
      Input::InjectTouch(kAimFinger, TouchPhase::Moved, finger);
      Step();
      if (len > limit) continue;
    }
    if (!keep || !LevelRunning()) continue;
    Collider* now = SolidCollider(*keep);
    if (!now) continue;
    Vector3 next = tracker_.Predict(*keep, *now, 1);
    float distance = glm::length(next - view->eye());
    RaycastHit hit;
    bool clear = true;
    // A character in the line of fire blocks the shot, unless it is what was asked for
    // (a script may aim at one on purpose; the bot never picks one).
    if (Physics::Raycast(view->centreRay(), hit, 1000.f) && hit.gameObject())
      clear = !HitTable::IsCharacterTag(hit.gameObject()->tag) || hit.gameObject() == keep.get();
    if (view->Miss(next) <= Tolerance(*now, distance) && clear) {
      if (fire && pace_ > 0 && Time::timeAsDouble() + Engine::kFrameSeconds * 0.5 < ReadyAt(keep.get())) {
        // On target but not ready yet: a thrown bottle that must not land comes first;
        // otherwise hold the finger still and keep following the target.
        std::optional<Candidate> first = MustCatch(*keep) || !ThrownInAir() ? std::nullopt : Choose(*view);
        if (first && first->object != keep.get() && MustCatch(*first->object)) {
          if (down) lift(false);
          gaveWay_ = true;
          error = "gave way to a thrown bottle";
          return false;
        }
        ++waited;
        if (down) Input::InjectTouch(kAimFinger, TouchPhase::Stationary, finger);
        Step();
        continue;
      }
      lift(fire);
      return true;
    }
  }
  if (down) lift(false);
  error = "could not bring the centre of the view onto the target";
  return false;
}

bool Player::TapShoot(std::string& error) {
  auto view = View::Find();
  if (!view) {
    error = "no shoot button in this scene";
    return false;
  }
  Input::InjectTouch(kAimFinger, TouchPhase::Began, view->buttonPoint());
  Step();
  Input::InjectTouch(kAimFinger, TouchPhase::Ended, view->buttonPoint());
  Step();
  ++shots_;
  return true;
}

DemoBot::Result Player::Run(int level) {
  DemoBot::Result result;
  sceneName_ = "Level" + std::to_string(level);
  if (!SceneManager::HasScene(sceneName_)) {
    result.why = "there is no scene " + sceneName_;
    return result;
  }
  SceneManager::LoadScene(sceneName_);
  for (int i = 0; i < 10 && SceneManager::GetActiveScene().name != sceneName_; ++i) Step();
  if (SceneManager::GetActiveScene().name != sceneName_) {
    result.why = "the level did not load (see the log)";
    return result;
  }
  // A first start's welcome gift may still be open over everything: claim it.
  if (GameObject* gift = AutomationDriver::FindTappable("welcomeClaimBtn"))
    if (auto at = AutomationDriver::ScreenPointOf(*gift)) driver_.TapAt(*at);
  // The level runs half a second, then freezes under the mission panel; close it.
  for (int i = 0; i < 120 && Time::timeScale != 0; ++i) Step();
  GameObject* close = AutomationDriver::FindTappable("missionCloseBtn");
  auto at = close ? AutomationDriver::ScreenPointOf(*close) : std::nullopt;
  if (!at) {
    result.why = "no mission panel close button to tap";
    return result;
  }
  driver_.TapAt(*at);
  Observe();
  if (Time::timeScale != 1) {
    result.why = "the mission panel did not close";
    return result;
  }
  double start = Time::timeAsDouble();
  lastShot_ = start;
  for (auto& s : seen_) s.second = std::max(s.second, start);
  std::string failure;  // the game's own account of a failure, from its log
  int sink = gf::log::AddSink([&failure](LogLevel, std::string_view line) {
    if (failure.empty() &&
        (line.find(" landed") != std::string_view::npos || line.find(" was hit") != std::string_view::npos))
      failure = std::string(line);
  });
  const int64_t limit = int64_t(GameManager::instance ? GameManager::instance->time : 3600) + 60 * 10;

  for (int64_t frame = 0; frame < limit && LevelRunning(); ++frame) {
    GameManager& gm = *GameManager::instance;
    auto view = View::Find();
    if (!view || gm.Tgcount <= 0 || gm.btscount <= 0 || Time::timeScale != 1 || gm.IsInvoking("lvlFailed")) {
      Step();
      continue;
    }
    std::optional<Candidate> pick = Choose(*view);
    if (!pick) {
      if (shootHeld_) {
        Input::InjectTouch(kShootFinger, TouchPhase::Ended, view->buttonPoint());
        shootHeld_ = false;
      }
      Step();
      continue;
    }
    Ref<GameObject> target(pick->object);
    std::string error;
    if (!AimAt(*pick->object, true, error)) {
      if (target && !gaveWay_) Misses(target.get()) += 1;
      continue;
    }
    // The shot frame has run: a target still standing was missed.
    if (target && SolidCollider(*target)) Misses(target.get()) += 1;
    // The quick bot takes a short look after each shot; the paced one waits before it.
    if (pace_ <= 0)
      for (int i = 0; i < kSettleFrames && LevelRunning() && !ThrownInAir(); ++i) Step();
  }
  if (shootHeld_) {
    Input::InjectTouch(kShootFinger, TouchPhase::Ended, {0, 0});
    shootHeld_ = false;
  }
  gf::log::RemoveSink(sink);
  result.seconds = Time::timeAsDouble() - start;
  result.shots = shots_;
  result.slowMotion = sawSlowMotion_;
  result.spareBullets = std::max(0, last_.bullets);
  result.spareSeconds = std::max(0, last_.time) / 60.0;
  if (LevelRunning()) {
    result.why = "the level was still running after its time limit";
    return result;
  }
  const int lastTargets = last_.targets;
  if (lastTargets <= 0) {
    result.completed = true;
    return result;
  }
  using Why = GameManager::FailReason;
  const Why said = GameManager::failReason;
  const std::string left = std::to_string(lastTargets) + " targets left";
  if (said == Why::Time)
    result.why = "the time ran out with " + left;
  else if (said == Why::Bullets)
    result.why = "out of bullets with " + left;
  else if (said == Why::BottleLanded && failure.empty())
    result.why = "a thrown bottle landed with " + left;
  else if (said == Why::PersonHit && failure.empty())
    result.why = "a person was hit with " + left;
  else if (last_.time <= 0)
    result.why = "the time ran out with " + std::to_string(lastTargets) + " targets left";
  else if (last_.bullets <= 0)
    result.why = "out of bullets with " + std::to_string(lastTargets) + " targets left";
  else
    result.why = failure.empty() ? "the level failed with " + std::to_string(lastTargets) + " targets left" : failure;
  return result;
}

}  // namespace

DemoBot::Result DemoBot::Play(AutomationDriver& driver, int level, double pace) {
  Player player(driver, pace);
  return player.Run(level);
}

std::string DemoBot::Describe(int level, const Result& r) {
  char buf[160];
  if (r.completed)
    std::snprintf(buf, sizeof buf, "completed level %d in %.1f s with %d shots", level, r.seconds, r.shots);
  else
    std::snprintf(buf, sizeof buf, "failed level %d: %s", level, r.why.c_str());
  return buf;
}

int DemoBot::PlayLevel(AutomationDriver& driver, int level, std::ostream& out, double pace) {
  Result r = Play(driver, level, pace);
  out << Describe(level, r) << '\n';
  out.flush();
  return r.completed ? 0 : 1;
}

bool DemoBot::Aim(AutomationDriver& driver, const std::string& name, std::string& error) {
  GameObject* target = nullptr;
  for (GameObject* g : GameObject::AllObjects())
    if (g->name == name && g->activeInHierarchy() && !g->destroyRequested()) {
      target = g;
      break;
    }
  if (!target) {
    error = "no active object named " + name;
    return false;
  }
  Player player(driver);
  player.AimOnly();
  return player.AimAt(*target, false, error);
}

bool DemoBot::Shoot(AutomationDriver& driver, std::string& error) {
  Player player(driver);
  return player.TapShoot(error);
}

}  // namespace glimmerfold
