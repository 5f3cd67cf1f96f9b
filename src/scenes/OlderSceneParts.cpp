/*
 * Turns design-page coordinates into scene objects for the picture-based scenes. Every builder
 * creates a GameObject, sets it up and, apart from SoundPlayerAndCamera, returns a reference the
 * caller can keep adjusting. Positions are divided by the page size at once, so the same Page must
 * be passed for a picture and its label.
 */
#include "scenes/OlderSceneParts.h"

#include "core/SoundController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/ScreenText.h"
#include "scenes/PageParts.h"

namespace glimmerfold {

namespace OlderParts {

ScreenPicture& Picture(Transform* parent, const Page& page, const std::string& name, const std::string& texture,
                       Vector2 corner, Vector2 size, Color color, float z) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform().SetLocalPosition({corner.x / page.width, corner.y / page.height, z});
  auto* p = g->AddComponent<ScreenPicture>();
  p->texture = texture;
  p->color = color;
  // Stays in design pixels here, unlike SceneKit::MakePicture, which multiplies by the screen
  // size: a 300-wide picture keeps 300 on any screen.
  p->pixelInset = {0, 0, size.x, size.y};
  return *p;
}

GameObject& Group(Transform* parent, const std::string& name, Vector3 at) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform().SetLocalPosition(at);
  return *g;
}

ScreenText& Label(ScreenPicture& on, const Page& page, Vector2 size, const std::string& name, const std::string& text,
                  int fontSize, Color color) {
  GameObject* g = GameObject::Create(name, &on.transform());
  auto* t = g->AddComponent<ScreenText>();
  t->text = text;
  t->fontSize = fontSize;
  t->anchor = TextAnchor::MiddleCenter;
  t->color = color;
  t->bold = true;
  // Half the picture's size in screen pixels, which moves the centred text from the lower-left
  // corner to the middle. A 300-wide picture on an 800-wide page and a 1280-wide screen gives 300
  // / 800 * 1280 / 2 = 240. The screen size is read once, at creation.
  t->pixelOffset = {size.x / page.width * float(Screen::width()) / 2,
                    size.y / page.height * float(Screen::height()) / 2};
  return *t;
}

ScreenText& Text(Transform* parent, const Page& page, const std::string& name, const std::string& text, Vector2 at,
                 int fontSize, Color color, float z) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform().SetLocalPosition({at.x / page.width, at.y / page.height, z});
  auto* t = g->AddComponent<ScreenText>();
  t->text = text;
  t->fontSize = fontSize;
  t->anchor = TextAnchor::MiddleCenter;
  t->color = color;
  t->bold = true;
  return *t;
}

void SoundPlayerAndCamera(Color background) {
  GameObject& cam = SceneKit::MakeCamera("Main Camera", {0, 1, -10}, 0, background);
  cam.AddComponent<AudioListener>();
  GameObject* g = GameObject::Create("SoundController");
  g->AddComponent<AudioSource>()->playOnAwake = false;
  auto* sounds = g->AddComponent<SoundController>();
  // Both sources sit under the controller's object and are appended in this order, BottleSource1
  // ahead of BottleSource2.
  for (const char* name : {"BottleSource1", "BottleSource2"}) {
    GameObject* child = GameObject::Create(name, &g->transform());
    auto* source = child->AddComponent<AudioSource>();
    source->playOnAwake = false;
    sounds->audioSources.emplace_back(source);
  }
}

}  // namespace OlderParts

}  // namespace glimmerfold
