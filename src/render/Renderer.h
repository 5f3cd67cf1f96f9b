#pragma once
// Draws the frames of the game: the main camera's 3D view (WorldPass), then the UI
// (UiPass), the SDK overlay (OverlayPass), the notices, and any overlay set here
// (Painter2D). Added to the engine with Engine::AddExternalSystem; it draws at the end of
// every frame (OnRender) into the current GL context at Screen::width() × Screen::height().
// Presenting the frame (the swap) is the window's business, so that the time spent waiting
// for the GPU stays out of stats().
#include <functional>
#include <memory>
#include <string>

#include "platform/object/Engine.h"
#include "platform/visual/Picture.h"
#include "render/TextureCache.h"

namespace gf::render {

class Painter2D;

class Renderer : public EngineSystem {
 public:
  struct Stats {
    int drawCalls = 0;  // 3D and 2D
    int instances = 0;  // meshes drawn
    int culled = 0;     // meshes outside the view
    int triangles = 0;
    int particles = 0;  // shards and glows
    int uiItems = 0;
    int skyCells = 0;
    bool shadeFolded = false;  // a full-screen dimming page was drawn into what it covers
    double cpuMs = 0;          // processor time of this thread drawing the last frame (issuing it, not waiting for GL)
    double wallMs = 0;         // wall-clock time of the same (includes waits, and other threads on a busy machine)
  };
  using Overlay = std::function<void(Painter2D&)>;

  Renderer();
  ~Renderer() override;

  // Starts making the shared font and the colour-blind marks on threads of their own (Init
  // waits for them); a front end calls it before opening its window so they overlap. Later
  // calls do nothing until an Init has taken the marks.
  static void PrepareFont();
  // Builds shaders, buffers and the font in the current context; gles says whether it is
  // GL ES 3 (else desktop GL 3.3 core). False (logged) when something cannot be built.
  bool Init(bool gles);
  // Builds the screen's programs, which the first frame (with a camera, the sky alone) did
  // not need: the front end calls it after the first swap, in the wait for the next frame.
  void BuildLaterPrograms();
  // Frees the GL objects; the context must still be current.
  void Shutdown();
  bool ready() const;

  void OnRender() override;
  // Draws the current state of the world now.
  void DrawFrame();
  // Draws the frame and writes it as a PNG. False with a reason when it cannot.
  bool Screenshot(const std::string& path, std::string* error = nullptr);
  // The frame now in the framebuffer: RGBA, rows from the top.
  Picture ReadPixels() const;

  // See WorldPass::SetLeaveOutHidden.
  void SetLeaveOutHidden(bool on);
  // On (the default), a plain black page over the whole screen is not blended over every
  // pixel: what lies under it is drawn that much darker instead (UiPass::FindShade). The
  // picture is the same to within a step of 8-bit colour.
  void SetFoldShades(bool on);

  // Pictures the game supplies by name at run time (see TextureCache).
  void SetPictureProvider(TextureCache::Provider provider);
  // Drawn over everything after the UI and the notices (adverts, sheets, debug text).
  void SetOverlay(Overlay overlay);
  const Stats& stats() const;
  TextureCache& textures();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gf::render
