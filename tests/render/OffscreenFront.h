#pragma once
// The real front end drawing offscreen (SDL's offscreen driver, Mesa's software GL) for a
// test's engine, without sound.
#include "platform/object/Engine.h"
#include "render/Frontend.h"

// False when no GL context can be made here (the test then skips).
inline bool OpenOffscreen(gf::render::Frontend& front, Engine& engine, int width, int height) {
  gf::render::Frontend::Options o;
  o.offscreen = true;
  o.width = width;
  o.height = height;
  o.audio = false;
  if (!front.Open(o)) return false;
  front.Attach(engine);
  return true;
}
