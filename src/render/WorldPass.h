#pragma once
// Draws the 3D view of one camera: the sky, then lit meshes in instanced batches (opaque
// ones and the far ground, then glass from far to near), glows of the objects that emit
// light, particle bursts and texts in the world. Needs a current context.
#include <memory>

class Camera;

namespace gf::render {

class FontAtlas;
class TextureCache;

class WorldPass {
 public:
  struct Stats {
    int drawCalls = 0;
    int instances = 0;  // meshes drawn
    int culled = 0;     // meshes outside the view
    int triangles = 0;
    int particles = 0;
    int skyCells = 0;  // of the sky's grid, drawn
  };

  WorldPass();
  ~WorldPass();
  // Starts painting the colour-blind marks of the installed painter on a thread of their own;
  // the next Init takes them (and paints them itself when nothing was prepared).
  static void PrepareArt();
  // Builds shaders and buffers; false (logged) when a shader does not build.
  bool Init(bool gles);
  void Release();
  // Draws over the current viewport of width × height pixels. time: seconds, for pulsing glows.
  void Draw(const Camera& camera, int width, int height, float time, TextureCache& textures, const FontAtlas& font,
            unsigned fontTexture, Stats& stats);
  // Every colour the view draws is multiplied by `keep` (1: as it is): what a page that dims
  // the whole screen (black at alpha 1 - keep) leaves of it. See UiPass::FindShade.
  void SetKeep(float keep);
  // On (the default), the far ground under a floor and the sky's cells that the ground hides
  // whole are not drawn. Off draws them, for comparing: the picture is the same.
  void SetLeaveOutHidden(bool on);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gf::render
