#pragma once
// The game's window and its GL context (SDL2): GL ES 3.0 where available, else desktop
// GL 3.3 core. Turns the player's input into the engine's: the mouse is touch 0 (press,
// drag, release) and its motion the "Mouse X" / "Mouse Y" axes (0.1 per pixel), fingers of
// a touch screen are touches, Escape and Backspace are the back key, Return, Space and
// the arrows are keys. Losing the focus (or being minimised) pauses the application;
// closing the window quits it. The window follows Screen::fullScreen whenever the game
// assigns it, and tells Screen its size in pixels.
// Offscreen, the context has no visible window and no input (screenshots, tests).
#include <memory>
#include <string>

class Engine;

namespace gf::render {

class Window {
 public:
  struct Options {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    // The player chose the window's size (--window): the game's own full-screen requests are
    // noted in the log, not followed; F11 still switches.
    bool keepWindowSize = false;
    bool offscreen = false;  // SDL's offscreen driver: real GL, no display needed
    bool vsync = true;
    int msaa = 4;            // samples per pixel (0 or 1: none); dropped when the GL refuses or draws in software
    bool desktopGL = false;  // skip GL ES and ask for desktop GL 3.3 core straight away
    std::string title = "Glimmerfold";
  };

  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window and makes its context current. False (logged) when no GL context can
  // be had (no display, no driver).
  bool Open(const Options& options);
  void Close();
  bool isOpen() const;
  // The context is GL ES (else desktop GL core).
  bool gles() const;
  bool vsync() const;  // the swap waits for the display
  // "OpenGL ES 3.2 Mesa ... (llvmpipe ...)"
  std::string description() const;
  int width() const;  // drawable pixels
  int height() const;

  // Handles the waiting events and feeds them to Input; the engine gets pause calls.
  // Returns false once the player closed the window (Application::Quit is then asked).
  bool PumpEvents(Engine* engine);
  // Shows the frame drawn.
  void Present();
  // Waits until GL has finished every command given so far.
  void Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gf::render
