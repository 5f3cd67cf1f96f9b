/*
 * Opens an SDL window with a GL context and connects it to the game. Open tries contexts until one
 * works; PumpEvents then turns the waiting SDL events into touches, keys, mouse axes and pauses,
 * and ends by following full-screen requests. Present shows the frame that was drawn. Positions
 * are passed on in drawable pixels from the bottom-left, so they depend on the size UpdateSize
 * last stored. The window pointer tells whether the whole is open, and failed attempts set it back
 * to null.
 */
#include "render/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/services/Application.h"
#include "platform/services/Input.h"
#include "platform/services/Screen.h"

namespace gf::render {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  Options options;
  bool gles = true;
  bool vsync = false;
  bool offscreen = false;
  bool paused = false;  // the application is paused for lack of focus
  // The left button's touch has begun and not ended; moves are passed on only while it is set.
  bool mouseDown = false;
  size_t fullScreenChanges = 0;  // Screen::fullScreen assignments already followed
  bool fullScreen = false;
  bool playerSwitch = false;            // the next full-screen change comes from F11
  std::map<SDL_FingerID, int> fingers;  // finger -> touch id
  int width = 0, height = 0;

  bool TryContext(bool es, int msaa);
  void UpdateSize();
  Vector2 ToScreen(int x, int y) const;
  void SetPaused(Engine* engine, bool on);
  void FollowFullScreen();
};

namespace {

// Returns false for keys not listed and leaves out unset. Backspace and the back key act as
// Escape.
bool MapKey(SDL_Keycode k, KeyCode& out) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      out = KeyCode::Escape;
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      out = KeyCode::Return;
      return true;
    case SDLK_SPACE:
      out = KeyCode::Space;
      return true;
    case SDLK_LEFT:
      out = KeyCode::LeftArrow;
      return true;
    case SDLK_RIGHT:
      out = KeyCode::RightArrow;
      return true;
    case SDLK_UP:
      out = KeyCode::UpArrow;
      return true;
    case SDLK_DOWN:
      out = KeyCode::DownArrow;
      return true;
    default:
      return false;
  }
}

constexpr float kMouseAxisPerPixel = 0.1f;

}  // namespace

// Makes the window along with the context, because SDL wants the GL attributes set before the
// window is created. Either both exist afterwards or both are null, so the next attempt can start
// afresh.
bool Window::Impl::TryContext(bool es, int msaa) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa > 1 ? msaa : 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!offscreen) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullScreen && !offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, flags);
  if (!window) return false;
  context = SDL_GL_CreateContext(window);
  if (!context) {
    SDL_DestroyWindow(window);
    window = nullptr;
    return false;
  }
  gles = es;
  return true;
}

void Window::Impl::UpdateSize() {
  int w = 0, h = 0;
  // On high-DPI screens the drawable can have more pixels than the window, so the window's own
  // size is only the fallback.
  SDL_GL_GetDrawableSize(window, &w, &h);
  if (w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
  if (w <= 0 || h <= 0) return;  // minimised
  width = w;
  height = h;
  Screen::SetSize(w, h);
}

Vector2 Window::Impl::ToScreen(int x, int y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  // With an 800 x 600 window and a 1600 x 1200 drawable, (100, 50) becomes (200, 1100).
  float sx = ww > 0 ? float(width) / float(ww) : 1.f, sy = wh > 0 ? float(height) / float(wh) : 1.f;
  // SDL counts from the top-left corner; the game from the bottom-left.
  return Vector2(float(x) * sx, float(height) - float(y) * sy);
}

void Window::Impl::SetPaused(Engine* engine, bool on) {
  // Losing focus and being minimised can both arrive; the engine hears of the change once.
  if (paused == on) return;
  paused = on;
  if (engine) engine->SetApplicationPaused(on);
}

void Window::Impl::FollowFullScreen() {
  const auto& changes = Screen::fullScreen.changes;
  if (changes.size() == fullScreenChanges) return;
  fullScreenChanges = changes.size();
  // Several assignments since the last call count as one, and the last decides.
  bool on = changes.back();
  const bool fromPlayer = playerSwitch;
  // Used up before the returns below, so that F11 cannot be credited with a later request of the
  // game.
  playerSwitch = false;
  if (offscreen || on == fullScreen) return;
  if (options.keepWindowSize && !fromPlayer) {
    Log(std::string("The game asks for ") + (on ? "full screen" : "a window") +
        "; the window keeps the size given on the command line (F11 switches)");
    return;
  }
  // On failure fullScreen stays as it was, so a repeated request is tried again.
  if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log(std::string("Full screen cannot be switched here: ") + SDL_GetError());
  else
    fullScreen = on;
  UpdateSize();
}

Window::Window() : impl_(std::make_unique<Impl>()) {}
Window::~Window() { Close(); }

bool Window::Open(const Options& options) {
  Impl& d = *impl_;
  if (d.window) return true;
  d.options = options;
  d.offscreen = options.offscreen;
  // SDL picks the video driver during initialisation, so the hint must come first; it is reset
  // whether that succeeds or fails, to leave later initialisations alone.
  if (d.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Touch screens give touches of their own, not a second mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The game reads no typed text, so the X input method SDL opens need not parse the
  // locale's compose table (about 9 ms of every start); the variable goes at once, so the
  // programs the game starts (the browser for a link) keep the player's table.
  const bool skipCompose = !d.offscreen && !std::getenv("XCOMPOSEFILE");
  if (skipCompose) setenv("XCOMPOSEFILE", "/dev/null", 1);
  const int videoError = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (skipCompose) unsetenv("XCOMPOSEFILE");
  if (videoError != 0) {
    Log(std::string("No window can be opened: ") + SDL_GetError());
    if (d.offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return false;
  }
  if (d.offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  bool ok = false;
  // ES 3.0 is tried first and desktop GL 3.3 after it; desktopGL skips the first.
  for (bool es : {true, false}) {
    if (options.desktopGL && es) continue;
    // A plain context first: a software renderer pays for every sample (and for every
    // context it starts), so it keeps this one and draws without anti-aliasing; a GPU gets
    // the multisampled context asked for when it can make one.
    if (!d.TryContext(es, 0)) continue;
    ok = true;
    if (options.msaa <= 1) break;
    const GLubyte* r = glGetString(GL_RENDERER);
    std::string renderer = r ? reinterpret_cast<const char*>(r) : "";
    if (renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
        renderer.find("SwiftShader") != std::string::npos) {
      Log("Software GL (" + renderer + "): drawing without anti-aliasing");
      break;
    }
    // The sample count belongs to the window's pixel format, so the window has to be made anew as
    // well.
    SDL_GL_DeleteContext(d.context);
    SDL_DestroyWindow(d.window);
    d.context = nullptr;
    d.window = nullptr;
    // If the multisampled context fails, the plain one is made again; if that fails too, the loop
    // goes on to the next kind of GL.
    if (d.TryContext(es, options.msaa) || d.TryContext(es, 0)) break;
    ok = false;
  }
  if (!ok) {
    Log(std::string("No GL ES 3.0 or GL 3.3 context can be made: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  SDL_GL_MakeCurrent(d.window, d.context);
  // Set only when the driver accepts the interval, which applies to the current context.
  d.vsync = options.vsync && !d.offscreen && SDL_GL_SetSwapInterval(1) == 0;
  if (!options.vsync || d.offscreen) SDL_GL_SetSwapInterval(0);
  d.fullScreen = options.fullScreen && !d.offscreen;
  // Assignments made before the window existed count as followed, so they do not switch it on the
  // first pump.
  d.fullScreenChanges = Screen::fullScreen.changes.size();
  d.UpdateSize();
  Log("Window " + std::to_string(d.width) + " x " + std::to_string(d.height) + (d.offscreen ? " offscreen" : "") +
      ", " + description() + (d.vsync ? ", vsync" : ""));
  return true;
}

void Window::Close() {
  Impl& d = *impl_;
  if (!d.window) return;
  // Objects such as StreamBuffer and TextureCache need the context for their Release, so they must
  // be released before this.
  SDL_GL_MakeCurrent(d.window, nullptr);
  SDL_GL_DeleteContext(d.context);
  SDL_DestroyWindow(d.window);
  d.context = nullptr;
  d.window = nullptr;
  d.fingers.clear();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::isOpen() const { return impl_->window != nullptr; }
bool Window::gles() const { return impl_->gles; }
bool Window::vsync() const { return impl_->vsync; }
int Window::width() const { return impl_->width; }
int Window::height() const { return impl_->height; }

std::string Window::description() const {
  if (!impl_->context) return "no GL";
  auto str = [](GLenum e) {
    const GLubyte* s = glGetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return str(GL_VERSION) + " (" + str(GL_RENDERER) + ")";
}

bool Window::PumpEvents(Engine* engine) {
  Impl& d = *impl_;
  if (!d.window) return false;
  bool running = true;
  // Summed over the whole queue and set once at the end, so a pump without movement puts the axes
  // back to 0.
  float dx = 0, dy = 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Application::Quit();
        running = false;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
            d.SetPaused(engine, true);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
            d.SetPaused(engine, false);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            d.UpdateSize();
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Mouse events that SDL makes from touches are skipped, or one finger would count twice.
        // The left button plays the part of touch 0.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        d.mouseDown = true;
        Input::InjectTouch(0, TouchPhase::Began, d.ToScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        // A release without a press seen here is dropped, so the mouse's touch does not end
        // without having begun.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !d.mouseDown) break;
        d.mouseDown = false;
        Input::InjectTouch(0, TouchPhase::Ended, d.ToScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        dx += float(e.motion.xrel);
        dy -= float(e.motion.yrel);
        if (d.mouseDown) Input::InjectTouch(0, TouchPhase::Moved, d.ToScreen(e.motion.x, e.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger positions come as shares of the window from the top-left: (0.25, 0.25) in 1600 x
        // 1200 becomes (400, 900).
        Vector2 p(e.tfinger.x * float(d.width), (1.f - e.tfinger.y) * float(d.height));
        auto it = d.fingers.find(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
          // Ids are reused: with 0 and 1 held, lifting 0 lets the next finger have 0 again.
          auto taken = [&d](int id) {
            for (auto& [finger, touch] : d.fingers)
              if (touch == id) return true;
            return false;
          };
          int id = 0;  // the lowest free touch id
          while (taken(id)) ++id;
          d.fingers[e.tfinger.fingerId] = id;
          Input::InjectTouch(id, TouchPhase::Began, p);
        } else if (it != d.fingers.end()) {
          // The touch id is read before the finger is forgotten; fingers whose press was not seen
          // are ignored.
          Input::InjectTouch(it->second, e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, p);
          if (e.type == SDL_FINGERUP) d.fingers.erase(it);
        }
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
          // The switch goes through Screen::fullScreen like the game's own, and FollowFullScreen
          // below carries it out in the same pump; the flag lets it pass keepWindowSize.
          d.playerSwitch = true;
          Screen::fullScreen = !(d.fullScreen);
          break;
        }
        KeyCode k;
        if (MapKey(e.key.keysym.sym, k)) Input::InjectKey(k, e.type == SDL_KEYDOWN);
        break;
      }
      default:
        break;
    }
  }
  Input::SetAxis("Mouse X", dx * kMouseAxisPerPixel);
  Input::SetAxis("Mouse Y", dy * kMouseAxisPerPixel);
  d.FollowFullScreen();
  return running;
}

void Window::Present() {
  if (impl_->window) SDL_GL_SwapWindow(impl_->window);
}

void Window::Finish() {
  // Blocks until GL has carried out everything given to it.
  if (impl_->context) glFinish();
}

}  // namespace gf::render
