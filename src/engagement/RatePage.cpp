/*
 * Runs the star prompt and tells its listeners when it ends in a rating or a thank-you. Open
 * clears the last choice and animates the panel in, StarClick picks which of the two end controls
 * shows, and that control stores the flag, invokes the event and closes. Close alone stores
 * nothing, so a dismissed prompt leaves the game unrated.
 */
#include "engagement/RatePage.h"

#include <algorithm>
#include <string>

#include "ads/AdManager.h"
#include "core/PrefKeys.h"
#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/RunState.h"
#include "platform/services/Application.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Text.h"

namespace glimmerfold {

RatePage::SuccessEvent RatePage::RateSuccessCallBack;

namespace {
const RunState::Reset kRunState([] { RatePage::RateSuccessCallBack = RatePage::SuccessEvent{}; });
}  // namespace

int RatePage::SuccessEvent::Add(std::function<void()> listener) {
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void RatePage::SuccessEvent::Remove(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void RatePage::SuccessEvent::Invoke() const {
  auto copy = listeners_;
  for (auto& [id, listener] : copy)
    if (listener) listener();
}

RatePage::RatePage() {
  GF_METHODS(Open, Close, RateClick, ThankYouClick);
  // The star number arrives as text; atoi gives 0 when it does not start with a number, which
  // fills no star and shows the thank-you control.
  RegisterMethodWithText("StarClick", [this](std::string_view n) { StarClick(std::atoi(std::string(n).c_str())); });
}

void RatePage::Awake() {
  instance = this;
  gameObject().SetActive(false);
}

namespace {
void SetShown(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void RatePage::Open() {
  gameObject().SetActive(true);
  for (auto& star : FillStars) SetShown(star, false);
  SetShown(ThankYouBtn, false);
  SetShown(RateBtn, false);
  if (AdManager::instance && !AdManager::instance->RateDesc.empty() && Desc) Desc->text = AdManager::instance->RateDesc;
  if (PopUp) {
    // Back to the origin first, so each opening animates from the same base position wherever an
    // earlier one left the panel.
    PopUp->transform().SetLocalPosition(Vec3::zero);
    Tweener::MoveFromY(PopUp, 1000.f, 0.4f, TweenWith(Ease::Spring, 0, true));
  }
}

void RatePage::StarClick(int StarCount) {
  // Both controls go first because a second tap can cross the limit: 5 shows RateBtn, then 2 must
  // leave only ThankYouBtn.
  SetShown(RateBtn, false);
  SetShown(ThankYouBtn, false);
  // Only the stars up to the one chosen are filled; those after it keep their state.
  const int filled = std::clamp(StarCount, 0, int(FillStars.size()));
  for (int i = 0; i < filled; ++i) SetShown(FillStars[size_t(i)], true);
  SetShown(StarCount >= 4 ? RateBtn : ThankYouBtn, true);
}

void RatePage::RateClick() {
  PrefStore::SetString(PrefKeys::IsRated, "true");
  Application::OpenURL("market://details?id=" + Application::identifier);
  // The delayed payment runs on AdManager because Close deactivates this page's object a few lines
  // below.
  if (AdManager::instance && AdManager::instance->RateCoins > 0)
    AdManager::instance->StartCoroutine(
        AdManager::instance->AddCoinsWithDelay(2, AdManager::instance->RateCoins, AdManager::RewardDescType::Rating));
  RateSuccessCallBack.Invoke();
  Close();
}

void RatePage::ThankYouClick() {
  PrefStore::SetString(PrefKeys::IsRated, "true");
  RateSuccessCallBack.Invoke();
  Close();
}

void RatePage::Close() { gameObject().SetActive(false); }

void RatePage::Fields(FieldTable& t) { GF_FIELDS(t, PopUp, RateBtn, ThankYouBtn); }

}  // namespace glimmerfold
