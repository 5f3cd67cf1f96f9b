#pragma once
// The level controller: one per level scene. It owns the level's counters (targets left,
// bullets, countdown, score), keeps the HUD up to date, freezes the level under the mission
// panel, pauses and resumes, and decides when the level is completed or failed. Aiming and
// the hit table change the counters only through the operations below.
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class RectTransform;
class ScreenPicture;
class Text;

namespace glimmerfold {

class GameManager : public Behaviour {
 public:
  // ---- per level (the level file sets them)
  int levelno = 1;
  int Tgcount = 1;                       // targets still to hit; the level is complete at 0
  int btscount = 10;                     // bullets shown on the HUD; never below 0
  int time = 3600;                       // countdown in ticks, one per frame at time scale 1 (60 per second)
  std::vector<int> bullets{10};          // shot allowance per level; entry LevelSelection::level - 1 is used
  Ref<GameObject> pausePageCanvas;       // the pause page
  std::string shootDown = "shoot_down";  // pressed and released pictures of the shoot button
  std::string shootUp = "shoot_up";

  // ---- found by name when the level starts
  Ref<Text> ScorePopText;           // the floating "+ 10"
  Ref<RectTransform> ScorePopRect;  // its layout rectangle
  Ref<GameObject> AlertImage;       // low-time alert: a picture with its sound
  Ref<ScreenPicture> transp;        // screen-filling overlay, hidden at start
  Ref<ScreenPicture> Pausebutton;
  Ref<ScreenPicture> touchpad;
  Ref<ScreenPicture> shootbutton;  // "shoot-button": touches inside it fire
  Ref<ScreenPicture> TopImage;
  Ref<Text> ScoreText;
  Ref<Text> TargetText;
  Ref<Text> TimeText;
  Ref<Text> BulletText;
  Ref<GameObject> HUD;

  bool Alerted = false;          // the low-time alert has fired (once per level)
  int buildTexPageWidth = 1280;  // design size of the screen-space pictures
  int buildTexPageHeight = 720;

  // ---- shared with the other scripts; they start from these values at every run
  static inline Ref<GameManager> instance;  // the running level controller (null outside a level)
  static inline int score = 0;              // score of the level being played
  static inline int bulletcount = 0;        // shot allowance: a shot fires only while >= 1; may go below 0
  static inline int Targetcount = 0;        // changed only by decreasetargetcount
  // Why the last level failed, for the failed page; set when the failure happens, None
  // again when a level starts.
  enum class FailReason { None, Time, Bullets, PersonHit, BottleLanded };
  static inline FailReason failReason = FailReason::None;
  static inline int adType = 0;  // counter of the older result scenes
  static inline int videoAdType = 0;

  GameManager();

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  // ---- counters (aim and fire, the hit table)
  // One shot attempt: allowance - 1, HUD bullets - 1 (not below 0), fail test next frame.
  void ReduceBullets();
  // A box or the special bottle: +2 bullets on the HUD and in the allowance.
  void IncreaseBullets();
  void IncreaseScore();         // +10
  void IncreaseScorebybonus();  // +30
  // A target is gone: Tgcount - 1 and the "+ 10" pop.
  void DecreaseTgcount();
  void increaseTime();  // +500 ticks
  // A character hit (or, with BottleLanded, a thrown bottle on the ground): lvlFailed 3 s
  // later; the first reason stands while one is pending.
  void LevelFailedCall(FailReason why = FailReason::PersonHit);

  // ---- pause page and mission panel
  void ReStart();  // time scale 1, the loading scene towards this level again
  void Resume();   // time scale 1, pause page hidden, HUD shown
  void GamePause();

  // ---- outcome
  // Completion test, every frame: Tgcount <= 0 schedules LevelCompleted for the next frame.
  void Check();
  // After a shot: no bullets on the HUD and targets left fails the level 0.5 s later.
  void CheckforFail();
  void LevelCompleted();
  void LevelFailed();
  void lvlFailed();  // after a character hit or a fallen bottle: the menu with the failed flag

  // ---- bound to buttons and animation events of older scenes; no caller in code
  void HomePage();  // loads "MainMenu"
  void levelnum();  // loads "LevelSelection" + levelno (a theme page that exists)
  void MakeTimeZero();
  void RefillBullets();  // allowance = 6
  void DecreaseScore();
  void decreasetargetcount();

 private:
  void wait();  // the freeze under the mission panel, 0.5 s after the scene starts
  void HideScorePop();
  void PlayScorePop(float moveSeconds);
  void SetAlert(bool on);
  void ShowBullets();
  bool PausePressed() const;
  void Go(const std::string& scene);  // one scene request per frame from this controller
  int requestFrame_ = -1;
  FailReason lateFailReason_ = FailReason::PersonHit;  // of the pending lvlFailed
};

}  // namespace glimmerfold
