/*
 * Toggles the prompt for NavigationBack through CheckQuit, and answers taps in Update by the name
 * of the 3D object that RayTap reports.
 */
#include "menus/QuitPageCs.h"

#include "core/RayTap.h"
#include "core/SceneQuitPrompt.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/Application.h"

namespace glimmerfold {

QuitPageCs::QuitPageCs() { GF_METHODS(CheckQuit, CancelQuit); }

void QuitPageCs::Fields(FieldTable& t) { GF_FIELDS(t, quitPage, blackBg); }

void QuitPageCs::Start() {
  if (quitPage) quitPage->SetActive(false);
  SceneQuitPrompt::owner = &gameObject();
}

void QuitPageCs::CheckQuit() {
  // Both objects are set from the prompt's state alone, so a blackBg that had drifted out of step
  // falls back in line at the next call.
  const bool shown = quitPage && quitPage->activeInHierarchy();
  if (quitPage) quitPage->SetActive(!shown);
  if (blackBg) blackBg->SetActive(!shown);
}

void QuitPageCs::CancelQuit() {
  if (quitPage) quitPage->SetActive(false);
  if (blackBg) blackBg->SetActive(false);
}

void QuitPageCs::Update() {
  auto hit = RayTap::HitName();
  if (!hit) return;
  if (*hit == "yesBtnQuit")
    Application::Quit();
  else if (*hit == "noBtnQuit")
    Invoke("CancelQuit", 0.3f);
}

}  // namespace glimmerfold
