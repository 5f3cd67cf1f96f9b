#pragma once
// The full-screen overlays of the simulated SDKs: a test advert whose close control shows
// after a few seconds, a rewarded test advert counting down with a skip control, the
// sign-in and share sheets and the web view panel. One shows at a time; a request made
// while one shows waits its turn.
//
// Time: real (unscaled) seconds, so adverts run while the game is paused.
// Input: while an overlay shows it owns the touches, the pointer and the keys. It reads them
// first in the frame (OnInputCapture, before any OnInput), answers a press and a release on
// the same control, then captures the frame's input: UI buttons, 3D taps, aiming and the
// back key of the game see nothing, also on the frame that closes the overlay.
// The back key closes what can be closed: the test advert once its close shows (Closed),
// the rewarded advert (Skipped), a sheet (Cancelled), the web view and the game-services
// screen (Closed). A web page may carry choices of its own (Chosen, with the choice's name).
// Results: on the main thread (in OnInputCapture, or inside Dismiss), exactly once per request.
// Requests still open when the engine goes away get no result.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Engine.h"

class SdkOverlay : public EngineSystem {
 public:
  enum class Kind { TestInterstitial, TestRewarded, SignInSheet, ShareSheet, WebViewPanel, ServicesScreen };
  enum class Result { Closed, Watched, Skipped, Confirmed, Cancelled, Chosen };
  using Callback = std::function<void(Result)>;

  // A control of a web page besides its close ("webQuitBtn", "Quit").
  struct Choice {
    std::string name;
    std::string label;
  };

  struct Request {
    Kind kind = Kind::TestInterstitial;
    std::string title;            // empty: the kind's own title
    std::string text;             // the advert's line, the sheet's text (share: the link), the page's body
    float closeDelaySeconds = 3;  // test advert: real seconds before its close control shows
    float lengthSeconds = 5;      // rewarded advert: real seconds of the countdown
    std::vector<Choice> choices;  // web view: a row of controls along the bottom of the page
    // A choice tapped: called with its name just before onDone gets Chosen.
    std::function<void(const std::string& choice)> onChoice;
  };

  // A control of the overlay, with the name the automation driver taps it by.
  struct Control {
    std::string name;      // "adCloseBtn", "adSkipBtn", "sheetConfirmBtn", "sheetCancelBtn", "webCloseBtn",
                           // "servicesCloseBtn", or a web page's choice
    std::string label;     // "Close", "Skip", "Sign in", "Share", "Cancel"
    Rect rect;             // screen pixels, bottom-left origin
    bool pressed = false;  // held down with the pointer on it
  };

  // What is on screen now, laid out for the current screen size.
  struct View {
    Kind kind = Kind::TestInterstitial;
    std::string title;
    std::string text;
    Rect panel;                     // the sheet or page panel (adverts: the whole screen)
    std::vector<Control> controls;  // only the controls that show now
    float secondsLeft = 0;          // rewarded: of the countdown; test advert: until the close shows
    float lengthSeconds = 0;        // what secondsLeft counts down from (0: no countdown)
  };

  // The engine's overlay service, created on first use.
  static SdkOverlay& Get();
  // The service if something has used it in this engine, else null (no engine: null).
  static SdkOverlay* Find();
  static const char* KindName(Kind kind);
  static const char* ResultName(Result result);

  // Shows the overlay now, or after the ones before it; onDone gets its result once.
  void Show(Request request, Callback onDone = {});
  bool IsShowing() const { return current_.has_value(); }
  // The overlay on screen, or nothing.
  std::optional<View> current() const;
  // The control of that name on screen now, or nothing.
  std::optional<Control> FindControl(std::string_view name) const;
  // Ends the overlay on screen as the back key would, even before its close shows
  // (adverts: Closed or Skipped; sheets: Cancelled; web view: Closed). False when none shows.
  bool Dismiss();

  void OnInputCapture() override;

 private:
  void HandleInput();
  struct Active {
    Request request;
    Callback onDone;
    double shownAt = 0;  // unscaled seconds
  };
  void Begin(Active active);
  void Finish(Result result, const std::string& choice = {});
  double Elapsed() const;
  std::optional<Control> ControlAt(Vector2 screen) const;

  std::optional<Active> current_;
  std::deque<Active> waiting_;
  std::string pressed_;       // name of the control the pointer went down on
  bool pointerHeld_ = false;  // this frame's pointer, read before the frame was captured
  Vector2 pointer_{0, 0};
};

using OverlayKind = SdkOverlay::Kind;
using OverlayResult = SdkOverlay::Result;
using OverlayRequest = SdkOverlay::Request;
