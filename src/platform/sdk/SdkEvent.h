#pragma once
// An event of a simulated SDK that the game subscribes to once, like the events of an ad
// network's plugin. Handlers run on the main thread, in the order they were added.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void operator+=(Handler handler) {
    if (handler) handlers_.push_back(std::move(handler));
  }
  // Calls every handler; a handler added meanwhile runs from the next call on.
  void Invoke(Args... args) const {
    const std::vector<Handler> now = handlers_;
    for (const Handler& h : now) h(args...);
  }
  void Clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }

 private:
  std::vector<Handler> handlers_;
};
