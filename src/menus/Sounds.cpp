/*
 * Sizes three pictures for the design page, then lets each press swap the two faces and set
 * AudioListener::pause to match. The branches of Update mirror each other, so two presses lead
 * back to the starting state.
 */
#include "menus/Sounds.h"

#include "platform/audio/AudioListener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/ui/GuiTextureSizer.h"
#include "platform/ui/PictureTap.h"
#include "platform/ui/ScreenPicture.h"

namespace glimmerfold {

void Sounds::Fields(FieldTable& t) { GF_FIELDS(t, buildTexPageWidth, buildTexPageHeight); }

void Sounds::Awake() {
  // Awake runs ahead of Start, so the page size is in place when SizeDesignPage reads it.
  buildTexPageWidth = 1280;
  buildTexPageHeight = 800;
}

void Sounds::Start() {
  SizeDesignPage(gameObject(), {{Soundbg.get(), 157, 55}, {SoundONdummy.get(), 73, 46}, {SoundOFFdummy.get(), 73, 46}},
                 float(buildTexPageWidth), float(buildTexPageHeight));
  allTextures.clear();
  // Inactive pictures are included, which matters because one of the two faces is normally hidden.
  for (ScreenPicture* p : gameObject().GetComponentsInChildren<ScreenPicture>(true)) allTextures.emplace_back(p);
}

void Sounds::Update() {
  // Only the face that is shown answers, so one press never pauses and resumes at once
  // where the two faces overlap.
  if (PictureTap::Down(SoundONdummy)) {
    if (SoundOFFdummy) SoundOFFdummy->gameObject().SetActive(true);
    SoundONdummy->gameObject().SetActive(false);
    AudioListener::pause = true;
  } else if (PictureTap::Down(SoundOFFdummy)) {
    AudioListener::pause = false;
    SoundOFFdummy->gameObject().SetActive(false);
    if (SoundONdummy) SoundONdummy->gameObject().SetActive(true);
  }
}

}  // namespace glimmerfold
