#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "gameplay/LevelWorld.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "render/SdlAudioOutput.h"

using namespace glimmerfold;

namespace {

using gf::render::SdlAudioOutput;
// What one voice at full volume comes out as, below the limiter's ceiling.
constexpr float kGain = SdlAudioOutput::kHeadroom;

// The mixer is driven directly (Mix), so these run without a sound card.
class SdlAudioOutputTest : public ::testing::Test {
 protected:
  SdlAudioOutput out;
  AudioClipPtr ramp = AudioClip::FromSamples("ramp", [] {
    std::vector<float> s(100);
    for (size_t i = 0; i < s.size(); ++i) s[i] = float(i) / 100.f;
    return s;
  }());

  AudioVoice Voice(int id, float volume = 1, float pitch = 1, bool loop = false) {
    AudioVoice v;
    v.id = id;
    v.clip = ramp;
    v.volume = volume;
    v.pitch = pitch;
    v.loop = loop;
    return v;
  }
  std::vector<float> Mix(int frames) {
    std::vector<float> buf(size_t(frames) * 2, 0.f);
    out.Mix(buf.data(), frames);
    return buf;
  }
};

TEST_F(SdlAudioOutputTest, VoicesPlayAtTheirVolumeAndPitchThenEnd) {
  out.StartVoice(Voice(1, 0.5f));
  std::vector<float> a = Mix(10);
  EXPECT_FLOAT_EQ(a[2 * 4], kGain * 0.5f * 0.04f);      // left
  EXPECT_FLOAT_EQ(a[2 * 4 + 1], kGain * 0.5f * 0.04f);  // right
  out.StopVoice(1);
  out.StartVoice(Voice(2, 1, 2.f));  // twice as fast: every other sample
  std::vector<float> b = Mix(60);
  EXPECT_FLOAT_EQ(b[2 * 10], kGain * 0.2f);
  EXPECT_FLOAT_EQ(b[2 * 55], 0.f);  // the clip ran out after 50 frames
  EXPECT_EQ(out.activeVoices(), 0);
}

TEST_F(SdlAudioOutputTest, LoopsWrapAndVoicesAddUp) {
  AudioVoice v = Voice(3, 1, 1, true);
  v.position = 90.0 / AudioClip::kSampleRate;  // starts near the end
  out.StartVoice(v);
  out.StartVoice(Voice(4, 1));
  std::vector<float> a = Mix(20);
  EXPECT_FLOAT_EQ(a[0], kGain * (0.9f + 0.f));
  EXPECT_NEAR(a[2 * 12], kGain * (0.02f + 0.12f), 1e-5f);  // the loop is back at its start
  EXPECT_EQ(out.activeVoices(), 2);
}

TEST_F(SdlAudioOutputTest, PausesHoldTheVoicesWhereTheyAre) {
  out.StartVoice(Voice(5));
  Mix(10);
  out.Update({Voice(5)}, true, 1);  // the listener pauses
  EXPECT_FLOAT_EQ(Mix(10)[0], 0.f);
  out.Update({Voice(5)}, false, 1);
  EXPECT_FLOAT_EQ(Mix(1)[0], kGain * 0.10f);
  AudioVoice held = Voice(5);
  held.paused = true;  // the source pauses
  out.Update({held}, false, 1);
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.f);
  out.StopVoice(5);
  out.Update({}, false, 1);
  EXPECT_EQ(out.activeVoices(), 0);
}

TEST_F(SdlAudioOutputTest, LoudMixesAreHeldAtTheCeilingAndRecover) {
  for (int id = 10; id < 14; ++id) {
    AudioVoice v = Voice(id);
    v.position = 99.0 / AudioClip::kSampleRate;
    out.StartVoice(v);
  }
  EXPECT_FLOAT_EQ(Mix(1)[0], SdlAudioOutput::kCeiling);  // four voices at 0.99: held, not cut off
  // A quiet voice right after is still ducked, then comes back to its level.
  AudioClipPtr hum = AudioClip::FromSamples("hum", std::vector<float>(AudioClip::kSampleRate, 0.2f));
  AudioVoice quiet;
  quiet.id = 20;
  quiet.clip = hum;
  out.StartVoice(quiet);
  std::vector<float> after = Mix(AudioClip::kSampleRate / 2);
  EXPECT_LT(after[0], kGain * 0.2f * 0.99f);
  EXPECT_NEAR(after[after.size() - 2], kGain * 0.2f, 1e-3f);
}

// The loudest thing the game plays at once: the shot and the glass it breaks, started on
// the same frame by a real hit in a level. Mixed as the sound card asks for it (blocks of
// 1024 frames), nothing reaches full scale and the hit stays loud.
TEST(SdlAudioMixTest, AShotAndTheGlassItBreaksDoNotClip) {
  for (const char* bottle : {"BottleBlue", "BottleSpecial"}) {
    SCOPED_TRACE(bottle);
    LevelWorld level;
    SdlAudioOutput out;
    level.world.engine->System<AudioSystem>().SetOutput(&out);
    level.Start(std::string("object ") + bottle + " 0 1.2 10\n");
    level.TapShoot();
    ASSERT_GT(GameManager::score, 0) << "the shot missed the bottle";
    std::vector<float> buf(1024 * 2);
    int atFullScale = 0;
    float peak = 0;
    for (int block = 0; block < 20; ++block) {
      std::fill(buf.begin(), buf.end(), 0.f);
      out.Mix(buf.data(), 1024);
      for (float s : buf) {
        atFullScale += std::fabs(s) >= 0.999f ? 1 : 0;
        peak = std::max(peak, std::fabs(s));
      }
    }
    level.world.engine->System<AudioSystem>().SetOutput(nullptr);
    EXPECT_EQ(atFullScale, 0);
    EXPECT_LE(peak, SdlAudioOutput::kCeiling);
    EXPECT_GT(peak, 0.6f);
  }
}

// Opening takes a real driver: SDL's dummy one plays into nothing; a driver that does not
// exist leaves the game silent, with one line in the log.
TEST(SdlAudioDeviceTest, OpensOnTheDummyDriverAndRunsSilentWithout) {
  struct Case {
    const char* driver;
    bool opens;
  };
  for (Case c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    SdlAudioOutput out;
    EXPECT_EQ(out.Open(), c.opens);
    EXPECT_EQ(out.isOpen(), c.opens);
    AudioVoice v;
    v.id = 1;
    v.clip = AudioClip::FromSamples("tick", std::vector<float>(441, 0.5f));
    out.StartVoice(v);  // playing works either way
    out.Update({v}, false, 1);
    out.Close();
    EXPECT_FALSE(out.isOpen());
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
