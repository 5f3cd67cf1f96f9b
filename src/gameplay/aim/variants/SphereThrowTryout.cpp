/*
 * Assembles a new sphere from parts on each press: a visible shape, a collider and a rigid body,
 * which takes the push as soon as it is added. Earlier spheres are left in place.
 */
#include "gameplay/aim/variants/SphereThrowTryout.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/visual/MeshRenderer.h"

namespace glimmerfold {

void testing::OnMouseDown() {
  GameObject* ball = GameObject::Create("Sphere");
  ball->transform().SetPosition(Vector3(0, 0, -5));
  ball->AddComponent<MeshRenderer>()->shape = MeshRenderer::Shape::Sphere;
  ball->AddComponent<SphereCollider>();
  ball->AddComponent<Rigidbody>()->AddForce(Vector3(0, 300, 300));
}

}  // namespace glimmerfold
