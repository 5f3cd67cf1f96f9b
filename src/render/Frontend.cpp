#include "render/Frontend.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/services/Application.h"
#include "platform/visual/PictureStore.h"
#include "render/GlShader.h"

namespace gf::render {

namespace {
using Clock = std::chrono::steady_clock;

// Milliseconds since this process started (to about 10 ms: the kernel counts in clock
// ticks), or a negative number where that cannot be read.
double MsSinceProcessStart() {
  std::ifstream in("/proc/self/stat");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(all.substr(close + 1));
  std::string field;
  for (int i = 0; i < 19 && fields >> field;) ++i;  // state ... itrealvalue: fields 3 to 21
  double startTicks = 0;
  long hz = sysconf(_SC_CLK_TCK);
  timespec now{};
  if (!(fields >> startTicks) || hz <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  return (double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - startTicks / double(hz)) * 1000.0;
}

// Processor time of the calling thread, milliseconds.
double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
}  // namespace

struct Frontend::Impl {
  Options options;
  Window window;
  Renderer renderer;
  SdlAudioOutput audio;
  Engine* engine = nullptr;
  bool attachedRenderer = false;
  Clock::time_point lastFrame{};
  bool haveLastFrame = false;
  Clock::time_point nextPresent{};
  bool audioPending = false;  // the sound device opens once the first frame is on screen
  std::vector<AudioClipPtr> pendingClips;
  // Opening the device takes a while (over 100 ms where no sound server answers), so it
  // happens on a thread of its own while the frames go on; the engine gets the output at
  // the first frame after it opened.
  std::thread audioOpener;
  std::atomic<bool> audioOpened{false};  // set by the opener once the device is open
  bool audioConnected = false;           // the attached engine plays through it
  bool firstShown = false;
  std::FILE* frameLog = nullptr;    // open while the front end is
  std::FILE* programLog = nullptr;  // the same
  Clock::time_point frameStart{};   // when the frame being made began (after the last wait)
  double frameStartCpu = 0;         // the game thread's processor time then, ms
  double cpuBeforeSwap = 0;         // its processor time from frameStart until the swap began, ms
  double swapMs = 0;                // wall time of the swap, ms

  void StartFrame() {
    frameStart = Clock::now();
    frameStartCpu = ThreadCpuMs();
  }
  void LogFrame() {
    if (!frameLog) return;
    auto now = Clock::now();
    std::fprintf(frameLog, "%.3f %.3f %.3f\n", std::chrono::duration<double, std::milli>(now - frameStart).count(),
                 cpuBeforeSwap, swapMs);
  }
  // The first picture does not wait for the sound device, nor do the frames after it.
  void OpenAudioIfPending() {
    if (audioPending) {
      audioPending = false;
      audioOpener = std::thread([this, clips = std::move(pendingClips)]() mutable {
        if (audio.Open(std::move(clips))) audioOpened = true;
      });
      return;
    }
    ConnectAudio();
  }
  void ConnectAudio() {
    if (audioConnected || !audioOpened || !engine || !Engine::Exists() || &Engine::Current() != engine) return;
    engine->System<AudioSystem>().SetOutput(&audio);
    audioConnected = true;
  }
};

Frontend::Frontend() : impl_(std::make_unique<Impl>()) {}
Frontend::~Frontend() {
  Detach();
  Close();
}

bool Frontend::Open(const Options& options) {
  Impl& d = *impl_;
  d.options = options;
  Window::Options w;
  w.width = options.width > 0 ? options.width : 1280;
  w.height = options.height > 0 ? options.height : 720;
  w.fullScreen = options.fullScreen;
  w.keepWindowSize = options.keepWindowSize;
  w.offscreen = options.offscreen;
  w.vsync = options.vsync;
  w.msaa = options.msaa;
  w.desktopGL = options.desktopGL;
  w.title = options.title;
  Renderer::PrepareFont();
  if (!options.programLog.empty()) {
    d.programLog = std::fopen(options.programLog.c_str(), "a");
    if (!d.programLog)
      LogWarning("The program log " + options.programLog + " cannot be written; programs are not logged");
    GlShader::SetFirstUseLog(d.programLog);
  }
  if (!d.window.Open(w)) return false;
  if (!d.renderer.Init(d.window.gles())) {
    d.window.Close();
    return false;
  }
  d.audioPending = options.audio;
  d.pendingClips = options.prepareClips;
  if (!options.frameLog.empty()) {
    d.frameLog = std::fopen(options.frameLog.c_str(), "w");
    if (!d.frameLog) LogWarning("The frame log " + options.frameLog + " cannot be written; frames are not logged");
  }
  d.StartFrame();
  return true;
}

void Frontend::Close() {
  Impl& d = *impl_;
  d.audioPending = false;
  d.pendingClips.clear();
  if (d.audioOpener.joinable()) d.audioOpener.join();
  d.audioOpened = false;
  d.audio.Close();
  if (d.frameLog) std::fclose(d.frameLog);
  d.frameLog = nullptr;
  if (d.programLog) {
    GlShader::SetFirstUseLog(nullptr);
    std::fclose(d.programLog);
  }
  d.programLog = nullptr;
  if (d.window.isOpen()) d.renderer.Shutdown();
  d.window.Close();
}

bool Frontend::isOpen() const { return impl_->window.isOpen(); }

void Frontend::Attach(Engine& engine) {
  Impl& d = *impl_;
  Detach();
  d.engine = &engine;
  // Pictures the game downloaded show under their names like painted ones.
  if (d.renderer.ready()) d.renderer.SetPictureProvider([](std::string_view name) { return PictureStore::Get(name); });
  if (d.renderer.ready() && d.options.drawEveryFrame) {
    engine.AddExternalSystem(&d.renderer);
    d.attachedRenderer = true;
  }
  d.ConnectAudio();
}

void Frontend::Detach() {
  Impl& d = *impl_;
  if (!d.engine) return;
  // The engine may already be gone; only the current one is touched.
  if (Engine::Exists() && &Engine::Current() == d.engine) {
    if (d.attachedRenderer) d.engine->RemoveExternalSystem(&d.renderer);
    if (auto* audio = d.engine->FindSystem<AudioSystem>(); audio && &audio->output() == &d.audio)
      audio->SetOutput(nullptr);
  }
  d.attachedRenderer = false;
  d.audioConnected = false;
  d.engine = nullptr;
}

bool Frontend::PumpEvents() {
  Impl& d = *impl_;
  if (!d.window.isOpen()) return false;
  if (d.options.offscreen) return true;
  return d.window.PumpEvents(d.engine);
}

void Frontend::Present() {
  Impl& d = *impl_;
  if (!d.window.isOpen()) return;
  d.cpuBeforeSwap = ThreadCpuMs() - d.frameStartCpu;
  if (d.options.offscreen) {
    d.swapMs = 0;
    d.LogFrame();
    d.OpenAudioIfPending();
    d.StartFrame();
    return;
  }
  auto swapStart = Clock::now();
  d.window.Present();
  d.swapMs = std::chrono::duration<double, std::milli>(Clock::now() - swapStart).count();
  d.LogFrame();
  if (!d.firstShown) {
    d.firstShown = true;
    double ms = MsSinceProcessStart();
    if (ms >= 0) Log("First frame on screen " + std::to_string(int(ms + 0.5)) + " ms after the start");
    d.renderer.BuildLaterPrograms();  // in time the wait for the next frame would spend
  }
  d.OpenAudioIfPending();
  int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
  // With vsync the swap already waits for the display; a lower target still gets its pause.
  if (d.window.vsync() && fps >= 60) {
    d.StartFrame();
    return;
  }
  auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  auto now = Clock::now();
  if (d.nextPresent.time_since_epoch().count() == 0 || now - d.nextPresent > period * 4) d.nextPresent = now;
  d.nextPresent += period;
  if (d.nextPresent > now) std::this_thread::sleep_until(d.nextPresent);
  d.StartFrame();
}

double Frontend::NextFrameSeconds() {
  Impl& d = *impl_;
  auto now = Clock::now();
  double s = d.haveLastFrame ? std::chrono::duration<double>(now - d.lastFrame).count() : 1.0 / 60.0;
  d.lastFrame = now;
  d.haveLastFrame = true;
  return std::clamp(s, 0.0, 0.1);
}

bool Frontend::Screenshot(const std::string& path, std::string& error) {
  return impl_->renderer.Screenshot(path, &error);
}

Renderer& Frontend::renderer() { return impl_->renderer; }
Window& Frontend::window() { return impl_->window; }
SdlAudioOutput& Frontend::audio() { return impl_->audio; }

}  // namespace gf::render
