#pragma once
// A busy level built for measuring the renderer: shelves of glass bottles in the five
// kinds (colour and mark), crates, cut-out characters, a gun under the camera, the level's
// HUD (top bar, shoot and pause buttons, crosshair) and a burst of shards.
class GameObject;

namespace gf::bench {

struct RenderWorkload {
  int bottles = 300;
  bool hud = true;
  bool shards = true;

  // Builds the objects into the engine's current scene; returns the camera's object.
  GameObject* Build() const;
};

}  // namespace gf::bench
