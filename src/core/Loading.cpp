#include "core/Loading.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/RunState.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace glimmerfold {

namespace {
// Start values at every application start.
const RunState::Reset kRunState([] { Loading::LevelToLoad.reset(); });
}  // namespace

Loading::Loading() {
  RegisterMethod("FillImage", [this] { FillImage(); });
}

void Loading::Start() {
  RandomNumForLoad = 0;
  TempBool = true;
  if (!LevelToLoad) LevelToLoad = "Menu";
  AsynObj = SceneManager::LoadSceneAsync(*LevelToLoad);
  AsynObj->allowSceneActivation = false;
  // The k-th step comes at (k - 1) x 0.05 s: the 98th at 4.85 s.
  FillImage();
  InvokeRepeating("FillImage", 0.05f, 0.05f);
}

void Loading::FillImage() { RandomNumForLoad += 1; }

void Loading::Update() {
  if (AsynObj && AsynObj->failed() && !refusedHandled_) {
    // A level whose data is unusable is refused by the engine; waiting would never end.
    refusedHandled_ = true;
    CancelInvoke("FillImage");
    LogError("Loading: the scene '" + AsynObj->sceneName() + "' could not be opened; going to Menu instead");
    SceneManager::LoadScene("Menu");
    return;
  }

  if (Percenttext) Percenttext->text = "Loading " + std::to_string(RandomNumForLoad) + "%";
  if (LoadingImage) LoadingImage->fillAmount = float(RandomNumForLoad) * 0.01f;

  if (RandomNumForLoad == 100) {
    if (TempBool) {
      if (AsynObj) AsynObj->allowSceneActivation = true;
      TempBool = false;
    } else {
      CancelInvoke("FillImage");
      return;
    }
  }
  // However fast the scene loads, the bar takes its full time; from 98 it jumps to 100.
  if (RandomNumForLoad >= 98) {
    CancelInvoke("FillImage");
    RandomNumForLoad = 100;
  }
}

void Loading::Fields(FieldTable& t) {
  GF_FIELDS(t, RandomNumForLoad, TempBool);
  static const std::string none;
  t.Add("LevelToLoad", LevelToLoad ? *LevelToLoad : none);
}

}  // namespace glimmerfold
