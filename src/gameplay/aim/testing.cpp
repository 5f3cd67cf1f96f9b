/*
 * Builds a sphere at a fixed point on each press of its object and pushes it up and along positive
 * z in equal parts.
 */
#include "gameplay/aim/testing.h"

#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"

void testing::OnMouseDown() {
  GameObject* ball = GameObject::Create("Sphere");
  ball->transform().SetPosition(Vector3(0, 0, -5));
  ball->AddComponent<MeshRenderer>()->shape = MeshRenderer::Shape::Sphere;
  ball->AddComponent<SphereCollider>();
  ball->AddComponent<Rigidbody>()->AddForce(Vector3(0, 300, 300));
}
