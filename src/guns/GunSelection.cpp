/*
 * Drives the gun carousel in two halves: a button press only changes the counters and direction
 * flags, and Update then eases panels, pictures and models a little further toward the places
 * those imply. Each frame Update first brings the coin text, price tags and buttons in line with
 * PrefStore, then runs the forward and backward step tables. The tables work on neighbours of the
 * centre gun and rely on the small helpers at the end to ignore numbers or objects that do not
 * exist.
 */
#include "guns/GunSelection.h"

#include "core/PrefKeys.h"
#include "gameplay/spawners/RotateY.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Time.h"
#include "platform/services/Input.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Text.h"

namespace glimmerfold {

namespace {

// Gun 2 ... 10 in "TotalScore" coins.
constexpr std::array<int, GunSelection::kGuns> kPrices{0,      10000,  25000,  50000,  100000,
                                                       150000, 200000, 300000, 400000, 500000};

// Each gun keeps one scale in every place; the centre pose has no turn of its own.
const std::array<GunSelection::Pose, GunSelection::kGuns> kPoses{{
    {{6.090451f, 6.090451f, 6.090451f}, {0, 0, 1.26f}, {-0.82f, 0, 1.26f}, {0, 0, 0}, 90, 0},
    {{4.586f, 5.89f, 3.921f}, {0, 0, 1.67f}, {-1.36f, 0, 1.61f}, {1.06f, 0, 0.83f}, 90, 285},
    {{4.955f, 7.155f, 5.38f}, {0, 0, 1.98f}, {-1.36f, 0, 1.61f}, {3.57f, 0, 2.13f}, 158, 18},
    {{0.4783f, 0.611f, 0.405f}, {0, 1, 2.96f}, {-2.2f, 1, 2.5f}, {7.6f, 0.7f, 4.2f}, 80, 287},
    {{5.368f, 8.096f, 6.325f}, {0, 0, 1.36f}, {-1, 0, 1}, {1.64f, 0, 1.36f}, 180, 0},
    {{7.057f, 9.026f, 5.98f}, {0, 0, 2}, {-1, 0, 1.25f}, {2.66f, 0, 1.89f}, 261, 111},
    {{2.781f, 3.556f, 2.356f}, {0, 0.61f, 2.22f}, {-1.43f, 0.61f, 1.31f}, {1.45f, 0.61f, 0.96f}, 288, 270},
    {{4.654f, 4.654f, 4.654f}, {0, 0, 2.45f}, {-1.53f, 0.61f, 2.4f}, {2.08f, 0.61f, 1.38f}, 0, 0},
    {{15, 15, 15}, {0, 0, 2.3f}, {-1.2f, 0, 2.2f}, {4, 0, 2.59f}, 256, 121},
    {{15.51f, 15.51f, 15.51f}, {0, 0, 1.53f}, {0, 0, 0}, {2.18f, 0, 1.56f}, 0, 281},
}};

// Picture scales: a side place, the centre, and the right place a backward move leaves.
constexpr Vector3 kSideScale{0.5f, 0.6f, 0.5f};
constexpr Vector3 kCentreScale{1.085849f, 1.085849f, 1.085849f};
constexpr Vector3 kBackRightScale{0.9629803f, 0.637929f, 0.8158579f};

// Rates (per second, times the frame time) of the approaches.
constexpr float kScaleRate = 5.5f;      // picture scales
// At 60 frames per second this is 2.5 per frame: a slerp factor of 2.5 in SlerpPicture, but a turn
// of at most 2.5 degrees in RotatePictureTowards.
constexpr float kTurnRate = 150.f;      // picture turns: slerp factor, or degrees per second
constexpr float kPoseRate = 1.5f;       // model scale and position
constexpr float kPoseTurnRate = 150.f;  // model turns (slerp factor)

void SetActive(const Ref<GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}

}  // namespace

// Gun numbers start at 1 while the table starts at 0, so gun 3 reads entry 2, 25000. A number out
// of range also gives 0, the same as the free gun, so callers must check the range themselves.
int GunSelection::PriceOf(int gun) { return gun >= 1 && gun <= kGuns ? kPrices[size_t(gun - 1)] : 0; }

// A key that was never stored reads as 0 and counts as not owned, even for gun 1.
bool GunSelection::IsOwned(int gun) { return PrefStore::GetInt(PrefKeys::GunUnLocked(gun), 0) == 1; }

// Clamping keeps the lookup inside the table: 0 gives the pose of gun 1, and 12 that of gun 10.
const GunSelection::Pose& GunSelection::PoseOf(int gun) { return kPoses[size_t(Mathf::Clamp(gun, 1, kGuns) - 1)]; }

// ButtonActions passes this method's name to Invoke as a string, so the two must be renamed
// together.
GunSelection::GunSelection() { GF_METHODS(MakeCanClickTrue); }

void GunSelection::Fields(FieldTable& t) {
  GF_FIELDS(t, CurrentCount, CurrentCount1, IsClickRight, IsClickedLeft, CanClick, BuyBtn, ContinueBtn, NextBtn,
            PrevBtn);
}

// The carousel opens on gun 1 whatever gun was selected before. With both flags false and the
// count at 1 neither step table runs, so the pieces keep their scene layout until the first move.
void GunSelection::Start() {
  for (int gun = 1; gun <= kGuns; ++gun)
    if (IsOwned(gun)) SetActive(Gunprices[size_t(gun - 1)], false);
  CurrentCount = 1;
  IsClickRight = IsClickedLeft = false;
  CanClick = true;
}

void GunSelection::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) SceneManager::LoadScene("MainMenu");
  if (TotalCoinsText) TotalCoinsText->text = std::to_string(PrefStore::GetInt(PrefKeys::TotalScore, 0));
  SetActive(PrevBtn, CurrentCount >= 2);
  SetActive(NextBtn, CurrentCount < kGuns);
  // Checked every frame, so a purchase swaps the price tag for the owned marker without the Buy
  // branch touching either object.
  for (int gun = 2; gun <= kGuns; ++gun) {
    if (!IsOwned(gun)) continue;
    SetActive(Gunprices[size_t(gun - 1)], false);
    SetActive(Availables[size_t(gun - 1)], true);
  }
  // Gun 1 needs its own test because its ownership key may never have been written.
  const bool usable = CurrentCount == 1 || IsOwned(CurrentCount);
  SetActive(ContinueBtn, usable);
  SetActive(BuyBtn, !usable);

  ForwardStep();
  BackwardStep();
}

void GunSelection::ButtonActions(const std::string& ClickedButton) {
  if (ClickedButton == "Next" || ClickedButton == "Prev") {
    // Presses during the guard time are dropped, not queued.
    if (!CanClick) return;
    const bool next = ClickedButton == "Next";
    // The scene hides the button that would leave 1 ... 10; a call made past it is refused.
    if ((next && CurrentCount >= kGuns) || (!next && CurrentCount <= 1)) {
      Log("GunSelection: \"" + ClickedButton + "\" at gun " + std::to_string(CurrentCount) + " has no gun to show");
      return;
    }
    IsClickRight = next;
    IsClickedLeft = !next;
    CurrentCount += next ? 1 : -1;
    // Written on backward moves only. After a forward move it keeps its old value, which does no
    // harm because BackwardStep stops on IsClickedLeft being false.
    if (!next) CurrentCount1 = CurrentCount;
    Spin(CurrentCount);
    // Moves stay blocked until the delayed call. At panel rate 1.5 about 16% of the distance is
    // still left after 1.22 s (e to the power -1.83), and the steps go on closing it.
    CanClick = false;
    Invoke("MakeCanClickTrue", kClickGuard);
    return;
  }
  if (ClickedButton == "Continue") {
    PrefStore::SetInt(PrefKeys::SelectedGunNumber, CurrentCount);
    SceneManager::LoadScene("LevelSelection1");
    return;
  }
  // Gun 1, owned guns and a balance below the price are refused silently; a balance equal to the
  // price is enough. Buying gun 3 with 26000 coins leaves 1000.
  if (ClickedButton == "Buy") {
    const int gun = CurrentCount;
    if (gun < 2 || gun > kGuns || IsOwned(gun)) return;
    const int coins = PrefStore::GetInt(PrefKeys::TotalScore, 0);
    if (coins < PriceOf(gun)) return;
    PrefStore::SetInt(PrefKeys::GunUnLocked(gun), 1);
    PrefStore::SetInt(PrefKeys::TotalScore, coins - PriceOf(gun));
    return;
  }
  if (ClickedButton == "BackBtn") SceneManager::LoadScene("MainMenu");
}

// Not called from Start, so the spinners keep their scene settings until the first move.
void GunSelection::Spin(int centreGun) {
  for (int gun = 1; gun <= kGuns; ++gun) {
    GameObject* model = models[size_t(gun - 1)].get();
    if (!model) continue;
    if (auto* spinner = model->GetComponent<RotateY>()) spinner->SetEnabled(gun == centreGun);
  }
}

// ---- the step tables

void GunSelection::ForwardStep() {
  const int k = CurrentCount;
  // Guns 2 to 4 need a forward move to run this table, while 5 to 10 run it after a move in either
  // direction. Going back from 6 to 5 therefore runs both tables each frame, with BackwardStep
  // applied last.
  const bool runs = (k >= 2 && k <= 4 && IsClickRight) || (k >= 5 && k <= kGuns);
  if (!runs) return;
  if (k <= 9)
    if (GameObject* next = Panel(k + 1)) next->SetActive(true);
  // For k = 5, panel 3 leaves to the left, 4 takes the left place, 5 the centre and 6 the right.
  // For k = 2 the leaving panel is entry 0. At k = 10 there is no right neighbour, hence the k <=
  // 9 tests.
  MovePanel(k - 2, OutMovePosLeft, 1.5f);
  MovePanel(k - 1, k == 2 ? LeftMovePos : LeftMovePos1, 1.5f);
  MovePanel(k, MiddleMovePos, 1.5f);
  if (k <= 9) MovePanel(k + 1, RightMovePos, k == 2 ? 3.f : 2.f);
  ScalePicture(k - 1, kSideScale);
  SlerpPicture(k - 1, LeftRot);
  ScalePicture(k, kCentreScale);
  RotatePictureTowards(k, MiddleRot);
  PoseStep(k - 1, Place::Left);
  PoseStep(k, Place::Centre);
  if (k <= 9) PoseStep(k + 1, Place::Right);
}

void GunSelection::BackwardStep() {
  // j is the gun a backward move arrived at. It cannot be 10, since nothing lies beyond that to
  // come back from, and 0 means no backward move has happened yet.
  const int j = CurrentCount1;
  if (!IsClickedLeft || j < 1 || j > 9) return;
  // Gun 1 has no left neighbour, so this case places only the centre and what lies to its right.
  if (j == 1) {
    MovePanel(1, MiddleMovePosBack, 1.5f);
    MovePanel(2, RightMovePosBack, 1.5f);
    MovePanel(3, OutMovePosRight, 2.f);
    ScalePicture(1, kCentreScale);
    SlerpPicture(1, MiddleRotBack);
    ScalePicture(2, kBackRightScale);
    RotatePictureTowards(2, LeftRotBack);
    PoseStep(1, Place::Centre);
    PoseStep(2, Place::Right);
    return;
  }
  // For j = 4, panel 3 goes left, 4 to the centre, 5 right and 6 out. At j = 9 the outgoing panel
  // would be 11, which does not exist, so the other branch leaves it out.
  if (j <= 8) {
    MovePanel(j - 1, j == 2 ? LeftMovePosBack : LeftMovePosBack1, 2.5f);
    MovePanel(j, MiddleMovePosBack1, 1.5f);
    MovePanel(j + 1, RightMovePosBack, 1.5f);
    MovePanel(j + 2, OutMovePosRight, 2.f);
  } else {
    MovePanel(j - 1, LeftMovePosBack1, 2.f);
    MovePanel(j, MiddleMovePosBack, 1.5f);
    MovePanel(j + 1, RightMovePosBack, 1.5f);
  }
  ScalePicture(j - 1, kSideScale);
  SlerpPicture(j - 1, RightRotBack);
  ScalePicture(j, kCentreScale);
  RotatePictureTowards(j, MiddleRotBack);
  ScalePicture(j + 1, kBackRightScale);
  RotatePictureTowards(j + 1, LeftRotBack);
  PoseStep(j, Place::Centre);
  PoseStep(j - 1, Place::Left);
  PoseStep(j + 1, Place::Right);
}

void GunSelection::PoseStep(int gun, Place place) {
  if (gun < 1 || gun > kGuns) return;
  GameObject* model = models[size_t(gun - 1)].get();
  if (!model) return;
  // Gun 1 has no right place and gun 10 no left one.
  if ((gun == 1 && place == Place::Right) || (gun == kGuns && place == Place::Left)) return;
  const Pose& pose = PoseOf(gun);
  const float dt = Time::deltaTime();
  Transform& t = model->transform();
  const Vector3 at = place == Place::Centre ? pose.centre : place == Place::Left ? pose.left : pose.right;
  // Scale and position are local, so the model is posed relative to its panel and travels with it
  // while the panel slides.
  t.SetLocalScale(Vec3::Lerp(t.localScale(), pose.scale, kPoseRate * dt));
  t.SetLocalPosition(Vec3::Lerp(t.localPosition(), at, kPoseRate * dt));
  // The centre model's rotation is left to its RotateY spinner; easing toward a fixed yaw here
  // would work against it.
  if (place == Place::Centre) return;
  const float yaw = place == Place::Left ? pose.leftYaw : pose.rightYaw;
  t.SetRotation(Quat::Slerp(t.rotation(), Quat::Euler(0, yaw, 0), kPoseTurnRate * dt));
}

// ---- pieces

GameObject* GunSelection::Panel(int n) const { return n >= 0 && n <= kGuns ? panels[size_t(n)].get() : nullptr; }

// Entry 0 belongs to gun 1 here, unlike the panels, whose index is used as it is. Null for a
// number out of range lets the step tables pass neighbours unchecked.
GameObject* GunSelection::Picture(int gun) const {
  return gun >= 1 && gun <= kGuns ? pictures[size_t(gun - 1)].get() : nullptr;
}

// Each call covers a fraction of the remaining gap: rate 1.5 at 60 frames per second closes 2.5%
// of it. The glide therefore slows as it nears the marker, and needs a call every frame.
void GunSelection::MovePanel(int n, const Ref<GameObject>& marker, float rate) {
  GameObject* panel = Panel(n);
  if (!panel || !marker) return;
  Transform& t = panel->transform();
  t.SetPosition(Vec3::Lerp(t.position(), marker->transform().position(), rate * Time::deltaTime()));
}

void GunSelection::ScalePicture(int gun, Vector3 target) {
  if (GameObject* picture = Picture(gun)) {
    Transform& t = picture->transform();
    t.SetLocalScale(Vec3::Lerp(t.localScale(), target, kScaleRate * Time::deltaTime()));
  }
}

void GunSelection::SlerpPicture(int gun, const Ref<GameObject>& target) {
  GameObject* picture = Picture(gun);
  if (!picture || !target) return;
  Transform& t = picture->transform();
  t.SetRotation(Quat::Slerp(t.rotation(), target->transform().rotation(), kTurnRate * Time::deltaTime()));
}

// Turns at constant speed and stops at the target. A half turn takes 180 / 150 = 1.2 s, just
// inside the 1.22 s click guard.
void GunSelection::RotatePictureTowards(int gun, const Ref<GameObject>& target) {
  GameObject* picture = Picture(gun);
  if (!picture || !target) return;
  Transform& t = picture->transform();
  t.SetRotation(Quat::RotateTowards(t.rotation(), target->transform().rotation(), kTurnRate * Time::deltaTime()));
}

}  // namespace glimmerfold
