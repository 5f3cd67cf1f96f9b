#pragma once
// The PlacementNetwork SDK as the game sees it: initialised with a game id, it loads its
// placements by itself; a show names a placement (or takes the default one) and reports
// one result. The engine's simulated network serves it (SimulatedAdNetworks); a real
// binding would implement the same interface. Results arrive on the main thread, between
// frames, never inside the show call.
#include <functional>
#include <string>

// What a show came to.
enum class PlacementShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class PlacementNetwork {
 public:
  using ResultCallback = std::function<void(PlacementShowResult)>;

  virtual ~PlacementNetwork() = default;

  // The engine's network.
  static PlacementNetwork& Agent();

  virtual bool isSupported() const = 0;
  virtual void Initialize(const std::string& gameId) = 0;
  // The default placement has an advert.
  virtual bool IsReady() const = 0;
  // Shows the default placement; the callback gets its result once.
  virtual void Show(ResultCallback onResult) = 0;
  // Shows the named placement; the callback gets its result once (Failed when it has nothing).
  virtual void Show(const std::string& placementId, ResultCallback onResult) = 0;
};
