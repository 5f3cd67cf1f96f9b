/*
 * Paints one calendar tile from fields that its owner fills in before calling Refresh.
 */
#include "engagement/DailyRewardUI.h"

#include <string>

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace glimmerfold {

void DailyRewardUI::Refresh() {
  if (txtDay) txtDay->text = "Day " + std::to_string(day);
  if (txtReward) txtReward->text = std::to_string(reward);
  if (!imgBackground) return;
  // With neither flag set the colour is left alone, so such a tile keeps the background it had.
  if (isAvailable) imgBackground->color = availableColor;
  if (isClaimed) imgBackground->color = claimedColor;
}

void DailyRewardUI::Fields(FieldTable& t) { GF_FIELDS(t, day, reward, isClaimed, isAvailable); }

}  // namespace glimmerfold
