#pragma once
// Listeners of a reward controller's event (a claim, a reward ready): each registration has
// an id, so a page that goes away takes its listener with it and the controller, which lives
// for the whole run, never calls a page that is gone.
#include <functional>
#include <map>

namespace glimmerfold {

template <class... Args>
class RewardListeners {
 public:
  using Listener = std::function<void(Args...)>;

  int Add(Listener listener) {
    listeners_[++lastId_] = std::move(listener);
    return lastId_;
  }
  void Remove(int id) { listeners_.erase(id); }
  // Calls every listener in the order they came; a listener may remove itself or others.
  void Invoke(Args... args) {
    std::map<int, Listener> now = listeners_;
    for (auto& [id, listener] : now)
      if (listeners_.count(id)) listener(args...);
  }
  size_t size() const { return listeners_.size(); }

 private:
  std::map<int, Listener> listeners_;
  int lastId_ = 0;
};

}  // namespace glimmerfold
