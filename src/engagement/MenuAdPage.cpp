/*
 * Shows the advert page after a delay and opens its link on a tap. Awake registers the page and
 * hides it, Open schedules showMenuAd, and SetMenuAdTexture supplies the picture independently of
 * that timing. Both a tap and the close control end in Close.
 */
#include "engagement/MenuAdPage.h"

#include "ads/AdManager.h"
#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/Application.h"
#include "platform/ui/Image.h"
#include "platform/visual/PictureStore.h"

namespace glimmerfold {

MenuAdPage::MenuAdPage() { GF_METHODS(showMenuAd, MenuAdClick, Close); }

void MenuAdPage::Awake() {
  instance = this;
  gameObject().SetActive(false);
}

// The page stays hidden during the wait; without an AdManager the delay is one second.
void MenuAdPage::Open() { Invoke("showMenuAd", AdManager::instance ? AdManager::instance->menuAdDelay : 1.f); }

void MenuAdPage::showMenuAd() {
  gameObject().SetActive(true);
  if (MenuAdImg) {
    TweenOptions fade;
    fade.ease = Ease::Linear;
    // The fade also runs while game time is stopped.
    fade.ignoreTimeScale = true;
    Tweener::FadeTo(&MenuAdImg->gameObject(), 1.f, 1.f, fade);
  }
  if (CloseBtn) {
    // The close control pops up 2.5 s after the advert, so the advert is seen first.
    const float z = CloseBtn->transform().localScale().z;
    // ScaleFrom animates towards the current scale, so full size is set first; z was read before
    // this and stays as the starting depth.
    CloseBtn->transform().SetLocalScale({1, 1, 1});
    Tweener::ScaleFrom(CloseBtn, {0, 0, z}, 0.4f, TweenWith(Ease::Spring, 2.5f));
  }
}

void MenuAdPage::SetMenuAdTexture() {
  // Until a picture has arrived the image is left as it is.
  if (!AdManager::instance || !AdManager::instance->menuAdImg) return;
  PictureStore::Put(kPictureName, *AdManager::instance->menuAdImg);
  if (MenuAdImg) MenuAdImg->sprite = kPictureName;
}

void MenuAdPage::MenuAdClick() {
  const std::string link = AdManager::instance ? AdManager::instance->MenuAdLinkTo : "";
  if (link.empty())
    Log("------ Menu advert tapped, but the configuration gave it no link; nothing to open");
  else
    Application::OpenURL(link);
  // The page closes with or without a link.
  Close();
}

void MenuAdPage::Close() { gameObject().SetActive(false); }

void MenuAdPage::Fields(FieldTable& t) { t.Add("CloseBtn", CloseBtn); }

}  // namespace glimmerfold
