#pragma once
// The demo bot: plays a level only through the input a player makes. It closes the mission
// panel with a tap, then, shot after shot, picks a bottle that the ray from the screen centre
// would meet before anything else (never a character), turns the view onto it with drags of
// finger 0 (0.2 degrees per pixel, started well away from the shoot button) and fires by
// tapping the shoot button with a second finger as the drag ends. Moving bottles are led by
// their speed; thrown bottles that would fail the level on landing come first, bonus boxes
// when bullets run short, and green bottles last.
//
// With a pace of S seconds it plays like a person: it fires at a target no sooner than S
// seconds of game time after the target came into view and S seconds after its previous
// shot, it tracks the target meanwhile, and it turns the view no faster than a finger drags.
//
// The driver's "aim" and "shoot" commands use the same code.
#include <iosfwd>
#include <string>

namespace glimmerfold {

class AutomationDriver;

class DemoBot {
 public:
  struct Result {
    bool completed = false;
    std::string why;          // what failed, when not completed
    double seconds = 0;       // game seconds from the panel closing to the end
    int shots = 0;            // taps of the shoot button
    bool slowMotion = false;  // the slow-motion episode of a last green bottle was seen
    int spareBullets = 0;     // HUD bullets left at the end
    double spareSeconds = 0;  // countdown seconds left at the end
  };

  // Seconds a paced bot waits before each shot; 0 is the bot's own quick play.
  static constexpr double kQuickPace = 0;
  // The fastest a person drags: pixels per 1/60 s frame (about 1100 pixels a second).
  static constexpr float kHumanDragPerFrame = 18;

  // Loads "Level<n>" and plays it to its end (the engine and the scenes must exist).
  static Result Play(AutomationDriver& driver, int level, double pace = kQuickPace);
  // Plays and prints exactly one line to `out`: "completed level N in S s with K shots" or
  // "failed level N: <why>". Returns the exit code: 0 only when the level was completed.
  static int PlayLevel(AutomationDriver& driver, int level, std::ostream& out, double pace = kQuickPace);

  // Turns the view with drags until the centre ray meets the named object (runs frames).
  static bool Aim(AutomationDriver& driver, const std::string& name, std::string& error);
  // Taps the shoot button (two frames).
  static bool Shoot(AutomationDriver& driver, std::string& error);

  // One line for a result, as PlayLevel prints it.
  static std::string Describe(int level, const Result& result);
};

}  // namespace glimmerfold
