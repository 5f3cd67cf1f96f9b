#pragma once
// Small builders the older picture-based scenes share. Their pictures are laid out on a
// design page (1280 x 800 or 800 x 1280): a picture's object sits at its lower-left corner
// as a fraction of the page, and its pixel inset holds its size in design pixels until the
// scene script sizes the page to the screen when it starts.
#include <string>

#include "platform/base/Math.h"

class GameObject;
class ScreenPicture;
class ScreenText;
class Transform;

namespace glimmerfold {

namespace OlderParts {

struct Page {
  float width = 1280, height = 800;
};

// A picture at `corner` (design pixels) of `size` (design pixels, sized later by the script).
ScreenPicture& Picture(Transform* parent, const Page& page, const std::string& name, const std::string& texture,
                       Vector2 corner, Vector2 size, Color color, float z = 0);
// A group object (no picture) at a world point given as a fraction of the screen.
GameObject& Group(Transform* parent, const std::string& name, Vector3 at = {0, 0, 0});
// A text centred on a picture of the given design size (the label does not move with a
// later sizing other than the picture's own corner).
ScreenText& Label(ScreenPicture& on, const Page& page, Vector2 size, const std::string& name, const std::string& text,
                  int fontSize, Color color = Color::White());
// A text at a point of the page (design pixels); higher z draws on top.
ScreenText& Text(Transform* parent, const Page& page, const std::string& name, const std::string& text, Vector2 at,
                 int fontSize, Color color = Color::White(), float z = 1);
// The click player of a scene (SoundController on its own source) and a camera with the ear.
void SoundPlayerAndCamera(Color background);

}  // namespace OlderParts

}  // namespace glimmerfold
