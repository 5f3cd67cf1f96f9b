#pragma once
// How one simulated ad network behaves: whether it has interstitials, how its rewarded
// videos end, and how long a load takes. Set in data/settings.ini ("ad_mediation_...",
// "ad_adunit_...", "ad_placement_..."), with --set, or by the automation driver's "ads".
#include <optional>
#include <string>
#include <string_view>

struct SimulatedAdSettings {
  // Interstitials: Ready loads one once asked and the latency has passed; None never has
  // one (a load reports no fill); Fail loads one whose show fails (AdUnitNetwork, which
  // has no show failure, reports its load as failed instead).
  enum class Interstitial { Ready, None, Fail };
  // Rewarded videos: Watch earns the reward when the video plays to its end; Skip plays it
  // and reports it skipped; Fail has a video whose show fails (AdUnitNetwork's never opens,
  // without a word); None never has one.
  enum class Rewarded { Watch, Skip, Fail, None };

  Interstitial interstitial = Interstitial::Ready;
  Rewarded rewarded = Rewarded::Watch;
  float latencySeconds = 1;  // real seconds from a load request to its answer

  static const char* Name(Interstitial v);
  static const char* Name(Rewarded v);
  // "ready", "none", "fail"; nothing for any other text.
  static std::optional<Interstitial> InterstitialFromText(std::string_view text);
  // "watch", "skip", "fail", "none" (and the words of "ad_outcome": watched, skipped, failed).
  static std::optional<Rewarded> RewardedFromText(std::string_view text);
};
