#pragma once
// The windowed (or offscreen) front end in one piece, for the app's main loop:
//
//   gf::render::Frontend front;
//   if (!front.Open({})) { ...run headless... }
//   front.Attach(engine);                    // renderer + audio output join the engine
//   while (front.PumpEvents() && !Application::quitRequested()) {
//     engine.Frame(front.NextFrameSeconds()); // the renderer draws in the frame's last step
//     front.Present();                        // swap, and keep to the target frame rate
//   }
//   front.Detach();                           // before the engine goes
//
// Offscreen (--headless --render): Open({.offscreen = true}), then engine.Frame(1/60)
// and Screenshot(path) whenever one is wanted; PumpEvents and Present do nothing there.
#include <memory>
#include <string>

#include "render/Renderer.h"
#include "render/SdlAudioOutput.h"
#include "render/Window.h"

class Engine;

namespace gf::render {

class Frontend {
 public:
  struct Options {
    bool offscreen = false;  // an invisible GL context, no input, no vsync
    int width = 1280;        // window size (drawable pixels may be more on high-density screens)
    int height = 720;
    bool fullScreen = false;
    bool keepWindowSize = false;  // --window given: see Window::Options
    bool vsync = true;
    int msaa = 4;            // anti-aliasing samples; 0 none (software GL always draws without)
    bool desktopGL = false;  // desktop GL 3.3 core instead of GL ES 3.0 (tests of the other shader header)
    bool audio = true;       // sound through SDL2_mixer (silent, with a log line, without a device)
    std::vector<AudioClipPtr> prepareClips;  // sounds to build as soon as the device opens (after the first Present)
    bool drawEveryFrame = true;              // false: the renderer only draws for screenshots (fast offscreen runs)
    std::string title = "Glimmerfold";
    // When set, one line per presented frame goes to this file, three numbers in
    // milliseconds: the frame's wall time (events, the frame's work, drawing and the swap;
    // not the wait for the target frame rate), the game thread's processor time of it
    // before the swap (the frame's work and issuing the drawing: the processor side), and
    // the wall time of the swap (where the frame waits for GL to finish and be shown).
    // The first frame counts from Open.
    std::string frameLog;
    std::string programLog;  // see GlShader::SetFirstUseLog; lines are added to the end
  };

  Frontend();
  ~Frontend();
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  // Opens the window (or the offscreen context) and builds the renderer. False (logged)
  // when there is no GL context; the game can then run headless. The sound device opens at
  // the first Present, so the first picture does not wait for it.
  bool Open(const Options& options);
  void Close();
  bool isOpen() const;

  // Adds the renderer to the engine's frame and installs the audio output.
  void Attach(Engine& engine);
  // Takes them out again; call it while the engine still exists.
  void Detach();

  // Feeds the window's events to Input and the engine. False once the window was closed.
  bool PumpEvents();
  // Shows the drawn frame and waits as long as the target frame rate asks
  // (Application::targetFrameRate, 60 when unset) when the swap does not wait by itself.
  // Offscreen it only ends the frame (for the frame log).
  void Present();
  // Real seconds since the previous call (the first call: 1/60), at most 0.1 so that a
  // stall (a dragged window, a breakpoint) does not become one huge frame.
  double NextFrameSeconds();
  // Draws the current frame and writes it as a PNG.
  bool Screenshot(const std::string& path, std::string& error);

  Renderer& renderer();
  Window& window();
  SdlAudioOutput& audio();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gf::render
