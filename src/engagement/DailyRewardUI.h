#pragma once
// One day's tile of the daily reward page: "Day N", its coins, and a background that shows
// whether the day may be claimed now or has been claimed.
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class Image;
class Text;

namespace glimmerfold {

class DailyRewardUI : public Behaviour {
 public:
  Ref<Text> txtDay;
  Ref<Text> txtReward;
  Ref<Image> imgBackground;
  int day = 0;     // 1-based
  int reward = 0;  // coins
  bool isClaimed = false;
  bool isAvailable = false;
  Color availableColor{0.2f, 0.62f, 0.3f, 1};  // set in the tile template
  Color claimedColor{0.3f, 0.32f, 0.38f, 1};

  void Fields(FieldTable& t) override;

  // Texts and colour from the fields; a tile both available and claimed shows claimed.
  void Refresh();
};

}  // namespace glimmerfold
