/*
 * Builds ten sound effects and tunes from arithmetic alone and hands them out by name. A lookup
 * goes through the recipe table, which pairs a name and a length with a maker function; the clip
 * receives all three, and a cache keeps one clip per recipe. Each maker starts from a silent
 * buffer, mixes notes into it and may then filter or clip the sum. The table states a clip's
 * length separately from the maker's buffer, so the two must be changed together.
 */
#include "content/ClipLibrary.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "platform/base/Log.h"

namespace glimmerfold {

namespace {

constexpr float kRate = float(AudioClip::kSampleRate);
constexpr float kTwoPi = 6.28318530718f;

// Rounds to the nearest sample, so a product that float arithmetic leaves just under a whole count
// doesn't lose one.
std::vector<float> Silence(float seconds) { return std::vector<float>(size_t(std::lround(seconds * kRate)), 0.f); }

// Small deterministic noise source, so every run makes the same sounds.
struct Noise {
  uint32_t state;
  // Zero would stay zero through the shifts and XORs in Next(), so that seed becomes 1.
  explicit Noise(uint32_t seed) : state(seed ? seed : 1) {}
  float Next() {  // -1..1
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) / 2147483648.f - 1.f;
  }
};

// Twelve steps double the frequency around note 69 at 440 Hz, so 81 gives 880 Hz.
float Midi(float note) { return 440.f * std::pow(2.f, (note - 69.f) / 12.f); }

enum class Wave { Sine, Square, Triangle, Noise };

// Only the fraction of the phase counts, so callers may let it grow past 1. The triangle climbs
// from -1 at 0 to 1 at 0.5 and falls back; duty affects only the square, and noise takes one fresh
// value per call.
float Osc(Wave w, float phase, float duty, Noise& n) {  // phase in cycles
  float f = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(kTwoPi * f);
    case Wave::Square:
      return f < duty ? 1.f : -1.f;
    case Wave::Triangle:
      return f < 0.5f ? 4.f * f - 1.f : 3.f - 4.f * f;
    case Wave::Noise:
      return n.Next();
  }
  return 0;
}

// Adds one note: a wave at a fixed frequency (or sweeping from freq to freqEnd), with a
// short attack and a release that ends inside the note, so loops stay seamless.
struct Note {
  // The makers fill these fields by position, so reordering them would change every sound.
  float start = 0, length = 0.1f;  // seconds
  float freq = 440, freqEnd = 0;   // Hz; freqEnd 0: no sweep
  float gain = 0.2f;
  Wave wave = Wave::Square;
  float duty = 0.5f;
  float attack = 0.004f, decay = 0;  // decay > 0: exponential fall, seconds per 1/e
};

// Mixes into buf instead of overwriting it, so notes can overlap; whatever runs past the end of
// the buffer is dropped, not wrapped to the start.
void Add(std::vector<float>& buf, const Note& n, Noise& noise) {
  size_t begin = size_t(std::max(0.f, n.start) * kRate);
  size_t count = size_t(n.length * kRate);
  float phase = 0;
  // Short notes get a shorter fade: 0.01 s gives 0.003 s, while notes of about 0.067 s or more get
  // the full 0.02 s.
  const float release = std::min(0.02f, n.length * 0.3f);
  for (size_t i = 0; i < count && begin + i < buf.size(); ++i) {
    float t = float(i) / kRate;
    // The sweep moves by equal ratios, so 1800 to 900 Hz passes about 1273 Hz halfway. Summing the
    // phase sample by sample keeps the wave continuous while the pitch moves.
    float f = n.freqEnd > 0 ? n.freq * std::pow(n.freqEnd / n.freq, t / n.length) : n.freq;
    phase += f / kRate;
    float env = 1.f;
    if (t < n.attack) env = t / n.attack;
    if (n.decay > 0) env *= std::exp(-t / n.decay);
    float left = n.length - t;
    if (left < release) env *= left / release;
    buf[begin + i] += n.gain * env * Osc(n.wave, phase, n.duty, noise);
  }
}

// One-pole low-pass over the whole buffer (cutoff in Hz).
void LowPass(std::vector<float>& buf, float cutoff) {
  float a = 1.f - std::exp(-kTwoPi * cutoff / kRate);
  float y = 0;
  for (float& s : buf) s = y += a * (s - y);
}

// Squeezes peaks into -1..1 without a hard edge: a sum of 1.7 comes out near 0.94.
void SoftClip(std::vector<float>& buf) {
  for (float& s : buf) s = std::tanh(s);
}

std::vector<float> MakeClick() {
  auto buf = Silence(0.06f);
  Noise n(7);
  Add(buf, {0, 0.05f, 1800, 900, 0.5f, Wave::Sine, 0.5f, 0.001f, 0.012f}, n);
  Add(buf, {0, 0.01f, 1, 0, 0.15f, Wave::Noise, 0.5f, 0.0005f, 0.003f}, n);
  return buf;
}

std::vector<float> MakeGunShot() {
  auto crack = Silence(0.35f);
  Noise n(11);
  Add(crack, {0, 0.35f, 1, 0, 0.9f, Wave::Noise, 0.5f, 0.0005f, 0.05f}, n);
  // Filtered before the thump is mixed in, so only the noise is dulled. The adding loop relies on
  // both buffers having the same length.
  LowPass(crack, 2500);
  auto thump = Silence(0.35f);
  Add(thump, {0, 0.3f, 140, 45, 0.8f, Wave::Sine, 0.5f, 0.001f, 0.08f}, n);
  for (size_t i = 0; i < crack.size(); ++i) crack[i] += thump[i];
  SoftClip(crack);
  return crack;
}

// Glassy shards: a hiss and a spray of high partials that ring out.
void AddShards(std::vector<float>& buf, uint32_t seed, float spread, float gain) {
  Noise n(seed);
  // The hiss has its own generator, so changing its length doesn't shift the random starts and
  // pitches drawn from n.
  Noise hiss(seed * 3 + 1);
  auto h = Silence(float(buf.size()) / kRate);
  Add(h, {0, 0.12f, 1, 0, gain * 0.6f, Wave::Noise, 0.5f, 0.0005f, 0.03f}, hiss);
  for (size_t i = 1; i < h.size(); ++i) buf[i] += h[i] - 0.85f * h[i - 1];  // crude high-pass
  for (int k = 0; k < 14; ++k) {
    // Maps -1..1 to 0..1, which puts starts within spread and, below, pitches between 2200 and
    // 6400 Hz.
    float start = (n.Next() * 0.5f + 0.5f) * spread;
    float freq = 2200.f + (n.Next() * 0.5f + 0.5f) * 4200.f;
    Add(buf, {start, 0.25f, freq, 0, gain * 0.12f, Wave::Sine, 0.5f, 0.001f, 0.05f}, n);
  }
}

std::vector<float> MakeBottle() {
  auto buf = Silence(0.5f);
  AddShards(buf, 23, 0.15f, 0.8f);
  SoftClip(buf);
  return buf;
}

std::vector<float> MakeSpecialBottle() {
  auto buf = Silence(0.8f);
  AddShards(buf, 29, 0.12f, 0.7f);
  Noise n(31);
  const float chime[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  for (int i = 0; i < 4; ++i)
    Add(buf, {0.05f + 0.09f * float(i), 0.45f, Midi(chime[i]), 0, 0.18f, Wave::Triangle, 0.5f, 0.002f, 0.15f}, n);
  SoftClip(buf);
  return buf;
}

std::vector<float> MakeDeath() {
  auto buf = Silence(1.2f);
  Noise n(41);
  Add(buf, {0, 1.15f, 380, 70, 0.35f, Wave::Square, 0.4f, 0.01f, 0.6f}, n);
  // Both ends of this sweep are half those of the first over the same time, so the voice stays an
  // octave below it.
  Add(buf, {0, 1.15f, 190, 35, 0.25f, Wave::Triangle, 0.5f, 0.01f, 0.7f}, n);
  LowPass(buf, 1600);
  return buf;
}

std::vector<float> MakeAlert() {
  // The beeps end at 0.25 s; the silence after them separates the pairs when the clip loops.
  auto buf = Silence(0.5f);
  Noise n(43);
  Add(buf, {0.0f, 0.09f, 880, 0, 0.22f, Wave::Square, 0.5f, 0.002f, 0}, n);
  Add(buf, {0.16f, 0.09f, 880, 0, 0.22f, Wave::Square, 0.5f, 0.002f, 0}, n);
  return buf;
}

// A looping chiptune: bass on the chord root, an arpeggio, a light lead and hats.
struct Song {
  float bpm;
  int root;                 // MIDI note of the key
  std::vector<int> chords;  // semitones above root, one chord per bar
  bool minor;
  std::vector<int> arp;   // chord-tone steps, one per eighth note
  std::vector<int> lead;  // scale steps per quarter note of a two-bar phrase, -99 rests
};

float SongLength(const Song& s) { return float(s.chords.size()) * 4.f * 60.f / s.bpm; }

std::vector<float> MakeSong(const Song& s) {
  auto buf = Silence(SongLength(s));
  Noise n(uint32_t(s.root * 131 + int(s.bpm)));
  const float beat = 60.f / s.bpm;
  const int third = s.minor ? 3 : 4;
  const int majorScale[] = {0, 2, 4, 5, 7, 9, 11};
  const int minorScale[] = {0, 2, 3, 5, 7, 8, 10};
  const int* scale = s.minor ? minorScale : majorScale;
  auto scaleNote = [&](int step) {
    // Rounds the octave down for negative steps too, which keeps idx in 0..6. Step -1 gives octave
    // -1 and idx 6, the last scale note below the root; plain division would give idx -1, outside
    // the array.
    int oct = step >= 0 ? step / 7 : -((6 - step) / 7);
    int idx = step - oct * 7;
    return s.root + 12 * oct + scale[idx];
  };
  for (size_t bar = 0; bar < s.chords.size(); ++bar) {
    float barStart = float(bar) * 4.f * beat;
    int c = s.root + s.chords[bar];
    // Bass: root on beats 1 and 3, fifth on 2 and 4.
    for (int b = 0; b < 4; ++b) {
      // For a chord root of 60 the bass alternates between 36 and 43.
      int note = c - 24 + (b % 2 ? 7 : 0);
      Add(buf, {barStart + float(b) * beat, beat * 0.9f, Midi(float(note)), 0, 0.22f, Wave::Triangle, 0.5f, 0.005f, 0},
          n);
    }
    // Arpeggio in eighths.
    const int tones[] = {0, third, 7, 12};
    for (int e = 0; e < 8; ++e) {
      // The first modulo repeats a pattern shorter than eight steps; the second keeps the index
      // inside tones, provided no step is negative.
      int note = c + tones[s.arp[size_t(e) % s.arp.size()] % 4];
      Add(buf,
          {barStart + float(e) * beat * 0.5f, beat * 0.45f, Midi(float(note)), 0, 0.06f, Wave::Square, 0.25f, 0.003f,
           beat * 0.4f},
          n);
    }
    // Lead phrase over two bars.
    for (int q = 0; q < 4; ++q) {
      // Even bars read entries 0 to 3 and odd bars 4 to 7, so lead must hold eight entries.
      int step = s.lead[(bar % 2) * 4 + size_t(q)];
      if (step == -99) continue;
      Add(buf,
          {barStart + float(q) * beat, beat * 0.85f, Midi(float(scaleNote(step) + 12)), 0, 0.07f, Wave::Square, 0.5f,
           0.006f, beat * 0.8f},
          n);
    }
    // Hats on the off-beats.
    for (int b = 0; b < 4; ++b)
      Add(buf, {barStart + (float(b) + 0.5f) * beat, 0.04f, 1, 0, 0.05f, Wave::Noise, 0.5f, 0.001f, 0.01f}, n);
  }
  LowPass(buf, 7000);
  return buf;
}

// Recipes() reads the songs' lengths on its first call, so that call must come after these globals
// are constructed, not from another file's static initialiser. Eight bars at 120 bpm last 16 s.
const Song kMenu{120, 60, {0, 9, 5, 7, 0, 9, 5, 7}, false, {0, 1, 2, 3, 2, 1, 2, 1}, {4, 2, 0, 2, 4, 4, 4, -99}};
const Song kSelection{140, 62, {0, 5, 7, 5, 0, 5, 7, 7}, false, {0, 2, 1, 2, 3, 2, 1, 2}, {0, 2, 4, 7, 6, 4, 2, -99}};
const Song kComplete{150, 65, {0, 5, 7, 0, 0, 5, 7, 0}, false, {0, 1, 2, 3, 3, 2, 1, 0}, {0, 4, 7, 9, 7, -99, 11, -99}};
const Song kFailed{96, 57, {0, 8, 3, 7}, true, {0, 1, 2, 1, 0, 1, 2, 1}, {4, 3, 2, -99, 1, 0, -1, -99}};

struct Recipe {
  const char* name;
  float length;
  std::function<std::vector<float>()> make;
};

const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes = {
      {"Click", 0.06f, MakeClick},
      {"GunShoot", 0.35f, MakeGunShot},
      {"BottleShoot", 0.5f, MakeBottle},
      {"SpclBottleShoot", 0.8f, MakeSpecialBottle},
      {"DeathSound", 1.2f, MakeDeath},
      {"LowTimeAlert", 0.5f, MakeAlert},
      {"MenuMusic", SongLength(kMenu), [] { return MakeSong(kMenu); }},
      {"SelectionMusic", SongLength(kSelection), [] { return MakeSong(kSelection); }},
      {"CompleteMusic", SongLength(kComplete), [] { return MakeSong(kComplete); }},
      {"FailedMusic", SongLength(kFailed), [] { return MakeSong(kFailed); }},
  };
  return recipes;
}

std::string_view Resolve(std::string_view name) { return name == "buttonSound" ? std::string_view("Click") : name; }

// The pointer stays valid because the table is static and isn't changed once built. Names match by
// exact case.
const Recipe* FindRecipe(std::string_view name) {
  name = Resolve(name);
  for (auto& r : Recipes())
    if (name == r.name) return &r;
  return nullptr;
}

}  // namespace

AudioClipPtr ClipLibrary::Get(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, AudioClipPtr, std::less<>> cache;
  const Recipe* r = FindRecipe(name);
  if (!r) {
    LogWarning("ClipLibrary: no sound named \"" + std::string(name) + "\"; expected one of the names in ClipLibrary.h");
    return nullptr;
  }
  // Held from the search to the insertion, so two threads asking at once still share one clip.
  std::lock_guard lock(mutex);
  // Keyed by the recipe's name, not the requested one, so an alias finds the same clip.
  auto it = cache.find(r->name);
  if (it != cache.end()) return it->second;
  auto clip = std::make_shared<AudioClip>(r->name, r->length, r->make);
  cache.emplace(r->name, clip);
  return clip;
}

bool ClipLibrary::Has(std::string_view name) { return FindRecipe(name) != nullptr; }

std::vector<std::string> ClipLibrary::Names() {
  std::vector<std::string> out;
  for (auto& r : Recipes()) out.push_back(r.name);
  out.push_back("buttonSound");
  return out;
}

}  // namespace glimmerfold
