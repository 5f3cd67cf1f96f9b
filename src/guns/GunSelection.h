#pragma once
// The gun carousel of the older flow (scene "GunSelection"): ten gun panels slide between
// left, centre and right places, the 3D gun models inside them take their poses, and the
// player buys the centre gun with the older flow's coins ("TotalScore") or goes on with it
// to the theme-1 levels ("LevelSelection1"). A gun counts as owned when "Gun<n>UnLocked"
// holds 1; gun 1 is always usable. Ownership here is the carousel's own: the gun page keeps
// its own keys ("gununlocked<k>") and "totalmoney"; only "SelectedGunNumber", the gun the
// level puts in the player's hands, is shared.
//
// Every move is an exponential approach run each frame (see ForwardStep / BackwardStep), so
// the pieces glide to their places and are held there; a move is accepted once per 1.22 s.
#include <array>
#include <string>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class Text;

namespace glimmerfold {

class GunSelection : public Behaviour {
 public:
  static constexpr int kGuns = 10;

  // The carousel panels: entry 0 is FirstObj (the panel that leaves to the left when gun 2
  // comes to the centre), entry n is Gun<n>Obj.
  std::array<Ref<GameObject>, kGuns + 1> panels;
  // Gun<n>ToChngSprite at entry n - 1: the picture inside each panel, scaled and turned as
  // the panel changes place.
  std::array<Ref<GameObject>, kGuns> pictures;
  // Gun1 ... Gun10 at entry n - 1: the 3D models (each under its own panel, carrying a
  // RotateY spinner that only the centre gun runs).
  std::array<Ref<GameObject>, kGuns> models;
  // Panel target markers (world positions), forward moves then backward moves.
  Ref<GameObject> LeftMovePos, LeftMovePos1, MiddleMovePos, RightMovePos, OutMovePosLeft;
  Ref<GameObject> LeftMovePosBack, LeftMovePosBack1, MiddleMovePosBack, MiddleMovePosBack1, RightMovePosBack,
      OutMovePosRight;
  // Objects whose world rotation is a picture's target turn.
  Ref<GameObject> LeftRot, MiddleRot, RightRotBack, MiddleRotBack, LeftRotBack;
  std::array<Ref<GameObject>, kGuns> Gunprices;   // price tag of each gun, index = gun - 1
  std::array<Ref<GameObject>, kGuns> Availables;  // owned marker of each gun, index = gun - 1
  Ref<GameObject> BuyBtn, ContinueBtn, NextBtn, PrevBtn;
  Ref<Text> TotalCoinsText;  // "TotalScore"

  int CurrentCount = 1;                              // the gun in the centre, 1 ... 10
  int CurrentCount1 = 0;                             // the gun reached by the last backward move; 0 until the first one
  bool IsClickRight = false, IsClickedLeft = false;  // direction of the last move
  bool CanClick = true;                              // moves are accepted

  // Seconds a move blocks the next one.
  static constexpr float kClickGuard = 1.22f;
  // Price in "TotalScore" coins of gun n (2 ... 10); gun 1 is free.
  static int PriceOf(int gun);
  // Gun n (1 ... 10) is owned in the carousel ("Gun<n>UnLocked" holds 1).
  static bool IsOwned(int gun);

  GunSelection();

  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  // The scene's buttons pass their own names: "Next", "Prev", "Continue", "Buy", "BackBtn".
  void ButtonActions(const std::string& ClickedButton);
  void MakeCanClickTrue() { CanClick = true; }

  // One frame of each step table (public for the scene's tools; Update runs both).
  void ForwardStep();
  void BackwardStep();

  // The model poses, one frame of approach each: Gun<n>OriginalValues (centre),
  // Gun<n>LeftValues and Gun<n>RightValues.
  enum class Place { Centre, Left, Right };
  void PoseStep(int gun, Place place);
  struct Pose {
    Vector3 scale;
    Vector3 centre, left, right;
    float leftYaw, rightYaw;
  };
  static const Pose& PoseOf(int gun);

 private:
  GameObject* Panel(int n) const;
  GameObject* Picture(int gun) const;
  void MovePanel(int n, const Ref<GameObject>& marker, float rate);
  void ScalePicture(int gun, Vector3 target);
  void SlerpPicture(int gun, const Ref<GameObject>& target);
  void RotatePictureTowards(int gun, const Ref<GameObject>& target);
  void Spin(int centreGun);
};

}  // namespace glimmerfold
