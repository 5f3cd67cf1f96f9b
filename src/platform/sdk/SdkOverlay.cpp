/*
 * Runs a queue of modal overlays and works out what each looks like and how it ends. Show cleans
 * up a request, then starts it at once or lets it wait. In each frame OnInputCapture compares the
 * pointer and the back key with the controls that current() lays out afresh from the screen size
 * and the time since the overlay began. Finish is the one way out: it clears the overlay, starts
 * the next waiting one and only then calls back. Nothing is drawn here; current() hands out a View
 * for that.
 */
#include "platform/sdk/SdkOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/object/Time.h"
#include "platform/services/Input.h"
#include "platform/services/Screen.h"

namespace {

using Kind = SdkOverlay::Kind;

const char* DefaultTitle(Kind k) {
  switch (k) {
    case Kind::TestInterstitial:
      return "Test Advert";
    case Kind::TestRewarded:
      return "Rewarded Test Advert";
    case Kind::SignInSheet:
      return "Game Services";
    case Kind::ShareSheet:
      return "Share";
    case Kind::WebViewPanel:
      return "Web Page";
    case Kind::ServicesScreen:
      return "Game Services";
  }
  return "";
}

const char* DefaultText(Kind k) {
  switch (k) {
    case Kind::TestInterstitial:
      return "This is a test advert. Nothing is sold here.";
    case Kind::TestRewarded:
      return "Watch to the end to earn your reward.";
    case Kind::SignInSheet:
      return "Sign in to keep your scores and achievements.";
    case Kind::ShareSheet:
      return "";
    case Kind::WebViewPanel:
      return "";
    case Kind::ServicesScreen:
      return "";
  }
  return "";
}

// The left and bottom edges belong to the rectangle, the right and top edges do not, so two
// rectangles that touch never both claim a point.
bool Contains(const Rect& r, Vector2 p) {
  return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

// Pixels per layout unit: the layout is made for 720 pixels on the short side.
float Unit(int w, int h) { return std::max(0.5f, float(std::min(w, h)) / 720.f); }

}  // namespace

SdkOverlay& SdkOverlay::Get() { return Engine::Current().System<SdkOverlay>(); }

SdkOverlay* SdkOverlay::Find() { return Engine::Exists() ? Engine::Current().FindSystem<SdkOverlay>() : nullptr; }

const char* SdkOverlay::KindName(Kind kind) {
  switch (kind) {
    case Kind::TestInterstitial:
      return "TestInterstitial";
    case Kind::TestRewarded:
      return "TestRewarded";
    case Kind::SignInSheet:
      return "SignInSheet";
    case Kind::ShareSheet:
      return "ShareSheet";
    case Kind::WebViewPanel:
      return "WebViewPanel";
    case Kind::ServicesScreen:
      return "ServicesScreen";
  }
  return "";
}

const char* SdkOverlay::ResultName(Result result) {
  switch (result) {
    case Result::Closed:
      return "Closed";
    case Result::Watched:
      return "Watched";
    case Result::Skipped:
      return "Skipped";
    case Result::Confirmed:
      return "Confirmed";
    case Result::Cancelled:
      return "Cancelled";
    case Result::Chosen:
      return "Chosen";
  }
  return "";
}

void SdkOverlay::Show(Request request, Callback onDone) {
  // A delay or length that is NaN, infinite or negative becomes 0. With a NaN length the test in
  // HandleInput would stay false and the countdown would never end as Watched.
  if (!std::isfinite(request.closeDelaySeconds) || request.closeDelaySeconds < 0) request.closeDelaySeconds = 0;
  if (!std::isfinite(request.lengthSeconds) || request.lengthSeconds < 0) request.lengthSeconds = 0;
  if (request.title.empty()) request.title = DefaultTitle(request.kind);
  if (request.text.empty()) request.text = DefaultText(request.kind);
  // The start time stays 0 until Begin stamps it, so time spent waiting in the queue does not eat
  // into the countdown.
  Active a{std::move(request), std::move(onDone), 0};
  if (current_)
    waiting_.push_back(std::move(a));
  else
    Begin(std::move(a));
}

// Expects current_ to be empty: Show tests it and Finish resets it first. Clearing pressed_ keeps
// a press made on the previous overlay from being completed by a release on a control of the same
// name in this one.
void SdkOverlay::Begin(Active active) {
  active.shownAt = Time::unscaledTimeAsDouble();
  current_ = std::move(active);
  pressed_.clear();
  Log(std::string("Overlay shown: ") + KindName(current_->request.kind));
}

// Does nothing when no overlay shows. The overlay is moved into a local first, because Begin
// overwrites current_ while the callbacks of the finished one are still needed.
void SdkOverlay::Finish(Result result, const std::string& choice) {
  if (!current_) return;
  Active done = std::move(*current_);
  current_.reset();
  pressed_.clear();
  Log(std::string("Overlay ") + KindName(done.request.kind) + " ended: " + ResultName(result) +
      (choice.empty() ? "" : " " + choice));
  // The next one starts before the callbacks run, which keeps the order of requests. If A ends
  // while B waits and A's callback shows C, B is already current and C queues behind it.
  if (!waiting_.empty()) {
    Active next = std::move(waiting_.front());
    waiting_.pop_front();
    Begin(std::move(next));
  }
  // Last: the callbacks may show another overlay.
  if (result == Result::Chosen && done.request.onChoice) done.request.onChoice(choice);
  if (done.onDone) done.onDone(result);
}

double SdkOverlay::Elapsed() const { return current_ ? Time::unscaledTimeAsDouble() - current_->shownAt : 0; }

// Builds the view anew on each call, so a resized screen or a control that has just become due
// shows up without stored layout. HandleInput finds its controls through the same layout, so what
// is shown and what can be tapped agree. Rectangles count up from the bottom-left corner.
std::optional<SdkOverlay::View> SdkOverlay::current() const {
  if (!current_) return std::nullopt;
  const Request& rq = current_->request;
  const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
  const float u = Unit(w, h);
  const float elapsed = float(Elapsed());
  View v;
  v.kind = rq.kind;
  v.title = rq.title;
  v.text = rq.text;
  v.panel = {0, 0, float(w), float(h)};
  auto add = [&](const char* name, const char* label, Rect r) { v.controls.push_back({name, label, r, false}); };
  const float margin = 24 * u;
  switch (rq.kind) {
    case Kind::TestInterstitial: {
      v.lengthSeconds = rq.closeDelaySeconds;
      // With a delay of 3 and 1.2 seconds gone, 1.8 are left and there is no control; from 3
      // seconds on it is 0 and the close control is added.
      v.secondsLeft = std::max(0.f, rq.closeDelaySeconds - elapsed);
      // Top right corner, as y counts upwards: on a 720 by 1280 screen u is 1, so the square
      // starts at x 720 - 24 - 64 = 632 and y 1280 - 24 - 64 = 1192.
      if (v.secondsLeft <= 0)
        add("adCloseBtn", "Close", {float(w) - margin - 64 * u, float(h) - margin - 64 * u, 64 * u, 64 * u});
      break;
    }
    case Kind::TestRewarded: {
      v.lengthSeconds = rq.lengthSeconds;
      v.secondsLeft = std::max(0.f, rq.lengthSeconds - elapsed);
      add("adSkipBtn", "Skip", {float(w) - margin - 170 * u, float(h) - margin - 60 * u, 170 * u, 60 * u});
      break;
    }
    case Kind::SignInSheet:
    case Kind::ShareSheet: {
      // A sheet rising from the bottom edge, the two answers side by side (confirm on the right).
      const float pw = std::min(float(w) - 2 * margin, 680 * u), ph = 320 * u;
      v.panel = {(float(w) - pw) / 2, margin, pw, ph};
      // Three gaps and two equal buttons fill the width. On a 720 pixel wide screen the panel is
      // 672 wide, so each button gets (672 - 84) / 2 = 294; cancel starts at x 52 and confirm at
      // 374.
      const float pad = 28 * u, bh = 72 * u, bw = (pw - 3 * pad) / 2;
      add("sheetCancelBtn", "Cancel", {v.panel.x + pad, v.panel.y + pad, bw, bh});
      add("sheetConfirmBtn", rq.kind == Kind::SignInSheet ? "Sign in" : "Share",
          {v.panel.x + 2 * pad + bw, v.panel.y + pad, bw, bh});
      break;
    }
    case Kind::WebViewPanel:
    case Kind::ServicesScreen: {
      const float inset = 40 * u;
      v.panel = {inset, inset, float(w) - 2 * inset, float(h) - 2 * inset};
      // The close control is centred in a title bar along the top: 72 high with a control of 52
      // leaves 10 units above it and to its right.
      const float bar = 72 * u, size = 52 * u;
      add(rq.kind == Kind::WebViewPanel ? "webCloseBtn" : "servicesCloseBtn", "Close",
          {v.panel.x + v.panel.width - (bar - size) / 2 - size, v.panel.y + v.panel.height - (bar + size) / 2, size,
           size});
      // The page's own choices, side by side along its bottom edge.
      const float pad = 28 * u, bh = 72 * u;
      // The game-services screen ignores any choices in its request.
      const size_t n = rq.kind == Kind::WebViewPanel ? rq.choices.size() : 0;
      if (n > 0) {
        // Buttons shrink to fit but grow no wider than 320 units. In a 640 wide panel two choices
        // get (640 - 84) / 2 = 278 each, while a single one is capped at 320 and centred.
        const float bw = std::min(320 * u, (v.panel.width - float(n + 1) * pad) / float(n));
        const float row = float(n) * bw + float(n - 1) * pad;
        float x = v.panel.x + (v.panel.width - row) / 2;
        for (const Choice& c : rq.choices) {
          v.controls.push_back({c.name, c.label, {x, v.panel.y + pad, bw, bh}, false});
          x += bw + pad;
        }
      }
      break;
    }
  }
  // The pointer as the overlay read it before it captured the frame.
  for (Control& c : v.controls) c.pressed = pointerHeld_ && c.name == pressed_ && Contains(c.rect, pointer_);
  return v;
}

// Finds only what shows at this moment, so the test advert's close control is absent until its
// delay has passed; the back key test relies on that.
std::optional<SdkOverlay::Control> SdkOverlay::FindControl(std::string_view name) const {
  if (auto v = current())
    for (Control& c : v->controls)
      if (c.name == name) return c;
  return std::nullopt;
}

// The first match in layout order wins, so a page's close control comes before its choices should
// they overlap.
std::optional<SdkOverlay::Control> SdkOverlay::ControlAt(Vector2 screen) const {
  if (auto v = current())
    for (Control& c : v->controls)
      if (Contains(c.rect, screen)) return c;
  return std::nullopt;
}

// The callbacks have run by the time this returns, and the next waiting overlay may already be on
// screen.
bool SdkOverlay::Dismiss() {
  if (!current_) return false;
  switch (current_->request.kind) {
    case Kind::TestInterstitial:
    case Kind::WebViewPanel:
    case Kind::ServicesScreen:
      Finish(Result::Closed);
      break;
    case Kind::TestRewarded:
      Finish(Result::Skipped);
      break;
    case Kind::SignInSheet:
    case Kind::ShareSheet:
      Finish(Result::Cancelled);
      break;
  }
  return true;
}

void SdkOverlay::OnInputCapture() {
  if (!current_) return;
  HandleInput();
  // Like an advert's own screen on a phone, the overlay keeps this frame's touches and keys
  // from the game underneath (also on the frame that closes it).
  Input::CaptureFrame();
}

// Needs a current overlay. It ends at most one overlay per frame, returning after each Finish, so
// input meant for one is not applied to the next.
void SdkOverlay::HandleInput() {
  const Kind kind = current_->request.kind;
  // Tested before the pointer, so a tap on skip in the very frame the countdown runs out still
  // counts as Watched.
  if (kind == Kind::TestRewarded && Elapsed() >= current_->request.lengthSeconds) {
    Finish(Result::Watched);
    return;
  }
  const bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
  const Vector2 pointer = Input::mousePosition();
  pointerHeld_ = Input::GetMouseButton(0);
  pointer_ = pointer;
  // The press is handled before the release, so a quick tap with both in one frame works. A press
  // outside the controls stores an empty name, which no release can complete.
  if (down) {
    auto c = ControlAt(pointer);
    pressed_ = c ? c->name : "";
  }
  if (up) {
    // Moved to a local because Finish clears pressed_ before it passes the choice's name on to
    // onChoice.
    std::string was = std::move(pressed_);
    pressed_.clear();
    auto c = ControlAt(pointer);
    if (!was.empty() && c && c->name == was) {
      if (was == "sheetConfirmBtn")
        Finish(Result::Confirmed);
      else if (was == "sheetCancelBtn")
        Finish(Result::Cancelled);
      else if (was == "adSkipBtn")
        Finish(Result::Skipped);
      else if (was != "webCloseBtn" && was != "servicesCloseBtn" && kind == Kind::WebViewPanel)
        Finish(Result::Chosen, was);
      else
        Finish(Result::Closed);
      return;
    }
  }
  if (Input::BackReleased()) {
    // The test advert cannot be left before its close control shows.
    if (kind == Kind::TestInterstitial && !FindControl("adCloseBtn")) return;
    Dismiss();
  }
}
