// "LoadingScene": a bar that climbs for about five seconds while the next scene loads.
#include "core/Loading.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/PageParts.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

using namespace SceneKit;

// Lays out a camera and one canvas holding a backdrop, a title, a framed bar and a percentage
// text, then creates the Loading component and gives it pointers to the bar image and the text.
// The builder itself moves nothing: both start at zero, and any later progress has to be written
// through those two pointers.
bool BuildLoadingScene() {
  MakeCamera("LoadingCamera", {0, 1, -10}, 0, {0.05f, 0.06f, 0.1f, 1});
  Canvas& canvas = MakeCanvas("LoadingCanvas", 0);
  Transform& root = canvas.transform();
  MakeStretched(root, "LoadingBackdrop").AddComponent<Image>()->color = {0.08f, 0.1f, 0.17f, 1};
  MakeText(root, "LoadingTitle", "GLIMMERFOLD", {0, 140}, {900, 120}, 72, TextAnchor::MiddleCenter,
           {0.95f, 0.72f, 0.18f, 1});
  MakeImage(root, "LoadingBarFrame", {0, -60}, {820, 44}, {0.2f, 0.22f, 0.3f, 1});
  Image& bar = MakeImage(root, "LoadingBar", {0, -60}, {800, 28}, {0.3f, 0.75f, 0.95f, 1});
  bar.fillMethod = FillMethod::Horizontal;
  // An amount of 0 with the horizontal fill starts the bar empty.
  bar.fillAmount = 0;
  bar.raycastTarget = false;
  Text& label = MakeText(root, "Percenttext", "Loading 0%", {0, -130}, {600, 60}, 36);

  GameObject* loader = GameObject::Create("Loading");
  auto* loading = loader->AddComponent<Loading>();
  loading->LoadingImage = &bar;
  loading->Percenttext = &label;
  return true;
}

}  // namespace glimmerfold
