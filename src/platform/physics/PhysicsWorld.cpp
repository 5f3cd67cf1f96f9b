#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btConvexPlaneCollisionAlgorithm.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsRecords.h"
#include "platform/services/Input.h"
#include "platform/visual/Camera.h"

namespace gf::physics {
namespace {

// Which groups meet. Moving bodies meet everything; kinematic bodies meet moving bodies and
// triggers; static colliders meet moving bodies and triggers that belong to a body; a
// trigger without a body meets anything that has one. Every mask lets rays in.
constexpr int kMaskDynamic = kDynamic | kKinematic | kStatic | kBodyTrigger | kStaticTrigger | kRay;
constexpr int kMaskKinematic = kDynamic | kBodyTrigger | kStaticTrigger | kRay;
constexpr int kMaskStatic = kDynamic | kBodyTrigger | kRay;
constexpr int kMaskBodyTrigger = kDynamic | kKinematic | kStatic | kBodyTrigger | kStaticTrigger | kRay;
constexpr int kMaskStaticTrigger = kDynamic | kKinematic | kBodyTrigger | kRay;

constexpr float kMinExtent = 1e-4f;  // metres; smaller shapes are grown to this
constexpr float kMinMass = 1e-4f;    // kilograms
constexpr float kMaxRay = 1e5f;      // metres; longer rays lose precision in single floats
constexpr int kSolverIterations = 6;
constexpr float kSolverResidual = 1e-4f;   // squared impulse change under which a group stops iterating
constexpr float kSecondsToRest = 0.5f;     // of stillness before a body sleeps
constexpr float kBroadphaseMargin = 0.1f;  // metres around each body's bounds in the broadphase
constexpr float kGyroscopicRatio = 3.f;    // largest to smallest moment of inertia where spins precess

using Clock = std::chrono::steady_clock;

btTransform BodyPose(const Rigidbody& rb) {
  const Transform& t = rb.transform();
  return btTransform(ToBt(t.rotation()), ToBt(t.position()));
}

btTransform PartPose(const Collider& c, Vector3 center) {
  const Transform& t = c.transform();
  return btTransform(ToBt(t.rotation()), ToBt(center == Vec3::zero ? t.position() : t.TransformPoint(center)));
}

bool IsIdentity(const btTransform& t) {
  return t.getOrigin().length2() < 1e-12f && std::fabs(std::fabs(t.getRotation().w()) - 1.f) < 1e-6f;
}

bool Near(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
         std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.f) < 1e-6f;
}

float Largest(Vector3 v) { return std::max(v.x, std::max(v.y, v.z)); }

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& s, Vector3 scale, const GameObject& g) {
  switch (s.kind) {
    case Collider::Shape::Kind::Box: {
      Vector3 half = glm::max(glm::abs(s.size * scale) * 0.5f, Vector3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // The margin lies inside the box; keep it small against thin boxes.
      box->setMargin(std::min(0.04f, 0.25f * std::min(half.x, std::min(half.y, half.z))));
      return box;
    }
    case Collider::Shape::Kind::Plane:
      return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.f);
    case Collider::Shape::Kind::Sphere:
      return std::make_unique<btSphereShape>(std::max(std::fabs(s.radius) * Largest(scale), kMinExtent));
    case Collider::Shape::Kind::Capsule: {
      int axis = s.direction;
      if (axis < 0 || axis > 2) {
        LogWarning("CapsuleCollider on '" + g.name + "': direction must be 0, 1 or 2, got " + std::to_string(axis) +
                   "; using 1 (y)");
        axis = 1;
      }
      float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      float radius = std::max(std::fabs(s.radius) * across, kMinExtent);
      float cylinder = std::max(0.f, std::fabs(s.height) * scale[axis] - 2.f * radius);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
  }
  return std::make_unique<btSphereShape>(kMinExtent);
}

// Fraction of speed Bullet keeps per second for "lose drag × step of the speed per step".
float DampingFor(float drag, float dt) {
  if (!(drag > 0) || !(dt > 0)) return 0.f;
  float keep = 1.f - drag * dt;
  if (keep <= 0.f) return 1.f;
  return std::clamp(1.f - std::pow(keep, 1.f / dt), 0.f, 1.f);
}

// Two objects of the same rigid body (the body and its own triggers) never meet.
struct PairFilter : btOverlapFilterCallback {
  static const void* OwnerOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject) return o->getUserPointer();
    auto* p = static_cast<const PartRec*>(o->getUserPointer());
    return p ? static_cast<const void*>(p->owner) : nullptr;
  }
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    const void* oa = OwnerOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const void* ob = OwnerOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    return oa == nullptr || oa != ob;
  }
};

// The closest hit, and which child of a compound it was.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  int childIndex = -1;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Bullet only reports results closer than the best so far.
    childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

// Bullet's world, where a resting body costs nothing per step: Bullet itself damps and
// predicts the motion of every body, asleep or not (a sleeping body has no velocity, so
// nothing changes); here only awake ones are.
class RestingWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  // Bodies that moved in the step tell their motion states the pose they reached (Bullet
  // would tell them a pose of its own between the last two steps, at a cost per body).
  void synchronizeMotionStates() override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (body->isActive() && body->getMotionState() && !body->isStaticOrKinematicObject())
        body->getMotionState()->setWorldTransform(body->getWorldTransform());
    }
  }

  void predictUnconstraintMotion(btScalar timeStep) override {
    ++step;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
      // The velocity the step starts from, for the contacts it finds.
      auto* rec = static_cast<BodyRec*>(body->getUserPointer());
      rec->preStepVelocity = FromBt(body->getLinearVelocity());
      rec->preStepAt = step;
      body->applyDamping(timeStep);
      if (getDispatchInfo().m_useContinuous)
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    }
  }

  // Bullet's look-ahead (each awake body's pose at the end of the step predicted, and its
  // bounds stretched over it) serves only swept bodies: contacts of the others are found
  // where they stand.
  void internalSingleStepSimulation(btScalar timeStep) override {
    getDispatchInfo().m_useContinuous = sweptBodies > 0;
    btDiscreteDynamicsWorld::internalSingleStepSimulation(timeStep);
  }

  // Bullet predicts every awake body's motion once more here, though only swept
  // (continuous) bodies use it: without them there is nothing to look ahead for.
  void createPredictiveContacts(btScalar timeStep) override {
    if (sweptBodies > 0) {
      btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
      return;
    }
    releasePredictiveContacts();
  }

 public:
  int64_t step = 0;     // steps begun
  int sweptBodies = 0;  // bodies in the world with continuous collision detection
};

// A convex body against a plane. A box landing on a plane gets its resting face's corners at
// once by turning it a little about the contact (Bullet's default finds one point a step,
// and a bottle tips over on it); and a body well clear of the plane, as most are most of the
// time, is left at one support-point test instead of four (no turn could bring it near).
class PlaneContactAlgorithm : public btConvexPlaneCollisionAlgorithm {
 public:
  static constexpr int kTurns = 3, kPointsWanted = 3;
  using btConvexPlaneCollisionAlgorithm::btConvexPlaneCollisionAlgorithm;

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* out) override {
    static thread_local btManifoldArray manifolds;
    manifolds.resize(0);
    getAllContactManifolds(manifolds);
    // A body resting on its face has its four corners in the manifold already: keeping
    // them up to date is all a step needs (a corner that lifts or slides away drops out, and
    // the next step looks for the lowest point again).
    if (manifolds.size() == 1 && manifolds[0]->getNumContacts() >= MANIFOLD_CACHE_SIZE) {
      out->setPersistentManifold(manifolds[0]);
      out->refreshContactPoints();
      return;
    }
    if (manifolds.size() == 1 && manifolds[0]->getNumContacts() == 0) {
      bool planeFirst = a->getCollisionShape()->getShapeType() == STATIC_PLANE_PROXYTYPE;
      const btCollisionObjectWrapper* planeW = planeFirst ? a : b;
      const btCollisionObjectWrapper* convexW = planeFirst ? b : a;
      auto* plane = static_cast<const btStaticPlaneShape*>(planeW->getCollisionShape());
      auto* convex = static_cast<const btConvexShape*>(convexW->getCollisionShape());
      const btTransform& planePose = planeW->getWorldTransform();
      const btTransform& convexPose = convexW->getWorldTransform();
      btVector3 down = convexPose.getBasis().transpose() * (planePose.getBasis() * -plane->getPlaneNormal());
      btVector3 lowest = planePose.invXform(convexPose(convex->localGetSupportingVertex(down)));
      btScalar distance = plane->getPlaneNormal().dot(lowest) - plane->getPlaneConstant();
      // A turn moves the lowest point by at most the world's breaking threshold.
      if (distance > 2 * (manifolds[0]->getContactBreakingThreshold() + gContactBreakingThreshold)) {
        out->setPersistentManifold(manifolds[0]);
        return;
      }
    }
    btConvexPlaneCollisionAlgorithm::processCollision(a, b, info, out);
  }

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
      void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(PlaneContactAlgorithm));
      return new (mem) PlaneContactAlgorithm(nullptr, ci, a, b, m_swapped, kTurns, kPointsWanted);
    }
  };
};

// A contact that is new this step, ready to be told to both sides.
struct ContactEvent {
  Ref<Collider> a, b;
  Ref<Rigidbody> bodyA, bodyB;
  bool trigger = false;
  Vector3 point{0, 0, 0};
  Vector3 normalOnB{0, 0, 0};  // points from b towards a
  Vector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
};

}  // namespace

// Where a moving body's pose goes after a step: onto the world's list of bodies to write back.
struct BodyMotion : btMotionState {
  BodyRec* rec = nullptr;
  std::vector<BodyRec*>* moved = nullptr;
  btTransform start = btTransform::getIdentity();
  void getWorldTransform(btTransform& pose) const override { pose = start; }
  void setWorldTransform(const btTransform&) override { moved->push_back(rec); }
};

// The bodies and colliders on one transform, for the sync to find when it is moved.
struct Followed {
  std::vector<BodyRec*> bodies;
  std::vector<PartRec*> parts;
};

struct WorldImpl {
  explicit WorldImpl(PhysicsWorld* o) : owner(o) {
    world.setGravity(btVector3(0, 0, 0));  // each body gets its own (see ApplySettings)
    world.setForceUpdateAllAabbs(false);   // resting and static objects keep their bounds
    world.getPairCache()->setOverlapFilterCallback(&filter);
    Configure();
  }
  ~WorldImpl() {
    for (auto& b : bodies)
      if (b->inWorld) world.removeRigidBody(b->body.get());
    for (auto& p : parts)
      if (p->objectInWorld) world.removeCollisionObject(p->object.get());
    if (gContactWorld == this) {
      gContactWorld = nullptr;
      gContactStartedCallback = nullptr;
      gContactEndedCallback = nullptr;
    }
  }

  // Bullet set up for the game's bodies: small boxes, bottles and balls by the thousand,
  // mostly at rest on flat ground.
  void Configure() {
    planeFirst.m_swapped = true;
    for (int type = 0; type < MAX_BROADPHASE_COLLISION_TYPES; ++type) {
      if (!btBroadphaseProxy::isConvex(type)) continue;
      dispatcher.registerCollisionCreateFunc(type, STATIC_PLANE_PROXYTYPE, &convexFirst);
      dispatcher.registerCollisionCreateFunc(STATIC_PLANE_PROXYTYPE, type, &planeFirst);
    }
    // Measured on the bottle field: six iterations settle a landing field as well as ten and
    // faster than four or eight (fewer leave bodies trembling longer before they rest).
    world.getSolverInfo().m_numIterations = kSolverIterations;
    // A group of contacts stops iterating once its impulses settle (resting contacts, warm
    // started, settle in one or two): measured, a field of awake resting boxes costs a tenth less.
    world.getSolverInfo().m_leastSquaresResidualThreshold = kSolverResidual;
    // Half a second of stillness puts a body to rest (Bullet's default is two).
    gDeactivationTime = kSecondsToRest;
    // Bounds in the broadphase are kept this much larger than the body, so a body that only
    // trembles or creeps is not re-sorted every step (measured on the bottle field: 0.1
    // costs a twentieth less than Bullet's 0.05 while falling and landing; 0.15 lets the
    // bounds of bottles 0.3 apart meet, and costs half as much again).
    gDbvtMargin = kBroadphaseMargin;
    // Contacts are followed from the manifolds Bullet starts and ends, not by walking them all.
    gContactWorld = this;
    gContactStartedCallback = &ContactStarted;
    gContactEndedCallback = &ContactEnded;
  }

  // The gyroscopic term keeps fast spins of lopsided bodies true; for bodies about as wide
  // as they are long it only costs time.
  static void SetGyroscopic(btRigidBody& body) {
    btVector3 inv = body.getInvInertiaDiagLocal();
    float lo = std::min(inv.x(), std::min(inv.y(), inv.z())), hi = std::max(inv.x(), std::max(inv.y(), inv.z()));
    bool lopsided = lo > 0 && hi > kGyroscopicRatio * lo;
    int flags = body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    body.setFlags(lopsided ? flags | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY : flags);
  }

  // ------------------------------------------------------------ contact book-keeping
  //
  // Bullet calls these when a manifold gets its first point and when it loses its last (also
  // when it goes with its pair). Sleeping islands are not looked at, so they cost nothing.
  static inline WorldImpl* gContactWorld = nullptr;
  struct PairState {
    std::vector<const btPersistentManifold*> manifolds;  // with points, for this pair of parts
    bool wasTouching = false;                            // after the previous step
  };
  std::vector<const btPersistentManifold*> started;                 // since the last step, not yet filed
  std::unordered_map<const btPersistentManifold*, uint64_t> filed;  // manifold -> its pair
  std::unordered_map<uint64_t, PairState> pairStates;
  std::vector<uint64_t> changedPairs;

  static void ContactStarted(btPersistentManifold* const& m) {
    if (gContactWorld) gContactWorld->started.push_back(m);
  }
  static void ContactEnded(btPersistentManifold* const& m) {
    if (WorldImpl* w = gContactWorld) w->Unfile(m);
  }
  void Unfile(const btPersistentManifold* m) {
    auto it = filed.find(m);
    if (it == filed.end()) {
      auto s = std::find(started.begin(), started.end(), m);
      if (s != started.end()) started.erase(s);
      return;
    }
    uint64_t key = it->second;
    filed.erase(it);
    auto p = pairStates.find(key);
    if (p == pairStates.end()) return;
    auto& list = p->second.manifolds;
    if (auto at = std::find(list.begin(), list.end(), m); at != list.end()) list.erase(at);
    changedPairs.push_back(key);
  }

  PhysicsWorld* owner;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  RestingWorld world{&dispatcher, &broadphase, &solver, &config};
  PlaneContactAlgorithm::CreateFunc convexFirst, planeFirst;
  PairFilter filter;

  std::vector<std::unique_ptr<BodyRec>> bodies;
  std::vector<BodyRec*> moved;  // moving bodies that moved in the step being written back
  std::vector<std::unique_ptr<PartRec>> parts;
  uint32_t nextPartId = 1;
  // Set when colliders or bodies came, went, or were enabled or disabled since the last full
  // sync. Until then a sync looks only at what code touched: the bodies and colliders whose
  // transforms were moved or whose settings changed (the lists below), and a ray cast only at
  // the static colliders and kinematic bodies among them.
  bool structureChanged = true;
  Transform::Follower follower;  // the transforms of bodies and colliders, listed when moved
  std::unordered_map<Transform*, std::unique_ptr<Followed>> followed;
  std::vector<Transform*> movedTransforms;  // scratch
  std::vector<BodyRec*> dirtyBodies;        // to look at in the next sync
  std::vector<PartRec*> dirtyParts;
  std::vector<BodyRec*> pushedBodies;  // with pushes for the next step
  // Bodies without any collider: nothing tells them their object came or went, so each step
  // looks at them (they are rare). Remade after colliders changed hands.
  std::vector<BodyRec*> bareBodies;
  bool bareStale = true;
  // What every body was last given that is the world's, not the body's.
  Vector3 lastGravity{0, 0, 0};
  float lastStepLength = -1;

  double lastStepMicros = 0, totalStepMicros = 0;
  int64_t steps = 0;

  // ------------------------------------------------------------ registration

  BodyRec* AddBody(Rigidbody& rb) {
    auto rec = std::make_unique<BodyRec>();
    rec->world = owner;
    rec->impl = this;
    rec->rb = &rb;
    rec->slot = bodies.size();
    BodyRec* raw = rec.get();
    bodies.push_back(std::move(rec));
    FollowOf(rb.transform()).bodies.push_back(raw);
    UnresolveAll();
    structureChanged = true;
    bareStale = true;
    return raw;
  }

  // ------------------------------------------------------------ what code touched

  Followed& FollowOf(Transform& t) {
    auto& f = followed[&t];
    if (!f) {
      f = std::make_unique<Followed>();
      t.SetFollower(&follower, f.get());
    }
    return *f;
  }

  template <class Rec>
  void Unfollow(Transform& t, Rec* rec) {
    auto it = followed.find(&t);
    if (it == followed.end()) return;
    Followed& f = *it->second;
    if constexpr (std::is_same_v<Rec, BodyRec>)
      std::erase(f.bodies, rec);
    else
      std::erase(f.parts, rec);
    if (!f.bodies.empty() || !f.parts.empty()) return;
    t.SetFollower(nullptr);
    followed.erase(it);
  }

  void MarkBody(BodyRec& b) {
    if (b.dirty) return;
    b.dirty = true;
    dirtyBodies.push_back(&b);
  }
  void MarkPart(PartRec& p) {
    if (p.dirty) return;
    p.dirty = true;
    dirtyParts.push_back(&p);
  }
  void MarkPushed(BodyRec& b) {
    if (b.pushed) return;
    b.pushed = true;
    pushedBodies.push_back(&b);
  }

  // The bodies and colliders under transforms moved since the last look go on the lists;
  // when the simulation itself moved them (the write-back), only those whose transforms
  // differ from what Bullet has (a body carried by a moving parent, say).
  void TakeMoves(bool byCode) {
    Transform::TakeMoved(follower, movedTransforms);
    for (Transform* t : movedTransforms) {
      auto* f = static_cast<Followed*>(t->followerNote());
      if (!f) continue;
      uint64_t stamp = byCode ? 0 : t->hierarchyStamp();
      for (BodyRec* b : f->bodies)
        if (byCode || b->stamp != stamp) MarkBody(*b);
      for (PartRec* p : f->parts)
        if (byCode || p->stamp != stamp) MarkPart(*p);
    }
    movedTransforms.clear();
  }

  void RemoveBody(BodyRec* b) {
    Detach(*b);
    Unfollow(b->rb->transform(), b);
    if (b->dirty) std::erase(dirtyBodies, b);
    if (b->pushed) std::erase(pushedBodies, b);
    std::erase(bareBodies, b);
    bareStale = true;
    for (PartRec* p : b->members) {
      p->owner = nullptr;
      p->active = false;
      p->resolved = false;
    }
    size_t slot = b->slot;
    std::swap(bodies[slot], bodies.back());
    bodies[slot]->slot = slot;
    bodies.pop_back();
    UnresolveAll();
    structureChanged = true;
  }

  PartRec* AddPart(Collider& c) {
    auto rec = std::make_unique<PartRec>();
    rec->world = owner;
    rec->impl = this;
    rec->collider = &c;
    rec->id = nextPartId++;
    rec->slot = parts.size();
    PartRec* raw = rec.get();
    parts.push_back(std::move(rec));
    FollowOf(c.transform()).parts.push_back(raw);
    structureChanged = true;
    return raw;
  }

  void RemovePart(PartRec* p) {
    SetOwner(*p, nullptr);
    Unfollow(p->collider->transform(), p);
    if (p->dirty) std::erase(dirtyParts, p);
    size_t slot = p->slot;
    std::swap(parts[slot], parts.back());
    parts[slot]->slot = slot;
    parts.pop_back();
    structureChanged = true;
  }

  void UnresolveAll() {
    for (auto& p : parts) p->resolved = false;
  }

  // ------------------------------------------------------------ Bullet membership

  // Takes the body (and its triggers) out of Bullet; it is rebuilt at the next sync.
  void Detach(BodyRec& b) {
    b.rebuild = true;
    MarkBody(b);
    if (!b.inWorld) return;
    if (b.ccd) --world.sweptBodies;
    if (!b.kinematic) {
      b.velocity = FromBt(b.body->getLinearVelocity());
      b.angularVelocity = FromBt(b.body->getAngularVelocity());
    }
    world.removeRigidBody(b.body.get());
    for (PartRec* t : b.triggers) RemoveObject(*t);
    b.inWorld = false;
  }

  void RemoveObject(PartRec& p) {
    if (!p.objectInWorld) return;
    world.removeCollisionObject(p.object.get());
    p.objectInWorld = false;
  }

  void SetOwner(PartRec& p, BodyRec* o) {
    if (p.owner) {
      Detach(*p.owner);
      std::erase(p.owner->members, &p);
      std::erase(p.owner->solids, &p);
      std::erase(p.owner->triggers, &p);
    }
    RemoveObject(p);
    bareStale = true;
    p.owner = o;
    p.active = false;  // joins again through the next sync
    if (o) {
      o->members.push_back(&p);
      Detach(*o);
    }
  }

  // A part's own Bullet object: a static collider, or a trigger.
  void AddObject(PartRec& p, const btTransform& pose, bool ofBody) {
    if (!p.object) {
      p.object = std::make_unique<btCollisionObject>();
      p.object->setUserIndex(kPartObject);
      p.object->setUserIndex2(int(p.id));
      p.object->setUserPointer(&p);
    }
    btCollisionObject& o = *p.object;
    o.setCollisionShape(p.shape.get());
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    int group, mask;
    if (p.trigger) {
      o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      group = ofBody ? kBodyTrigger : kStaticTrigger;
      mask = ofBody ? kMaskBodyTrigger : kMaskStaticTrigger;
    } else {
      o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      group = kStatic;
      mask = kMaskStatic;
    }
    // Triggers of a body go where the body goes and look every step; the rest rest.
    o.forceActivationState(ofBody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world.addCollisionObject(&o, group, mask);
    p.objectInWorld = true;
  }

  static float MassOf(const Rigidbody& rb) { return rb.mass >= kMinMass ? rb.mass : kMinMass; }

  btVector3 InertiaOf(const BodyRec& b, float mass) const {
    btVector3 inertia(0, 0, 0);
    if (b.solids.empty())
      inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
    else
      b.body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    return inertia;
  }

  // Makes the Bullet body from the body's active colliders, where its transform stands.
  void Build(BodyRec& b) {
    Rigidbody& rb = *b.rb;
    btTransform pose = BodyPose(rb);
    btTransform inverse = pose.inverse();
    b.solids.clear();
    b.triggers.clear();
    for (PartRec* p : b.members) {
      if (!p->active) continue;
      if (p->shapeDesc.kind == Collider::Shape::Kind::Plane) {
        LogWarning("PlaneCollider on '" + p->collider->gameObject().name +
                   "': a plane cannot move with a rigid body; it is left out of the body's shape");
        continue;
      }
      p->local = inverse * PartPose(*p->collider, p->center);
      (p->trigger ? b.triggers : b.solids).push_back(p);
    }
    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape;
    if (b.solids.size() == 1 && IsIdentity(b.solids[0]->local)) {
      shape = b.solids[0]->shape.get();
      b.solids[0]->childIndex = -1;
    } else {
      compound = std::make_unique<btCompoundShape>(true, int(b.solids.size()));
      for (size_t i = 0; i < b.solids.size(); ++i) {
        compound->addChildShape(b.solids[i]->local, b.solids[i]->shape.get());
        b.solids[i]->childIndex = int(i);
      }
      shape = compound.get();
    }
    if (rb.mass < kMinMass && !rb.isKinematic)
      LogWarning("Rigidbody on '" + rb.gameObject().name + "': mass must be at least 0.0001, got " +
                 std::to_string(rb.mass) + "; using 0.0001");
    bool kinematic = rb.isKinematic;
    float mass = kinematic ? 0.f : MassOf(rb);
    // Moving bodies hear of their poses through a motion state; kinematic ones are placed by
    // the sync, and Bullet would read their poses back from one.
    BodyMotion* motion = nullptr;
    if (!kinematic) {
      if (!b.motion) b.motion = std::make_unique<BodyMotion>();
      motion = static_cast<BodyMotion*>(b.motion.get());
      motion->rec = &b;
      motion->moved = &moved;
      motion->start = pose;
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, motion, shape, btVector3(0, 0, 0));
    info.m_startWorldTransform = pose;
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserIndex(kBodyObject);
    // The part id when one collider is the whole shape, so contacts need not look further.
    body->setUserIndex2(compound ? -1 : b.solids.empty() ? 0 : int(b.solids[0]->id));
    body->setUserPointer(&b);
    b.body = std::move(body);  // the old body is out of the world, so it can go
    b.compound = std::move(compound);
    if (kinematic) {
      b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      b.body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
      b.body->setMassProps(mass, InertiaOf(b, mass));
      b.body->updateInertiaTensor();
      b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      SetGyroscopic(*b.body);
      b.body->setLinearVelocity(ToBt(b.velocity));
      b.body->setAngularVelocity(ToBt(b.angularVelocity));
    }
    // What the new body has; ApplySettings brings the rest.
    b.kinematic = kinematic;
    b.mass = mass;
    b.ccd = false;
    b.gravityOn = false;
    b.gravity = Vec3::zero;
    b.drag = b.angularDrag = b.dampingStep = -1;
    b.constraints = -1;
    b.allowSleep = true;
    int group = b.solids.empty() ? 0 : (kinematic ? kKinematic : kDynamic);
    int mask = b.solids.empty() ? 0 : (kinematic ? kMaskKinematic : kMaskDynamic);
    world.addRigidBody(b.body.get(), group, mask);
    for (PartRec* t : b.triggers) AddObject(*t, pose * t->local, true);
    b.inWorld = true;
    b.rebuild = false;
    b.stamp = rb.transform().hierarchyStamp();
    ApplySettings(b, Time::fixedDeltaTime);
    if (b.sleepRequested && !kinematic && rb.allowSleep) {
      b.body->setLinearVelocity(btVector3(0, 0, 0));
      b.body->setAngularVelocity(btVector3(0, 0, 0));
      b.body->setActivationState(ISLAND_SLEEPING);
    }
    b.sleepRequested = false;
  }

  void ApplySettings(BodyRec& b, float dt) {
    if (b.kinematic) return;
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    float mass = MassOf(rb);
    if (mass != b.mass) {
      body.setMassProps(mass, InertiaOf(b, mass));
      body.updateInertiaTensor();
      b.mass = mass;
    }
    if (rb.useGravity != b.gravityOn || (rb.useGravity && Physics::gravity != b.gravity)) {
      body.setGravity(rb.useGravity ? ToBt(Physics::gravity) : btVector3(0, 0, 0));
      b.gravityOn = rb.useGravity;
      b.gravity = Physics::gravity;
    }
    if (rb.drag != b.drag || rb.angularDrag != b.angularDrag || dt != b.dampingStep) {
      body.setDamping(DampingFor(rb.drag, dt), DampingFor(rb.angularDrag, dt));
      b.drag = rb.drag;
      b.angularDrag = rb.angularDrag;
      b.dampingStep = dt;
    }
    int frozen = int(rb.constraints.get()) | (rb.freezeRotation ? int(RigidbodyConstraints::FreezeRotation) : 0);
    if (frozen != b.constraints) {
      auto free = [frozen](RigidbodyConstraints c) { return (frozen & int(c)) ? 0.f : 1.f; };
      btVector3 linear(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                       free(RigidbodyConstraints::FreezePositionZ));
      btVector3 angular(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                        free(RigidbodyConstraints::FreezeRotationZ));
      body.setLinearFactor(linear);
      body.setAngularFactor(angular);
      body.setLinearVelocity(body.getLinearVelocity() * linear);
      body.setAngularVelocity(body.getAngularVelocity() * angular);
      b.constraints = frozen;
    }
    bool ccd = rb.collisionDetectionMode.get() == CollisionDetectionMode::Continuous;
    if (ccd != b.ccd) {
      if (ccd) {
        btVector3 lo, hi;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 size = hi - lo;
        float half = 0.5f * std::max(std::min(size.x(), std::min(size.y(), size.z())), 2 * kMinExtent);
        // Sweep when a step moves it more than half its thinnest size.
        body.setCcdMotionThreshold(half * 0.5f);
        body.setCcdSweptSphereRadius(half * 0.8f);
        ++world.sweptBodies;
      } else {
        body.setCcdMotionThreshold(0);
        --world.sweptBodies;
      }
      b.ccd = ccd;
    }
    if (rb.allowSleep != b.allowSleep) {
      body.forceActivationState(rb.allowSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
      body.setDeactivationTime(0);
      b.allowSleep = rb.allowSleep;
    }
  }

  // Hands the pushes gathered since the last step to Bullet.
  void ApplyPushes(BodyRec& b) {
    btRigidBody& body = *b.body;
    if (!b.kinematic) {
      Vector3 force = b.force + b.acceleration * b.mass;
      Vector3 dv = b.impulse / b.mass + b.velocityChange;
      if (force != Vec3::zero || dv != Vec3::zero) {
        body.applyCentralForce(ToBt(force));
        body.setLinearVelocity(body.getLinearVelocity() + ToBt(dv) * body.getLinearFactor());
        body.activate();
      }
    }
    b.force = b.acceleration = b.impulse = b.velocityChange = Vec3::zero;
  }

  void PlaceTriggers(BodyRec& b, const btTransform& pose) {
    for (PartRec* t : b.triggers) {
      t->object->setWorldTransform(pose * t->local);
      world.updateSingleAabb(t->object.get());
    }
  }

  // ------------------------------------------------------------ sync

  static bool WantsWorld(const Rigidbody& rb) {
    const GameObject& g = rb.gameObject();
    return rb.lifeToken() && g.activeInHierarchy() && !g.destroyRequested();
  }

  void SyncPart(PartRec& p) {
    Collider& c = *p.collider;
    GameObject& g = c.gameObject();
    bool want = c.lifeToken() && c.enabled() && g.activeInHierarchy() && !g.destroyRequested();
    uint64_t stamp = c.transform().hierarchyStamp();
    bool moved = stamp != p.stamp;
    if (!p.resolved || moved) {
      Rigidbody* rb = g.GetComponentInParent<Rigidbody>();
      BodyRec* o = rb ? rb->rec_ : nullptr;
      if (o != p.owner) SetOwner(p, o);
      p.resolved = true;
    }
    Collider::Shape shape = c.shape();
    Vector3 scale = moved || !p.built ? glm::abs(c.transform().lossyScale()) : p.scale;
    bool reshape = !p.built || !(shape == p.shapeDesc) || scale != p.scale;
    if (reshape || want != p.active || c.isTrigger != p.trigger || c.center != p.center) {
      if (p.owner) Detach(*p.owner);
      RemoveObject(p);
      if (reshape) {
        p.shapeDesc = shape;
        p.scale = scale;
        p.shape = MakeShape(shape, scale, g);
        p.built = true;
      }
      p.active = want;
      p.trigger = c.isTrigger;
      p.center = c.center;
      if (!p.owner && p.active) AddObject(p, PartPose(c, p.center), false);
      p.stamp = stamp;
      return;
    }
    p.stamp = stamp;
    if (!moved || !p.active) return;
    if (!p.owner) {
      p.object->setWorldTransform(PartPose(c, p.center));
      world.updateSingleAabb(p.object.get());
      return;
    }
    BodyRec& b = *p.owner;
    if (!b.inWorld) return;  // built from the transforms anyway
    btTransform local = BodyPose(*b.rb).inverse() * PartPose(c, p.center);
    if (Near(local, p.local)) return;
    p.local = local;
    if (p.trigger) {
      p.object->setWorldTransform(b.body->getWorldTransform() * local);
      world.updateSingleAabb(p.object.get());
    } else if (b.compound && p.childIndex >= 0) {
      b.compound->updateChildTransform(p.childIndex, local, true);
      world.updateSingleAabb(b.body.get());
    } else {
      Detach(b);
    }
  }

  // The body's object is active and not going (the caller checked).
  void SyncBody(BodyRec& b, float dt) {
    if (!b.inWorld) {
      Build(b);
    } else {
      uint64_t stamp = b.rb->transform().hierarchyStamp();
      if (stamp != b.stamp) {
        // Moved by code: a moving body jumps there, a kinematic one sweeps there in the step.
        btTransform pose = BodyPose(*b.rb);
        b.body->setWorldTransform(pose);
        if (!b.kinematic) {
          b.body->setInterpolationWorldTransform(pose);
          b.body->activate(true);
        }
        world.updateSingleAabb(b.body.get());
        PlaceTriggers(b, pose);
        b.stamp = stamp;
      }
      ApplySettings(b, dt);
    }
  }

  void Sync(bool beforeStep, float dt) {
    TakeMoves(true);
    if (structureChanged) {
      for (auto& p : parts) MarkPart(*p);
      for (auto& b : bodies) MarkBody(*b);
    } else if (dt != lastStepLength || Physics::gravity != lastGravity) {
      for (auto& b : bodies) MarkBody(*b);  // every body's damping or gravity
    }
    lastStepLength = dt;
    lastGravity = Physics::gravity;
    // Parts first: they may send their bodies for a rebuild (onto the list).
    for (size_t i = 0; i < dirtyParts.size(); ++i) SyncPart(*dirtyParts[i]);
    for (PartRec* p : dirtyParts) p->dirty = false;
    dirtyParts.clear();
    if (bareStale) {
      bareStale = false;
      bareBodies.clear();
      for (auto& b : bodies)
        if (b->members.empty()) bareBodies.push_back(b.get());
    }
    for (BodyRec* b : bareBodies)
      if (WantsWorld(*b->rb) != b->inWorld) MarkBody(*b);
    for (size_t i = 0; i < dirtyBodies.size(); ++i) {
      BodyRec& b = *dirtyBodies[i];
      if (!WantsWorld(*b.rb)) {
        Detach(b);
        continue;
      }
      if (b.inWorld && b.rb->isKinematic != b.kinematic) Detach(b);
      SyncBody(b, dt);
    }
    for (BodyRec* b : dirtyBodies) b->dirty = false;
    dirtyBodies.clear();
    structureChanged = false;
    if (!beforeStep) return;
    for (BodyRec* b : pushedBodies) {
      if (b->inWorld)
        ApplyPushes(*b);
      else
        b->force = b->acceleration = b->impulse = b->velocityChange = Vec3::zero;
      b->pushed = false;
    }
    pushedBodies.clear();
  }

  // Before a ray cast: what code moved or changed since the last step, as far as static
  // colliders and kinematic bodies go (the rest counts from the next step).
  void SyncForQuery() {
    if (structureChanged) {
      Sync(false, Time::fixedDeltaTime);
      return;
    }
    TakeMoves(true);
    for (PartRec* p : dirtyParts)
      if (p->active && (!p->owner || p->owner->kinematic)) SyncPart(*p);
    for (size_t i = 0; i < dirtyBodies.size(); ++i) {
      BodyRec& b = *dirtyBodies[i];
      if (b.inWorld && b.kinematic && WantsWorld(*b.rb)) SyncBody(b, Time::fixedDeltaTime);
    }
  }

  // ------------------------------------------------------------ after the step

  // The bodies that moved in the step (a body Bullet put to rest in it was not moved).
  void WriteBack() {
    for (BodyRec* bp : moved) {
      BodyRec& b = *bp;
      if (!b.inWorld || b.kinematic) continue;
      const btTransform& t = b.body->getWorldTransform();
      Transform& tr = b.rb->transform();
      tr.SetPositionAndRotation(FromBt(t.getOrigin()), FromBt(t.getRotation()));
      // The write is the simulation's own: below the body nothing counts as moved by code.
      b.stamp = tr.hierarchyStamp();
      for (PartRec* p : b.members) p->stamp = b.stamp;
      if (!b.triggers.empty()) PlaceTriggers(b, t);
    }
    moved.clear();
    TakeMoves(false);
  }

  PartRec* PartAt(const btCollisionObject* o, int index) const {
    if (o->getUserIndex() == kPartObject) return static_cast<PartRec*>(o->getUserPointer());
    auto* b = static_cast<BodyRec*>(o->getUserPointer());
    if (!b || b->solids.empty()) return nullptr;
    if (!b->compound) return b->solids[0];
    return index >= 0 && size_t(index) < b->solids.size() ? b->solids[size_t(index)] : nullptr;
  }

  Vector3 VelocityOf(const PartRec& p) const {
    if (!p.owner || !p.owner->inWorld) return Vec3::zero;
    if (p.owner->kinematic) return FromBt(p.owner->body->getLinearVelocity());
    // A body that rested before the step started from rest.
    return p.owner->preStepAt == world.step ? p.owner->preStepVelocity : Vec3::zero;
  }

  // The pair of parts a manifold stands for (0 when it is not one the game hears of). Only
  // compound bodies need the contact point to tell which collider touches.
  uint64_t PairOf(const btPersistentManifold* m) const {
    auto idOf = [this](const btPersistentManifold* mf, int side) -> uint32_t {
      const btCollisionObject* o = side == 0 ? mf->getBody0() : mf->getBody1();
      int id = o->getUserIndex2();
      if (id >= 0) return uint32_t(id);
      const btManifoldPoint& pt = mf->getContactPoint(0);
      const PartRec* p = PartAt(o, side == 0 ? pt.m_index0 : pt.m_index1);
      return p ? p->id : 0;
    };
    uint32_t a = idOf(m, 0), b = idOf(m, 1);
    if (a == 0 || b == 0 || a == b) return 0;
    return a < b ? (uint64_t(a) << 32 | b) : (uint64_t(b) << 32 | a);
  }

  // Pairs of colliders touching now that did not touch after the previous step: only the
  // pairs whose manifolds started or ended since are looked at.
  void FindNewContacts(std::vector<ContactEvent>& out) {
    for (const btPersistentManifold* m : started) {
      if (m->getNumContacts() == 0 || filed.count(m)) continue;
      uint64_t key = PairOf(m);
      if (key == 0) continue;
      filed.emplace(m, key);
      pairStates[key].manifolds.push_back(m);
      changedPairs.push_back(key);
    }
    started.clear();
    if (changedPairs.empty()) return;
    std::sort(changedPairs.begin(), changedPairs.end());  // the few that changed, in pair order
    changedPairs.erase(std::unique(changedPairs.begin(), changedPairs.end()), changedPairs.end());
    for (uint64_t key : changedPairs) {
      auto it = pairStates.find(key);
      if (it == pairStates.end()) continue;
      PairState& state = it->second;
      bool touchingNow = !state.manifolds.empty();
      bool isNew = touchingNow && !state.wasTouching;
      state.wasTouching = touchingNow;
      if (!touchingNow) {
        pairStates.erase(it);
        continue;
      }
      if (!isNew) continue;
      const btPersistentManifold* m = state.manifolds.front();
      const btManifoldPoint& pt = m->getContactPoint(0);
      const PartRec* a = PartAt(m->getBody0(), pt.m_index0);
      const PartRec* b = PartAt(m->getBody1(), pt.m_index1);
      if (!a || !b) continue;
      ContactEvent e;
      e.a = a->collider;
      e.b = b->collider;
      if (a->owner) e.bodyA = a->owner->rb;
      if (b->owner) e.bodyB = b->owner->rb;
      e.trigger = a->trigger || b->trigger;
      e.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      e.normalOnB = FromBt(pt.m_normalWorldOnB);
      e.velocityA = VelocityOf(*a);
      e.velocityB = VelocityOf(*b);
      if (a->id > b->id) {  // the collider made first hears first
        std::swap(e.a, e.b);
        std::swap(e.bodyA, e.bodyB);
        std::swap(e.velocityA, e.velocityB);
        e.normalOnB = -e.normalOnB;
      }
      out.push_back(std::move(e));
    }
    changedPairs.clear();
  }

  // ------------------------------------------------------------ calls into the game

  // The behaviours that hear about a collider: on its object, and on its rigid body's object.
  static std::vector<Ref<Behaviour>> Receivers(Collider& c, Rigidbody* rb) {
    std::vector<Ref<Behaviour>> out;
    auto collect = [&out](const GameObject& g) {
      for (auto& comp : g.components())
        if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !dynamic_cast<Collider*>(b)) out.emplace_back(b);
    };
    collect(c.gameObject());
    if (rb && &rb->gameObject() != &c.gameObject()) collect(rb->gameObject());
    return out;
  }

  static void Tell(Collider& self, Rigidbody* selfBody, const std::function<void(Behaviour&)>& call) {
    for (auto& r : Receivers(self, selfBody)) {
      Behaviour* b = r.get();
      if (b && b->gameObject().activeInHierarchy() && !b->gameObject().destroyRequested()) call(*b);
    }
  }

  static void Dispatch(std::vector<ContactEvent>& events) {
    for (ContactEvent& e : events) {
      for (int side = 0; side < 2; ++side) {
        Collider* self = (side == 0 ? e.a : e.b).get();
        Collider* other = (side == 0 ? e.b : e.a).get();
        if (!self || !other) break;
        Rigidbody* selfBody = (side == 0 ? e.bodyA : e.bodyB).get();
        if (e.trigger) {
          Ref<Collider> otherRef = other;
          Tell(*self, selfBody, [&otherRef](Behaviour& b) {
            if (Collider* o = otherRef.get()) b.OnTriggerEnter(*o);
          });
        } else {
          Collision c;
          c.gameObject = &other->gameObject();
          c.collider = other;
          c.rigidbody = (side == 0 ? e.bodyB : e.bodyA).get();
          c.point = e.point;
          c.normal = side == 0 ? e.normalOnB : -e.normalOnB;
          c.relativeVelocity = side == 0 ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
          Ref<Collider> otherRef = other;
          Tell(*self, selfBody, [&](Behaviour& b) {
            if (otherRef) b.OnCollisionEnter(c);
          });
        }
      }
    }
  }

  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool hitTriggers) {
    float len = glm::length(ray.direction);
    if (!(len > 1e-12f) || !(maxDistance > 0)) return false;
    SyncForQuery();
    float dist = std::min(maxDistance, kMaxRay);
    btVector3 from = ToBt(ray.origin);
    btVector3 to = ToBt(ray.origin + ray.direction / len * dist);
    RayCallback cb(from, to);
    cb.m_collisionFilterGroup = kRay;
    cb.m_collisionFilterMask = kDynamic | kKinematic | kStatic | (hitTriggers ? kBodyTrigger | kStaticTrigger : 0);
    world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    PartRec* p = PartAt(cb.m_collisionObject, cb.childIndex);
    if (!p) return false;
    hit.collider = p->collider;
    hit.rigidbody = p->owner ? p->owner->rb : nullptr;
    hit.point = FromBt(cb.m_hitPointWorld);
    btVector3 normal = cb.m_hitNormalWorld;
    hit.normal = normal.length2() > 0 ? FromBt(normal.normalized()) : Vec3::zero;
    hit.distance = cb.m_closestHitFraction * dist;
    return true;
  }
};

}  // namespace gf::physics

using gf::physics::WorldImpl;

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<WorldImpl>(this)) {}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world (only while the engine itself goes) forget it.
  for (auto& b : impl_->bodies) {
    b->rb->rec_ = nullptr;
    b->rb->transform().SetFollower(nullptr);
  }
  for (auto& p : impl_->parts) {
    p->collider->rec_ = nullptr;
    p->collider->transform().SetFollower(nullptr);
  }
}

void PhysicsWorld::Add(Rigidbody& rb) {
  if (!rb.rec_) rb.rec_ = impl_->AddBody(rb);
}

void PhysicsWorld::Remove(Rigidbody& rb) {
  if (!rb.rec_) return;
  impl_->RemoveBody(rb.rec_);
  rb.rec_ = nullptr;
}

void PhysicsWorld::Add(Collider& c) {
  if (!c.rec_) c.rec_ = impl_->AddPart(c);
}

void PhysicsWorld::Remove(Collider& c) {
  if (!c.rec_) return;
  impl_->RemovePart(c.rec_);
  c.rec_ = nullptr;
}

void PhysicsWorld::Sync() { impl_->Sync(false, Time::fixedDeltaTime); }

void PhysicsWorld::ColliderSwitched() { impl_->structureChanged = true; }

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool hitTriggers) {
  return impl_->Raycast(ray, hit, maxDistance, hitTriggers);
}

void PhysicsWorld::OnInput() {
  if (!Input::GetMouseButtonDown(0)) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  RaycastHit hit;
  if (!impl_->Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit, 1000.f, true)) return;
  Ref<GameObject> target = &hit.collider->gameObject();
  std::vector<Ref<Behaviour>> receivers;
  for (auto& comp : target->components())
    if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !dynamic_cast<Collider*>(b)) receivers.emplace_back(b);
  for (auto& r : receivers)
    if (Behaviour* b = r.get(); b && target && target->activeInHierarchy()) b->OnMouseDown();
}

void PhysicsWorld::OnFixedStep(float dt) {
  auto& w = *impl_;
  auto start = gf::physics::Clock::now();
  w.Sync(true, dt);
  if (dt > 0) w.world.stepSimulation(dt, 0);  // exactly one Bullet step of dt
  w.WriteBack();
  std::vector<gf::physics::ContactEvent> events;
  w.FindNewContacts(events);
  w.lastStepMicros = std::chrono::duration<double, std::micro>(gf::physics::Clock::now() - start).count();
  w.totalStepMicros += w.lastStepMicros;
  ++w.steps;
  w.Dispatch(events);
}

namespace gf::physics {
void SettingChanged(BodyRec* rec) { rec->impl->MarkBody(*rec); }
void SettingChanged(PartRec* rec) { rec->impl->MarkPart(*rec); }
void Pushed(BodyRec* rec) { rec->impl->MarkPushed(*rec); }
}  // namespace gf::physics

double PhysicsWorld::lastStepMicros() const { return impl_->lastStepMicros; }
double PhysicsWorld::totalStepMicros() const { return impl_->totalStepMicros; }
int64_t PhysicsWorld::stepCount() const { return impl_->steps; }

int PhysicsWorld::bodyCount() const {
  int n = 0;
  for (auto& b : impl_->bodies) n += b->inWorld ? 1 : 0;
  return n;
}

int PhysicsWorld::awakeBodyCount() const {
  int n = 0;
  for (auto& b : impl_->bodies) n += b->inWorld && !b->kinematic && b->body->isActive() ? 1 : 0;
  return n;
}
