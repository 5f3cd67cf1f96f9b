/*
 * Checks which audio source carries each effect by counting voices in the audio system. The
 * fixture builds a controller with a source of its own and two child sources for bottle shots,
 * then runs one frame before the test body starts. Effects obey the stored sound switch, where 1
 * silences them and 0 lets them play.
 */
#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "core/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"

using namespace glimmerfold;

namespace {

class SoundControllerTest : public ::testing::Test {
 protected:
  SoundControllerTest() {
    gf::log::SetStderr(false);
    PrefStore::OpenInMemory();
    GameObject* g = GameObject::Create("SoundController");
    own = g->AddComponent<AudioSource>();
    // Voices are counted per source, so no source may start without a call from the test.
    own->playOnAwake = false;
    sounds = g->AddComponent<SoundController>();
    for (int i = 0; i < 2; ++i) {
      auto* s = GameObject::Create("Bottle", &g->transform())->AddComponent<AudioSource>();
      s->playOnAwake = false;
      sounds->audioSources.emplace_back(s);
      bottle[i] = s;
    }
    engine.RunFrames(1);
  }
  ~SoundControllerTest() override { gf::log::SetStderr(true); }
  size_t Voices(AudioSource* s) { return engine.System<AudioSystem>().VoicesOf(*s).size(); }

  // Members are constructed before the constructor body runs, so the engine exists when the body
  // creates its objects.
  Engine engine;
  AudioSource* own = nullptr;
  AudioSource* bottle[2] = {};
  SoundController* sounds = nullptr;
};

TEST_F(SoundControllerTest, BottleShotsAlternateWhileTheFirstSourcePlays) {
  EXPECT_EQ(SoundController::Static.get(), sounds);
  sounds->Playbottleshoot();
  EXPECT_EQ(Voices(bottle[0]), 1u);
  sounds->Playbottleshoot();  // the first is still playing
  EXPECT_EQ(Voices(bottle[1]), 1u);
  engine.RunFrames(60);  // both breaks are over
  sounds->Playbottleshoot();
  // With both sources idle again the shot has to land on the first one, leaving the second without
  // a voice.
  EXPECT_EQ(Voices(bottle[0]), 1u);
  EXPECT_EQ(Voices(bottle[1]), 0u);
}

TEST_F(SoundControllerTest, EffectsOffMeansSilence) {
  PrefStore::SetInt(PrefKeys::soundKey, 1);
  sounds->playgunshot();
  sounds->PlayClickSound();
  sounds->Playbottleshoot();
  sounds->playSpclbottleShoot();
  // The sizes are unsigned, so the sum is 0 only if no source has a voice.
  EXPECT_EQ(Voices(own) + Voices(bottle[0]) + Voices(bottle[1]), 0u);
  PrefStore::SetInt(PrefKeys::soundKey, 0);
  sounds->playgunshot();
  sounds->playgunshot();  // overlapping shots on the controller's own source
  EXPECT_EQ(Voices(own), 2u);
}

}  // namespace
