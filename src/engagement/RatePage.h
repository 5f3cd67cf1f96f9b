#pragma once
// The rate prompt: five stars; four or more offer the store page (and the rating coins,
// paid 2 s later with the coins-added notice), fewer a thank-you. Either ends the prompt
// for good ("IsRated"). A framework page of the boot scene, alive for the run.
#include <functional>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class Text;

namespace glimmerfold {

class RatePage : public Behaviour {
 public:
  // Listeners of a finished prompt (rated or thanked), by the id Add gave. Main thread.
  class SuccessEvent {
   public:
    int Add(std::function<void()> listener);
    void Remove(int id);
    void Invoke() const;  // works on a copy: a listener may add or remove listeners
    int listenerCount() const { return int(listeners_.size()); }

   private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
  };

  Ref<GameObject> PopUp;                   // the animated panel
  std::vector<Ref<GameObject>> FillStars;  // "rateFillStar1" ... "rateFillStar5", in order
  Ref<GameObject> RateBtn;                 // "rateBtn", shown for 4 or more stars
  Ref<GameObject> ThankYouBtn;             // "rateThankYouBtn", shown for fewer
  Ref<Text> Desc;                          // the prompt's text

  static inline Ref<RatePage> instance;
  static SuccessEvent RateSuccessCallBack;

  RatePage();

  void Awake() override;
  void Fields(FieldTable& t) override;

  void Open();
  void Close();
  // A star control, with its number counting from 1.
  void StarClick(int StarCount);
  void RateClick();
  void ThankYouClick();
};

}  // namespace glimmerfold
