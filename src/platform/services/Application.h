#pragma once
// Services of the application around the game: quitting, opening links, the identifier
// and frame rate, and the notices the renderer shows over the game. Main thread only.
#include <functional>
#include <string>
#include <vector>

class Application {
 public:
  struct Notice {
    std::string text;
    double time = 0;  // seconds on the notice clock when it was posted
  };

  static inline const std::string identifier = "com.quorvane.glimmerfold";
  static inline int targetFrameRate = -1;  // frames per second asked for; -1: the platform's default
  static inline bool isHeadless = false;   // set by the engine: no window, fixed steps

  // Asks the engine to end the run after this frame.
  static void Quit();
  static bool quitRequested();
  // Opens a link with the system's link handler. Every link is recorded, logged as
  // "Open link: <url>" and posted as a notice; http and https links go to the desktop's
  // opener (never through a shell) only when the setting "open_links_externally" is true
  // and the game has a window. Other schemes (market://...) are only recorded.
  static void OpenURL(const std::string& url);
  // Every link opened so far, in order.
  static const std::vector<std::string>& openedUrls();
  // Posts a short message for the player (the renderer shows the recent ones).
  static void PostNotice(const std::string& text);
  // The latest notices, oldest first (at most 32).
  static const std::vector<Notice>& notices();
  // The clock that stamps notices, in seconds; by default real time since the first notice
  // clock reading. The engine sets its own clock (unscaled game time).
  static void SetNoticeClock(std::function<double()> clock);
  // Forgets the quit request, opened links and notices (tests, a new run).
  static void Reset();
};
