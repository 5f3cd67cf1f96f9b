/*
 * Holds run-time pictures in one map that owns them by name. A download fetches bytes, decodes
 * them and stores the result through the same Put and Get that direct callers use.
 */
#include "platform/visual/PictureStore.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/services/WebRequest.h"

namespace {
// The std::less<> comparator lets find take a string_view without building a std::string first.
std::map<std::string, std::unique_ptr<Picture>, std::less<>>& Store() {
  static std::map<std::string, std::unique_ptr<Picture>, std::less<>> s;
  return s;
}
}  // namespace

void PictureStore::Put(const std::string& name, Picture picture) {
  Store()[name] = std::make_unique<Picture>(std::move(picture));
}

const Picture* PictureStore::Get(std::string_view name) {
  auto it = Store().find(name);
  return it == Store().end() ? nullptr : it->second.get();
}

void PictureStore::Remove(std::string_view name) {
  auto it = Store().find(name);
  if (it != Store().end()) Store().erase(it);
}

void PictureStore::Clear() { Store().clear(); }

void PictureStore::Download(const std::string& name, const std::string& url,
                            std::function<void(const Picture*, const std::string&)> done) {
  auto request = WebRequest::Get(url);
  // Captured by value, since references to the parameters would dangle once Download has returned.
  request->OnDone([name, url, done](WebRequest& r) {
    std::string error;
    const Picture* stored = nullptr;
    if (!r.ok()) {
      error = r.error;
    } else if (auto picture = Picture::Decode(r.bytes(), &error)) {
      Put(name, std::move(*picture));
      // The local picture has been moved from, so the callback gets the stored one.
      stored = Get(name);
    }
    if (!stored) Log("------ Picture " + name + " from " + url + " not loaded: " + error);
    if (done) done(stored, error);
  });
}
