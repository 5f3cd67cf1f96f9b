/*
 * Checks that the settings page mirrors the stored sound and music switches and that its toggles
 * write them back. A hook set by the fixture adds a Settings component and two button pairs when
 * the settings page is built, and Shown() turns the active buttons into text such as "on/off". In
 * the store 0 means on, so a test writes its preferences first, then opens the page, then
 * compares. The music tests also follow the switch through to track volumes and to the mute flag
 * of a background source.
 */
#include <gtest/gtest.h>

#include "menus/CheckBgSound.h"
#include "menus/MenuFixture.h"
#include "menus/Settings.h"
#include "platform/services/PrefStore.h"

using namespace glimmerfold;

namespace {

class SettingsTest : public MenuFixture {
 protected:
  Ref<Settings> settings;
  Ref<GameObject> soundOn, soundOff, musicOn, musicOff;

  SettingsTest() {
    // Set in the constructor so that it is in place before a test body calls LoadMenu. Building
    // the page again replaces the refs, so Shown() reads the newest buttons.
    onPage = [this](GameObject& page, const std::string& name) {
      if (name != "settings") return;
      auto* s = page.AddComponent<Settings>();
      s->soundOnBtn = soundOn = GameObject::Create("soundOnBtn", &page.transform());
      s->soundOffBtn = soundOff = GameObject::Create("soundOffBtn", &page.transform());
      s->musicOnBtn = musicOn = GameObject::Create("musicOnBtn", &page.transform());
      s->musicOffBtn = musicOff = GameObject::Create("musicOffBtn", &page.transform());
      settings = s;
    };
  }
  void OpenSettings() {
    LoadMenu();
    menu->ShowPage("settings");
    engine.RunFrames(1);
  }
  // "on"/"off" for each pair, as the page shows it.
  std::string Shown() {
    auto pair = [](const Ref<GameObject>& on, const Ref<GameObject>& off) -> std::string {
      // Equal states, both active or both inactive, give "both", so a pair reads as on or off only
      // when exactly one button is active.
      if (on->activeSelf() == off->activeSelf()) return "both";
      return on->activeSelf() ? "on" : "off";
    };
    return pair(soundOn, soundOff) + "/" + pair(musicOn, musicOff);
  }
};

TEST_F(SettingsTest, StartShowsTheStoredSwitches) {
  struct Case {
    int sound, music;
    const char* shown;
  };
  // A value other than 0 and 1 counts as off.
  const Case cases[] = {{0, 0, "on/on"}, {1, 0, "off/on"}, {0, 1, "on/off"}, {1, 1, "off/off"}, {7, 0, "off/on"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    PrefStore::SetInt("soundKey", c.sound);
    PrefStore::SetInt("musicKey", c.music);
    OpenSettings();
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(SettingsTest, NewInstallationShowsBothOn) {
  OpenSettings();
  EXPECT_EQ(Shown(), "on/on");
  // Showing the default must not store it: the key stays absent until something writes it.
  EXPECT_FALSE(PrefStore::HasKey("soundKey"));
}

TEST_F(SettingsTest, SoundToggleFlipsTheSwitchBackAndForth) {
  OpenSettings();
  settings->CheckSound();
  EXPECT_EQ(Shown(), "off/on");
  EXPECT_EQ(PrefStore::GetInt("soundKey"), 1);
  settings->CheckSound();
  EXPECT_EQ(Shown(), "on/on");
  EXPECT_EQ(PrefStore::GetInt("soundKey"), 0);
}

TEST_F(SettingsTest, MusicOffSilencesTheMenuTrackAndLaterPagesChangeNothing) {
  OpenSettings();
  EXPECT_EQ(Volumes(), (std::vector<float>{1, 0, 0, 0}));  // the menu page played first
  settings->CheckMusic();
  EXPECT_EQ(Shown(), "on/off");
  EXPECT_EQ(PrefStore::GetInt("musicKey"), 1);
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 0, 0}));
  menu->ShowPage("gunselection");
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 0, 0}));
  menu->ShowPage("settings");
  engine.RunFrames(1);
  settings->CheckMusic();  // back on: the menu track at full volume, no reload
  EXPECT_EQ(PrefStore::GetInt("musicKey"), 0);
  EXPECT_EQ(Volumes(), (std::vector<float>{1, 0, 0, 0}));
}

TEST_F(SettingsTest, BackgroundSourceIsMutedOnceAtStart) {
  for (int music : {0, 1}) {
    SCOPED_TRACE(music);
    PrefStore::SetInt("musicKey", music);
    LoadMenu();
    auto* source = GameObject::Create("Ambience")->AddComponent<AudioSource>();
    source->gameObject().AddComponent<CheckBgSound>();
    engine.RunFrames(1);
    EXPECT_EQ(source->mute, music == 1);
    // For music 0 the store now holds 1, yet mute has to stay false through the next frame.
    PrefStore::SetInt("musicKey", 1 - music);  // a later change waits for the next load
    engine.RunFrames(1);
    EXPECT_EQ(source->mute, music == 1);
  }
}

}  // namespace
