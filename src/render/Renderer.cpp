#include "render/Renderer.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <ctime>
#include <future>
#include <mutex>
#include <optional>
#include <string>

#include "platform/base/DataDir.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/services/Application.h"
#include "platform/services/Screen.h"
#include "platform/ui/UISystem.h"
#include "platform/visual/Camera.h"
#include "render/FontAtlas.h"
#include "render/MipChain.h"
#include "render/OverlayPass.h"
#include "render/Painter2D.h"
#include "render/UiPass.h"
#include "render/WorldPass.h"

#ifndef GF_FONT_PATH
#define GF_FONT_PATH "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace gf::render {

namespace {
// The font is made once per run and shared by every renderer. It starts on its own thread
// when a front end opens (so it overlaps the window and the GL start), is read from the
// data folder when an earlier start left it there, and is waited for by the first renderer
// that starts; a run that never draws never makes it. The same thread halves it into its
// smaller levels.
struct SharedAtlas {
  const FontAtlas* font = nullptr;
  std::vector<MipChain::Level> levels;  // below the atlas itself
};

std::shared_future<const SharedAtlas*>& FontJob() {
  static std::shared_future<const SharedAtlas*> job;
  return job;
}

void StartFont() {
  static std::once_flag once;
  std::call_once(once, [] {
    const std::string path = GF_FONT_PATH;
    auto dot = path.rfind(".ttf");
    std::string bold = dot == std::string::npos ? path : path.substr(0, dot) + "-Bold.ttf";
    std::string cache = DataDir::Get() + "/font-atlas.bin";
    FontJob() = std::async(std::launch::async, [path, bold, cache]() -> const SharedAtlas* {
                  static FontAtlas font;
                  static SharedAtlas shared;
                  font.Load(path, bold, cache);
                  shared.font = &font;
                  if (font.loaded())
                    shared.levels = MipChain::Below(font.width(), font.height(), 1, font.pixels().data());
                  return &shared;
                }).share();
  });
}

const SharedAtlas& SharedFont() {
  StartFont();
  return *FontJob().get();
}
}  // namespace

struct Renderer::Impl {
  bool ready = false;
  const FontAtlas* font = nullptr;  // the shared atlas, from Init on
  GLuint fontTexture = 0;
  TextureCache textures;
  WorldPass world;
  Painter2D painter;
  Overlay overlay;
  Stats stats;
  bool foldShades = true;
  // Notices by when they were first drawn: the application's notice clock may not be the game's.
  struct Shown {
    std::string text;
    double posted;     // the notice's own stamp (with the text, what tells notices apart)
    double firstSeen;  // unscaled game seconds
  };
  std::vector<Shown> shown;

  std::vector<UiPass::Toast> Toasts(double now);
};

std::vector<UiPass::Toast> Renderer::Impl::Toasts(double now) {
  std::vector<UiPass::Toast> out;
  std::vector<Shown> listed;  // one record per notice the application still lists
  for (const Application::Notice& n : Application::notices()) {
    double first = now;
    for (const Shown& s : shown)
      if (s.text == n.text && s.posted == n.time) first = s.firstSeen;
    listed.push_back({n.text, n.time, first});
    if (now - first <= UiPass::kToastSeconds) out.push_back({n.text, now - first});
  }
  shown = std::move(listed);
  return out;
}

namespace {

// The camera that draws: the main camera, else the enabled camera of the highest depth.
const Camera* ViewCamera() {
  if (Camera* c = Camera::main()) return c;
  const Camera* best = nullptr;
  for (Camera* c : GameObject::FindObjectsOfType<Camera>())
    if (c->enabled() && (!best || c->depth > best->depth)) best = c;
  return best;
}

// Processor time of the calling thread, milliseconds.
double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

}  // namespace

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
void Renderer::PrepareFont() {
  StartFont();
  WorldPass::PrepareArt();
}
Renderer::~Renderer() = default;

bool Renderer::Init(bool gles) {
  Impl& d = *impl_;
  if (d.ready) return true;
  const SharedAtlas& atlas = SharedFont();
  d.font = atlas.font;
  if (d.font->loaded()) {
    glGenTextures(1, &d.fontTexture);
    glBindTexture(GL_TEXTURE_2D, d.fontTexture);
    MipChain::Upload2D(d.font->width(), d.font->height(), 1, d.font->pixels().data(), atlas.levels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  } else {
    // Texts are left out, but the game still draws: one white pixel stands in for the atlas.
    const uint8_t px = 255;
    glGenTextures(1, &d.fontTexture);
    glBindTexture(GL_TEXTURE_2D, d.fontTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  }
  // One channel read as white with that alpha: panels multiply by its white spot.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  if (!d.world.Init(gles) || !d.painter.Init(gles, d.font, d.fontTexture, &d.textures)) {
    LogError("The renderer cannot start: its shaders do not build on this GL");
    return false;
  }
  d.ready = true;
  return true;
}

void Renderer::BuildLaterPrograms() {
  if (impl_->ready) impl_->painter.BuildPrograms();
}

void Renderer::Shutdown() {
  Impl& d = *impl_;
  if (!d.ready) return;
  d.world.Release();
  d.painter.Release();
  d.textures.Release();
  glDeleteTextures(1, &d.fontTexture);
  d.fontTexture = 0;
  d.ready = false;
}

bool Renderer::ready() const { return impl_->ready; }

void Renderer::OnRender() { DrawFrame(); }

void Renderer::DrawFrame() {
  Impl& d = *impl_;
  if (!d.ready || !Engine::Exists()) return;
  auto start = std::chrono::steady_clock::now();
  const double cpuStart = ThreadCpuMs();
  const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
  glViewport(0, 0, w, h);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  Stats s;
  const Camera* cam = ViewCamera();
  std::vector<UISystem::DrawItem> items = UISystem::Get().DrawList();
  s.uiItems = int(items.size());
  // A page that dims the whole screen is folded into what lies under it.
  const std::optional<UiPass::Shade> shade = d.foldShades ? UiPass::FindShade(items, w, h) : std::nullopt;
  const float keep = shade ? shade->keep : 1.f;
  s.shadeFolded = shade.has_value();
  // With a camera the sky covers whatever the scene leaves: only the depth needs clearing.
  glClearColor(0.06f * keep, 0.07f * keep, 0.10f * keep, 1.f);
  glClear(cam ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (cam) {
    WorldPass::Stats ws;
    d.world.SetKeep(keep);
    d.world.Draw(*cam, w, h, Time::unscaledTime(), d.textures, *d.font, d.fontTexture, ws);
    s.drawCalls = ws.drawCalls;
    s.instances = ws.instances;
    s.culled = ws.culled;
    s.triangles = ws.triangles;
    s.particles = ws.particles;
    s.skyCells = ws.skyCells;
  }
  d.painter.Begin(w, h);
  UiPass::Draw(d.painter, items, shade);
  // The SDK overlay covers the game; notices stay readable above it.
  if (SdkOverlay* sdk = SdkOverlay::Find())
    if (auto view = sdk->current()) OverlayPass::Draw(d.painter, *view, Time::unscaledTimeAsDouble());
  UiPass::DrawNotices(d.painter, d.Toasts(Time::unscaledTimeAsDouble()));
  if (d.overlay) d.overlay(d.painter);
  d.painter.End();
  s.drawCalls += d.painter.drawCalls();
  // The frame stays opaque: the clear, the sky and opaque meshes write alpha 1 and every
  // blend keeps it (destination alpha is blended with one and one minus source alpha).
  glDisable(GL_BLEND);
  s.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  s.cpuMs = ThreadCpuMs() - cpuStart;
  d.stats = s;
}

void Renderer::SetLeaveOutHidden(bool on) { impl_->world.SetLeaveOutHidden(on); }
void Renderer::SetFoldShades(bool on) { impl_->foldShades = on; }

Picture Renderer::ReadPixels() const {
  Picture pic;
  if (!impl_->ready) return pic;
  const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
  std::vector<uint8_t> raw(size_t(w) * size_t(h) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  pic.width = w;
  pic.height = h;
  pic.rgba.resize(raw.size());
  const size_t row = size_t(w) * 4;
  for (int y = 0; y < h; ++y) std::copy_n(&raw[size_t(h - 1 - y) * row], row, &pic.rgba[size_t(y) * row]);
  return pic;
}

bool Renderer::Screenshot(const std::string& path, std::string* error) {
  if (!impl_->ready) {
    if (error) *error = "no renderer (the game runs without GL)";
    return false;
  }
  DrawFrame();
  Picture pic = ReadPixels();
  if (!stbi_write_png(path.c_str(), pic.width, pic.height, 4, pic.rgba.data(), pic.width * 4)) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

void Renderer::SetPictureProvider(TextureCache::Provider provider) { impl_->textures.SetProvider(std::move(provider)); }
void Renderer::SetOverlay(Overlay overlay) { impl_->overlay = std::move(overlay); }
const Renderer::Stats& Renderer::stats() const { return impl_->stats; }
TextureCache& Renderer::textures() { return impl_->textures; }

}  // namespace gf::render
