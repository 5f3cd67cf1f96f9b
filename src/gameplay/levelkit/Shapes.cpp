/*
 * Makes a child object, places, turns and sizes it, and gives it a MeshRenderer but no collider;
 * Tube is a Part with the cylinder laid down.
 */
#include "gameplay/levelkit/Shapes.h"

#include "platform/object/GameObject.h"

namespace glimmerfold {

namespace Shapes {
MeshRenderer& Part(GameObject& parent, const std::string& name, MeshRenderer::Shape shape, Vector3 localPosition,
                   Vector3 scale, Color color, Vector3 euler) {
  GameObject* g = GameObject::Create(name, &parent.transform());
  g->transform().SetLocalPosition(localPosition);
  g->transform().SetLocalRotation(Quat::Euler(euler));
  // Children of this object would inherit the scale, so hang further objects on an unscaled
  // parent.
  g->transform().SetLocalScale(scale);
  auto* mesh = g->AddComponent<MeshRenderer>();
  mesh->shape = shape;
  mesh->color = color;
  return *mesh;
}

MeshRenderer& Tube(GameObject& parent, const std::string& name, Vector3 localPosition, float diameter, float length,
                   Color color) {
  // The cylinder's length runs along y; 90 degrees about x lays it along z.
  return Part(parent, name, MeshRenderer::Shape::Cylinder, localPosition, Vector3(diameter, length, diameter), color,
              Vector3(90, 0, 0));
}
}  // namespace Shapes

}  // namespace glimmerfold
