/*
 * Animates position, scale, rotation and opacity of objects over time from one shared list of
 * tweens. Each call that starts an animation checks its object, builds a Tween and hands it to
 * Add, which begins it at once or leaves it waiting for its delay. OnTweens then advances live
 * tweens whose object is active, begins the delayed ones, applies the eased value and runs the
 * completion callback. A tween ends by being flagged done, and removal waits for the sweep at the
 * end of OnTweens, so stopping or replacing one does not disturb a running loop.
 */
#include "platform/anim/Tweener.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FadeTarget.h"

// One running or waiting animation. Begin fills in the starting values unless from is set, and
// Apply only reads them.
struct Tweener::Tween {
  enum class Kind { Move, Scale, Rotate, Fade, Punch };
  struct FadeChannel {
    Ref<Component> target;
    float start = 1, end = 1;
  };

  Kind kind = Kind::Move;
  Ref<GameObject> obj;
  TweenOptions opts;
  float time = 1;            // seconds of the animation, after the delay
  bool from = false;         // start and end were fixed at the call
  Vector3 start{0}, end{0};  // Move/Scale/Rotate; Punch: start is the rest scale, end the amount
  Vector3 base{0};           // Rotate: the angles of the axes left alone
  float fadeTo = 1;
  std::vector<FadeChannel> fades;
  float elapsed = 0;  // seconds since the call, delay included
  // Set by Begin; until then the tween waits for its delay and cannot be cut off by a newer one.
  bool begun = false;
  bool done = false;
  // Compared in OnTweens so that a tween does not advance in the frame that created it.
  int createdFrame = 0;
};

namespace {

using Tween = Tweener::Tween;

// Bits 0, 1 and 2 stand for x, y and z, so axes 5 means x and z.
bool Has(int axes, int i) { return (axes >> i) & 1; }

// Merges the animated axes of `value` into `current`.
Vector3 Masked(Vector3 current, Vector3 value, int axes) {
  for (int i = 0; i < 3; ++i)
    if (Has(axes, i)) current[i] = value[i];
  return current;
}

Vector3 ReadPosition(GameObject& g, bool local) {
  return local ? g.transform().localPosition() : g.transform().position();
}
void WritePosition(GameObject& g, bool local, Vector3 p) {
  if (local)
    g.transform().SetLocalPosition(p);
  else
    g.transform().SetPosition(p);
}
Vector3 ReadEuler(GameObject& g, bool local) {
  return local ? g.transform().localEulerAngles() : g.transform().eulerAngles();
}
void WriteEuler(GameObject& g, bool local, Vector3 e) {
  if (local)
    g.transform().SetLocalEulerAngles(e);
  else
    g.transform().SetEulerAngles(e);
}

// The signed difference b − a in degrees, the short way round (−180..180].
float AngleDelta(float a, float b) {
  // From 350 to 10 the remainder is -340, which becomes 20; from 0 to 360 it is 0, so whole turns
  // vanish.
  float d = std::fmod(b - a, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d <= -180.f) d += 360.f;
  return d;
}

// What a fade acts on: the object's canvas group, or every fade target of the object and below.
std::vector<Tween::FadeChannel> FadeChannels(GameObject& g) {
  std::vector<Tween::FadeChannel> out;
  // With a canvas group only the group is faded; targets below it are left alone.
  if (auto* cg = g.GetComponent<CanvasGroup>()) {
    out.push_back({Ref<Component>(cg), cg->alpha, cg->alpha});
    return out;
  }
  std::vector<Component*> all = g.GetComponentsInChildren<Component>(true);
  for (Component* c : all)
    if (auto* f = dynamic_cast<FadeTarget*>(c)) out.push_back({Ref<Component>(c), f->fadeAlpha(), f->fadeAlpha()});
  return out;
}

bool Usable(const Ref<GameObject>& obj, const char* what) {
  if (obj) return true;
  LogWarning(std::string("Tweener::") + what + ": no object (null or destroyed); nothing animates");
  return false;
}

// Kinds that compete for the same values.
bool Conflicts(const Tween& a, const Tween& b) {
  // Different kinds run side by side. One shared axis is enough: axes 3 against 2 gives 2, so the
  // older tween ends whole, its x part included.
  if (a.kind != b.kind) return false;
  if (a.kind == Tween::Kind::Fade) return true;
  return (a.opts.axes & b.opts.axes) != 0;
}

}  // namespace

Tweener::Tweener() = default;
Tweener::~Tweener() = default;

Tweener& Tweener::Get() { return Engine::Current().System<Tweener>(); }

void Tweener::Add(std::unique_ptr<Tween> t) {
  Tweener& self = Get();
  t->createdFrame = Time::frameCount();
  if (t->time < 0) t->time = 0;
  // Without a delay the start values are read during the call, not at the next update.
  if (!(t->opts.delay > 0)) self.Begin(*t);
  self.tweens_.push_back(std::move(t));
}

void Tweener::Begin(Tween& t) {
  t.begun = true;
  GameObject& g = *t.obj.get();
  // The newer tween wins over running ones that animate the same values.
  for (auto& other : tweens_) {
    // Waiting tweens are passed over; they do their own cutting when they begin.
    if (other.get() == &t || other->done || !other->begun || other->obj.get() != &g) continue;
    if (!Conflicts(*other, t)) continue;
    if (other->kind == Tween::Kind::Punch)  // a cut-off shake leaves the scale at rest
      g.transform().SetLocalScale(Masked(g.transform().localScale(), other->start, other->opts.axes));
    // The replaced tween's onComplete is not called.
    other->done = true;
  }
  // Conflicts are settled first because a From tween must also end its rivals; its start is
  // already set and must not be read again.
  if (t.from) return;
  switch (t.kind) {
    case Tween::Kind::Move:
      t.start = ReadPosition(g, t.opts.local);
      break;
    case Tween::Kind::Scale:
      t.start = g.transform().localScale();
      break;
    case Tween::Kind::Rotate:
      t.start = t.base = ReadEuler(g, t.opts.local);
      break;
    case Tween::Kind::Fade:
      t.fades = FadeChannels(g);
      for (auto& f : t.fades) f.end = t.fadeTo;
      break;
    case Tween::Kind::Punch:
      // Read after any conflicting punch was reset, so repeated punches do not drift the scale.
      t.start = g.transform().localScale();
      break;
  }
}

void Tweener::Apply(Tween& t, float progress) {
  GameObject& g = *t.obj.get();
  float e = Easing::Evaluate(t.opts.ease, progress);
  switch (t.kind) {
    case Tween::Kind::Move: {
      Vector3 v = t.start + (t.end - t.start) * e;
      // The position is read again each time, so axes outside the mask keep what other code gave
      // them.
      WritePosition(g, t.opts.local, Masked(ReadPosition(g, t.opts.local), v, t.opts.axes));
      break;
    }
    case Tween::Kind::Scale: {
      Vector3 v = t.start + (t.end - t.start) * e;
      g.transform().SetLocalScale(Masked(g.transform().localScale(), v, t.opts.axes));
      break;
    }
    case Tween::Kind::Rotate: {
      // Whole angle triples from the tween's own base: reading angles back from a rotation
      // could give another triple for the same orientation.
      Vector3 v = t.base;
      for (int i = 0; i < 3; ++i)
        if (Has(t.opts.axes, i)) v[i] = t.start[i] + AngleDelta(t.start[i], t.end[i]) * e;
      WriteEuler(g, t.opts.local, v);
      break;
    }
    case Tween::Kind::Fade:
      // Easing may overshoot 1, hence the clamp; a target destroyed meanwhile yields null and is
      // skipped.
      for (auto& f : t.fades)
        if (auto* target = dynamic_cast<FadeTarget*>(f.target.get()))
          target->SetFadeAlpha(Mathf::Clamp01(f.start + (f.end - f.start) * e));
      break;
    case Tween::Kind::Punch: {
      // Punch is 0 at progress 1, so the last step restores the starting scale exactly; the ease
      // has no effect here.
      Vector3 v = t.start + t.end * Easing::Punch(progress);
      g.transform().SetLocalScale(Masked(g.transform().localScale(), v, t.opts.axes));
      break;
    }
  }
}

void Tweener::OnTweens() {
  const int frame = Time::frameCount();
  // By index, because a callback may append tweens and reallocate the list; the Tween objects
  // themselves stay put on the heap.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = *tweens_[i];
    if (t.done) continue;
    GameObject* g = t.obj.get();
    if (!g) {
      t.done = true;  // the object is gone: the tween ends without a word
      continue;
    }
    // An inactive object pauses its tween, delay included. The frame test also holds back tweens
    // added by callbacks during this loop.
    if (t.createdFrame == frame || !g->activeInHierarchy()) continue;
    t.elapsed += t.opts.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!t.begun) {
      if (t.elapsed < t.opts.delay) continue;
      Begin(t);
    }
    // Time past the delay counts: delay 0.5, time 2 and elapsed 1.5 give progress 0.5. A negative
    // delay is taken as 0, not as a head start.
    float run = t.elapsed - std::max(t.opts.delay, 0.f);
    float progress = t.time > 0 ? std::min(run / t.time, 1.f) : 1.f;
    Apply(t, progress);
    if (progress >= 1.f) {
      t.done = true;
      if (t.opts.onComplete) {
        auto done = std::move(t.opts.onComplete);  // may add tweens: `t` is not used after this
        done();
      }
    }
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->done; });
}

// ---- the calls

namespace {
std::unique_ptr<Tween> Make(Tween::Kind kind, const Ref<GameObject>& obj, float time, TweenOptions opts) {
  auto t = std::make_unique<Tween>();
  t->kind = kind;
  t->obj = obj;
  t->time = time;
  t->opts = std::move(opts);
  return t;
}
}  // namespace

void Tweener::MoveTo(const Ref<GameObject>& obj, Vector3 position, float time, TweenOptions opts) {
  if (!Usable(obj, "MoveTo")) return;
  auto t = Make(Tween::Kind::Move, obj, time, std::move(opts));
  t->end = position;
  Add(std::move(t));
}

void Tweener::MoveFrom(const Ref<GameObject>& obj, Vector3 position, float time, TweenOptions opts) {
  if (!Usable(obj, "MoveFrom")) return;
  auto t = Make(Tween::Kind::Move, obj, time, std::move(opts));
  GameObject& g = *obj.get();
  // Read before the write below, since this is where the tween must end.
  Vector3 now = ReadPosition(g, t->opts.local);
  t->from = true;
  t->end = now;
  // At (5, 2, 0), MoveFromX with -20 gives start (-20, 2, 0) and end (5, 2, 0).
  t->start = Masked(now, position, t->opts.axes);
  // The object jumps at the call and waits there through any delay.
  WritePosition(g, t->opts.local, t->start);
  Add(std::move(t));
}

namespace {
TweenOptions OneAxis(TweenOptions opts, int axis) {
  // Replaces the caller's axes; the zeros passed for the other two axes are then masked out.
  opts.axes = axis;
  return opts;
}
}  // namespace

void Tweener::MoveToX(const Ref<GameObject>& obj, float x, float time, TweenOptions opts) {
  MoveTo(obj, {x, 0, 0}, time, OneAxis(std::move(opts), TweenAxes::X));
}
void Tweener::MoveToY(const Ref<GameObject>& obj, float y, float time, TweenOptions opts) {
  MoveTo(obj, {0, y, 0}, time, OneAxis(std::move(opts), TweenAxes::Y));
}
void Tweener::MoveToZ(const Ref<GameObject>& obj, float z, float time, TweenOptions opts) {
  MoveTo(obj, {0, 0, z}, time, OneAxis(std::move(opts), TweenAxes::Z));
}
void Tweener::MoveFromX(const Ref<GameObject>& obj, float x, float time, TweenOptions opts) {
  MoveFrom(obj, {x, 0, 0}, time, OneAxis(std::move(opts), TweenAxes::X));
}
void Tweener::MoveFromY(const Ref<GameObject>& obj, float y, float time, TweenOptions opts) {
  MoveFrom(obj, {0, y, 0}, time, OneAxis(std::move(opts), TweenAxes::Y));
}
void Tweener::MoveFromZ(const Ref<GameObject>& obj, float z, float time, TweenOptions opts) {
  MoveFrom(obj, {0, 0, z}, time, OneAxis(std::move(opts), TweenAxes::Z));
}

void Tweener::ScaleTo(const Ref<GameObject>& obj, Vector3 scale, float time, TweenOptions opts) {
  if (!Usable(obj, "ScaleTo")) return;
  auto t = Make(Tween::Kind::Scale, obj, time, std::move(opts));
  t->end = scale;
  Add(std::move(t));
}

void Tweener::ScaleFrom(const Ref<GameObject>& obj, Vector3 scale, float time, TweenOptions opts) {
  if (!Usable(obj, "ScaleFrom")) return;
  auto t = Make(Tween::Kind::Scale, obj, time, std::move(opts));
  Transform& tr = obj->transform();
  t->from = true;
  t->end = tr.localScale();
  t->start = Masked(t->end, scale, t->opts.axes);
  tr.SetLocalScale(t->start);
  Add(std::move(t));
}

void Tweener::RotateTo(const Ref<GameObject>& obj, Vector3 euler, float time, TweenOptions opts) {
  if (!Usable(obj, "RotateTo")) return;
  auto t = Make(Tween::Kind::Rotate, obj, time, std::move(opts));
  t->end = euler;
  Add(std::move(t));
}

void Tweener::RotateFrom(const Ref<GameObject>& obj, Vector3 euler, float time, TweenOptions opts) {
  if (!Usable(obj, "RotateFrom")) return;
  auto t = Make(Tween::Kind::Rotate, obj, time, std::move(opts));
  GameObject& g = *obj.get();
  t->from = true;
  // The base supplies the untouched angles in Apply, and Begin will not set it for a From tween.
  t->end = t->base = ReadEuler(g, t->opts.local);
  t->start = Masked(t->end, euler, t->opts.axes);
  WriteEuler(g, t->opts.local, t->start);
  Add(std::move(t));
}

void Tweener::FadeTo(const Ref<GameObject>& obj, float alpha, float time, TweenOptions opts) {
  if (!Usable(obj, "FadeTo")) return;
  auto t = Make(Tween::Kind::Fade, obj, time, std::move(opts));
  t->fadeTo = alpha;
  Add(std::move(t));
}

void Tweener::FadeFrom(const Ref<GameObject>& obj, float alpha, float time, TweenOptions opts) {
  if (!Usable(obj, "FadeFrom")) return;
  auto t = Make(Tween::Kind::Fade, obj, time, std::move(opts));
  t->from = true;
  t->fades = FadeChannels(*obj.get());
  for (auto& f : t->fades) {
    // FadeChannels stored the current alpha in start, so it moves to end first: 0.8 now and alpha
    // 0 fade from 0 to 0.8.
    f.end = f.start;
    f.start = alpha;
    if (auto* target = dynamic_cast<FadeTarget*>(f.target.get())) target->SetFadeAlpha(Mathf::Clamp01(alpha));
  }
  Add(std::move(t));
}

void Tweener::PunchScale(const Ref<GameObject>& obj, Vector3 amount, float time, TweenOptions opts) {
  if (!Usable(obj, "PunchScale")) return;
  auto t = Make(Tween::Kind::Punch, obj, time, std::move(opts));
  t->end = amount;
  Add(std::move(t));
}

// Leaves values where the last step put them and skips onComplete; without an engine or tweener
// there is nothing to stop.
void Tweener::Stop(const Ref<GameObject>& obj) {
  GameObject* g = obj.get();
  auto* self = Engine::Exists() ? Engine::Current().FindSystem<Tweener>() : nullptr;
  if (!g || !self) return;
  for (auto& t : self->tweens_)
    if (t->obj.get() == g) t->done = true;
}

bool Tweener::IsTweening(const Ref<GameObject>& obj) {
  GameObject* g = obj.get();
  auto* self = Engine::Exists() ? Engine::Current().FindSystem<Tweener>() : nullptr;
  if (!g || !self) return false;
  // A tween still waiting for its delay counts too.
  for (auto& t : self->tweens_)
    if (!t->done && t->obj.get() == g) return true;
  return false;
}

int Tweener::Count() {
  auto* self = Engine::Exists() ? Engine::Current().FindSystem<Tweener>() : nullptr;
  if (!self) return 0;
  // Finished tweens stay listed until the sweep in OnTweens, so the flag decides, not the list
  // size.
  return int(std::count_if(self->tweens_.begin(), self->tweens_.end(), [](auto& t) { return !t->done; }));
}
