/*
 * Checks audio playback by running frames and reading the state of sources and voices, with no
 * sound device needed. Most tests share a half-second clip, which lasts 30 frames at pitch 1, so
 * expected lengths and positions can be worked out in frames. A source has one main voice, started
 * by Play, and may carry further one-shot voices beside it. Where an output is attached, its
 * counters show whether started voices were also stopped. The last test checks the clip library
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/ClipLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

using namespace glimmerfold;

namespace {

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    // These listener values are static and some tests change them, so each test begins by setting
    // them back.
    AudioListener::pause = false;
    AudioListener::volume = 1.f;
  }
  Engine engine;
  NullAudioOutput output;
  AudioClipPtr halfSecond = std::make_shared<AudioClip>("half", 0.5f);  // 30 frames at pitch 1

  AudioSource* MakeSource(const std::string& name = "speaker") {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = halfSecond;
    return s;
  }
  AudioSystem& audio() { return engine.System<AudioSystem>(); }
  // Frames until the source stops playing (gives up after 1000).
  int FramesPlaying(AudioSource* s) {
    // The frame in which the sound ends is counted too. A silent source gives 0, and one that
    // never ends gives 1000.
    int n = 0;
    while (s->isPlaying() && n < 1000) {
      engine.RunFrames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(AudioTest, PlaysForTheClipLengthOverPitchInRealTime) {
  struct Case {
    float pitch, timeScale;
    // Expected frames are 0.5 s divided by pitch, times 60: pitch 2 gives 0.25 s, or 15 frames.
    int frames;
  } cases[] = {{1, 1, 30}, {2, 1, 15}, {0.5f, 1, 60}, {1, 0, 30}};  // time scale 0 does not stop sound
  for (auto c : cases) {
    AudioSource* s = MakeSource();
    s->pitch = c.pitch;
    Time::timeScale = c.timeScale;
    s->Play();
    EXPECT_EQ(FramesPlaying(s), c.frames) << "pitch " << c.pitch << " time scale " << c.timeScale;
  }
}

TEST_F(AudioTest, OneShotsOverlapOnOneSourceAndOutliveARestartedMainClip) {
  audio().SetOutput(&output);
  AudioSource* s = MakeSource();
  s->PlayOneShot(halfSecond);
  engine.RunFrames(15);
  s->PlayOneShot(halfSecond, 0.5f);
  s->Play();
  EXPECT_EQ(audio().VoicesOf(*s).size(), 3u);
  engine.RunFrames(10);
  s->Play();  // restarts only the main voice
  EXPECT_EQ(audio().VoicesOf(*s).size(), 3u);
  // Thirty frames after the start the first one-shot is over, the second has played 15 frames and
  // the restarted main clip 5. The main clip therefore has 25 left and outlasts the second
  // one-shot's 15.
  engine.RunFrames(5);  // the first one-shot is done (30 frames)
  EXPECT_EQ(audio().VoicesOf(*s).size(), 2u);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 5 / 60.0, 1e-4);
  EXPECT_EQ(FramesPlaying(s), 25);  // the restarted main clip ends last
  // Two one-shots and two main starts make four; the main voice replaced by the restart counts as
  // stopped as well.
  EXPECT_EQ(output.started, 4);
  EXPECT_EQ(output.stopped, 4);
}

TEST_F(AudioTest, LoopPlaysUntilStoppedAndWrapsItsPosition) {
  AudioSource* s = MakeSource();
  s->loop = true;
  s->Play();
  engine.RunFrames(100);
  EXPECT_TRUE(s->isPlaying());
  // After 100 frames, 1.667 s, the clip has gone round three times and stands at about 0.167 s.
  EXPECT_NEAR(s->time(), std::fmod(100 / 60.0, 0.5), 1e-4);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.f);
}

TEST_F(AudioTest, GlobalPauseFreezesEverySourceAndSourcePauseHidesPlaying) {
  AudioSource* a = MakeSource("a");
  AudioSource* b = MakeSource("b");
  a->Play();
  b->Play();
  engine.RunFrames(10);
  AudioListener::pause = true;
  engine.RunFrames(100);
  EXPECT_TRUE(a->isPlaying());  // still playing, only held
  EXPECT_NEAR(a->time(), 10 / 60.0, 1e-4);
  AudioListener::pause = false;
  b->Pause();
  EXPECT_FALSE(b->isPlaying());
  // Both had played 10 of their 30 frames. While a plays its last 20, b stays at its position and
  // has the same 20 left after UnPause.
  EXPECT_EQ(FramesPlaying(a), 20);
  EXPECT_NEAR(b->time(), 10 / 60.0, 1e-4);
  b->UnPause();
  EXPECT_EQ(FramesPlaying(b), 20);
}

TEST_F(AudioTest, MuteSilencesButKeepsPlayingAndVolumesMultiply) {
  AudioSource* s = MakeSource();
  s->mute = true;
  s->Play();
  engine.RunFrames(1);
  // The muted voice is still in the list; only its volume is zero.
  EXPECT_EQ(audio().voices().at(0).volume, 0.f);
  s->mute = false;
  s->volume = 0.5f;
  AudioListener::volume = 0.5f;
  s->PlayOneShot(halfSecond, 0.5f);
  engine.RunFrames(1);
  // Source 0.5 times listener 0.5 gives 0.25, and the one-shot's own 0.5 halves that to 0.125.
  EXPECT_FLOAT_EQ(audio().voices().at(0).volume, 0.25f);
  EXPECT_FLOAT_EQ(audio().voices().at(1).volume, 0.125f);
  EXPECT_EQ(FramesPlaying(s), 29);  // the one-shot, started a frame later, ends last
}

TEST_F(AudioTest, PlayOnAwakeFollowsEnablingAndDisablingStopsAndDestroyingRemoves) {
  audio().SetOutput(&output);
  // The clip is set after the source is added, yet the source plays as soon as Instantiate
  // returns, so playing on awake has to come after this function is done.
  Template music{"Music", [this](GameObject& g) {
                   auto* s = g.AddComponent<AudioSource>();
                   s->clip = halfSecond;
                   s->loop = true;
                 }};
  GameObject* g = Instantiate(music);
  auto* s = g->GetComponent<AudioSource>();
  EXPECT_TRUE(s->isPlaying());
  engine.RunFrames(10);
  g->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  s->Play();  // a disabled source plays nothing
  EXPECT_FALSE(s->isPlaying());
  g->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  // Disabling stops the clip rather than pausing it, so after 10 frames played it begins at 0
  // again.
  EXPECT_EQ(s->time(), 0.f);
  Destroy(g);
  engine.RunFrames(1);
  EXPECT_TRUE(audio().voices().empty());
  EXPECT_EQ(output.started, output.stopped);
}

TEST_F(AudioTest, LibraryClipsAreMadeOnceAndSoundWithinRange) {
  for (const std::string& name : ClipLibrary::Names()) {
    AudioClipPtr clip = ClipLibrary::Get(name);
    ASSERT_TRUE(clip) << name;
    // Compares the shared pointers, so the second request has to return the very same clip and not
    // an equal copy.
    EXPECT_EQ(ClipLibrary::Get(name), clip) << name;
    const auto& pcm = clip->samples();
    // The number of samples divided by the rate is the duration in seconds, which must agree with
    // the stated length to a millisecond.
    EXPECT_NEAR(double(pcm.size()) / AudioClip::kSampleRate, clip->length(), 1e-3) << name;
    float peak = 0;
    for (float v : pcm) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.05f) << name;
    EXPECT_LE(peak, 1.f) << name;
    if (name.find("Music") != std::string::npos) {
      EXPECT_GE(clip->length(), 8.f) << name;
      EXPECT_LE(clip->length(), 16.f) << name;
    }
  }
  EXPECT_EQ(ClipLibrary::Get("buttonSound"), ClipLibrary::Get("Click"));
  EXPECT_EQ(ClipLibrary::Get("NoSuchSound"), nullptr);
}

}  // namespace
