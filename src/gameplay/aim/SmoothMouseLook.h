#pragma once
// The aim and fire controller on the camera rig of a level. A finger dragged anywhere
// outside the shoot button turns the rig by 0.2 degrees per pixel (up looks up, right
// looks right); the turn of one touch event goes on every frame until the next event of a
// finger outside the button replaces it. Each new touch of the shoot button is one shot
// attempt: the gun's "Shoot" animation, one bullet counted, the gun shot; while the
// allowance lasts and the game runs at normal speed it also fires a ray from the screen
// centre (where the crosshair sits) into the hit table, and the frame's touch work ends
// there. Nothing at all happens while the time scale is 0. All fingers share one pointer
// state. It also shows the gun chosen on the gun page ("SelectedGunNumber").
#include <vector>

#include "gameplay/aim/DragLook.h"
#include "gameplay/hits/HitTable.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

class GameObject;
class ScreenPicture;
class Transform;
struct Ray;

namespace glimmerfold {

// The drag's fields (onpress, initx, inity, xdiff, ydiff, offset, offset1) come from DragLook.
class SmoothMouseLook : public Behaviour, public DragLook {
 public:
  std::vector<Ref<GameObject>> TotalGuns = std::vector<Ref<GameObject>>(10);  // "Gun1".."Gun10"
  Ref<Transform> barrelEnd;                                                   // muzzle point of the guns
  Template bulletNew;              // spawned at the muzzle for each fired shot
  Ref<GameObject> muzzle;          // the muzzle flash, or none
  Ref<ScreenPicture> t1;           // the crosshair "dummy"
  Ref<ScreenPicture> shootbutton;  // "shoot-button"
  float rotationX = 0;             // pitch, degrees
  float rotationY = 0;             // yaw, degrees: the main camera's yaw when created
  float minimumX = -360, maximumX = 360;
  float minimumY = -85, maximumY = 85;
  bool test = false;  // this shot was already handled by a once-per-shot row
  Template particalsBlue, particalsGreen, particalsYellow, particalsPink, particalsSpcl, whiteBlood;

  SmoothMouseLook();

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  // Shows the muzzle flash for 0.3 s (bound by the scene).
  void ShootMuzzle();
  // The angle's floating-point remainder by 360 (keeping its sign), then clamped.
  static float ClampAngle(float angle, float min, float max);
  // Index of the gun in play: "SelectedGunNumber" - 1 (a stored value outside 1..10 logs
  // and gives gun 1).
  static int SelectedGunIndex();
  HitTable::Effects effects() const;

 private:
  // One shot attempt; true when it fired (the frame's work then ends).
  bool TryShot(const Ray& centre);
  void PlayShootAnimation();
  void ShowShootPicture(bool pressed);
  void DeactivateMuzzle();

  Ref<GameObject> gameManagerObject_;
  int shownGun_ = 0;  // index into TotalGuns, from "SelectedGunNumber" when created
  Ref<ScreenPicture> touchpad_;
};

}  // namespace glimmerfold
