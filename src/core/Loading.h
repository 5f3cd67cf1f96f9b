#pragma once
// The loading scene's bar: it climbs one percent every 0.05 s while the next scene loads
// behind it, jumps from 98 to 100, and lets the scene appear on the frame after 100 %.
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class AsyncOperation;
class Image;
class Text;

namespace glimmerfold {

class Loading : public Behaviour {
 public:
  std::shared_ptr<AsyncOperation> AsynObj;  // the pending scene load
  int RandomNumForLoad = 0;                 // the percentage shown
  bool TempBool = true;                     // the scene has not yet been allowed to appear
  Ref<Image> LoadingImage;                  // the bar (its fill follows the percentage)
  Ref<Text> Percenttext;                    // "Loading 42%"

  // Name of the scene the loading scene opens; none means "Menu". Never cleared.
  static inline std::optional<std::string> LevelToLoad;

  Loading();

  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  // One step of the bar: +1 %.
  void FillImage();

 private:
  bool refusedHandled_ = false;
};

}  // namespace glimmerfold
