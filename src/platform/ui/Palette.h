#pragma once
// The interface colours: one set for the game's pages and the simulated SDK screens, so a
// test advert or a sign-in sheet looks like part of the same game.
#include "platform/base/Math.h"

namespace palette {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kNight{0.06f, 0.07f, 0.12f, 1};      // page backgrounds
inline constexpr Color kPanel{0.13f, 0.16f, 0.27f, 0.97f};  // panels and cards
inline constexpr Color kPanelLight{0.2f, 0.24f, 0.38f, 1};  // a panel on a panel
inline constexpr Color kGold{0.95f, 0.72f, 0.18f, 1};       // coins, titles, highlights
inline constexpr Color kGreen{0.2f, 0.62f, 0.3f, 1};        // go: play, claim, confirm
inline constexpr Color kBlue{0.18f, 0.36f, 0.62f, 1};       // ordinary buttons
inline constexpr Color kRed{0.82f, 0.3f, 0.26f, 1};         // quit, failure
inline constexpr Color kOrange{0.93f, 0.5f, 0.16f, 1};
inline constexpr Color kGrey{0.34f, 0.37f, 0.45f, 1};   // disabled, locked
inline constexpr Color kMuted{0.72f, 0.76f, 0.86f, 1};  // secondary text
inline constexpr Color kShade{0, 0, 0, 0.55f};          // the dimming behind a pop-up
}  // namespace palette
