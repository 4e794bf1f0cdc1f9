/*
 * Turns a note into samples for an instrument chosen by name. FindInstrument looks the name up in
 * a table whose entries pair a shared generator with a preset: a delay line for plucked strings,
 * summed harmonics for held tones, decaying modes for struck metal and wood, and filtered noise or
 * a buzz for the rest. Each generator allocates its own buffer, fills it sample by sample and
 * passes it through a fade at both ends. Those that use noise draw it from the caller's generator,
 * so what was rendered earlier affects what they produce.
 */
#include "Instruments.h"

#include <array>
#include <complex>
#include <span>
#include <utility>

namespace qingya::synth {
namespace {

/// Pitch and filters move slowly, so they are worked out once in this many samples.
constexpr size_t kControlStride = 16;

/// A slide holds its first pitch for a moment and arrives well before the note ends, as a finger does.
float FingeredHertz(const Note& note, float time, float vibratoDepth) {
  constexpr float kVibratoHertz = 5.3f;
  // For a note of one second this is 0.4, so the argument of Ease passes 0 at 0.12 seconds and 1
  // at 0.52. A note of half a second gets 0.3, and the slide lies between 0.09 and 0.39.
  const float slideSeconds = std::min(0.4f, static_cast<float>(note.seconds) * 0.6f);
  const float slide = Ease(time / slideSeconds - 0.3f);
  const float vibrato = vibratoDepth * Ease((time - 0.2f) / 0.5f) * std::sin(kTurn * kVibratoHertz * time);
  return std::lerp(note.hertz, note.endHertz, slide) * (1 + vibrato);
}

/// A sweep takes the whole note.
float SweptHertz(const Note& note, float time) {
  // Moves by equal ratios in equal times: a sweep from 200 to 800 Hz is at 400 halfway. Beyond the
  // note's length the end pitch holds.
  return note.hertz *
         std::pow(note.endHertz / note.hertz, std::min(1.0f, time / static_cast<float>(note.seconds)));
}

// Both fades are multiplied in, so in a sound shorter than the two together they overlap and lower
// the peak. Neither length may be zero, as each is a divisor.
Samples Faded(Samples sound, float attack, float release) {
  const float seconds = SecondsAt(sound.size());
  for (size_t i = 0; i < sound.size(); ++i) {
    sound[i] *= Ease(SecondsAt(i) / attack) * Ease((seconds - SecondsAt(i)) / release);
  }
  return sound;
}

struct String {
  // The ring at 220 Hz; Pluck shortens it for higher notes and lengthens it for lower ones. At 440
  // Hz, 4.2 seconds become about 3.3.
  float ringSeconds;
  // Raises the exponent with which harmonics weaken: 0.9 gives n to the power -1.1, and 0.55 gives
  // the duller -1.45.
  float brightness;
  // Position along the string as a fraction of its length. Harmonics with a node near it come out
  // weak: at 0.19 the fifth has a factor of only about 0.16.
  float pluckPoint;
  float vibratoDepth;
};

/// A wave that runs round a delay line one period long, and loses a little of its edge on each round.
Samples Pluck(const Note& note, Noise& noise, const String& string) {
  constexpr int kHarmonics = 18;
  const float ring = string.ringSeconds * std::pow(220 / note.hertz, 0.35f);
  const float period = kSampleRate / note.hertz;
  // The loss is applied once per round of the delay line, so the decay is reckoned at the note's
  // frequency and not per sample.
  const float loss = DecayFactor(ring, note.hertz);
  // High notes make more rounds a second and would dull too fast, so they are smoothed less on
  // each: 0.05 at 440 Hz against the cap of 0.22 from 100 Hz down.
  const float smoothing = std::min(0.22f, 22 / note.hertz);
  const float vibratoDepth = note.seconds > 0.7 ? string.vibratoDepth : 0;
  // The loop reads up to two samples further back than the whole delay, so the lead must exceed
  // the longest delay or the index would wrap below zero. A slide from 440 to 220 Hz doubles the
  // period, giving 2.2 periods plus 5; the tenth to spare covers vibrato.
  const size_t lead = static_cast<size_t>(period * 1.1f * std::max(1.0f, note.hertz / note.endHertz)) + 5;
  // A short note is damped early: with a ring of 4.2 seconds, a note of one second lasts 2.68,
  // while one of three seconds gets the full ring.
  Samples wave(lead + SampleCount(std::min(static_cast<double>(ring),
                                           note.seconds + static_cast<double>(ring) * 0.4)));

  // Stopping at a quarter of the sample rate keeps the harmonics well below the point where they
  // would fold back as false tones.
  for (int harmonic = 1; harmonic <= kHarmonics && harmonic * note.hertz < kSampleRate / 4; ++harmonic) {
    const float n = static_cast<float>(harmonic);
    const float strength =
        0.6f * std::sin(kTurn / 2 * n * string.pluckPoint) * std::pow(n, string.brightness - 2);
    const float phase = noise.Next();
    for (size_t i = 0; i < lead; ++i) wave[i] += strength * std::sin(kTurn * n * i / period + phase);
  }
  float delay = period;
  for (size_t i = lead; i < wave.size(); ++i) {
    if (i % kControlStride == 0) delay = kSampleRate / FingeredHertz(note, SecondsAt(i), vibratoDepth);
    const size_t whole = static_cast<size_t>(delay);
    const float fraction = delay - whole;
    // Reads between two samples, since a period is rarely a whole number of them. A delay of
    // 100.25 mixes three quarters of the sample 100 back with a quarter of the one 101 back;
    // rounding would put the note out of tune.
    const auto back = [&](size_t by) { return wave[i - by] + fraction * (wave[i - by - 1] - wave[i - by]); };
    // The three weights add up to 1, so smoothing takes only the edge off and the overall decay is
    // left to the loss.
    wave[i] = loss * ((1 - 2 * smoothing) * back(whole) + smoothing * (back(whole - 1) + back(whole + 1)));
  }
  return Faded(std::move(wave), 0.002f, ring * 0.2f);
}

struct Breath {
  std::array<float, 10> harmonics;
  float hiss;
  float vibratoDepth;
  float attack;
  float release;
};

/// A held tone, blown or bowed: its upper harmonics open with the note, over a band of air.
Samples Sustain(const Note& note, Noise& noise, const Breath& breath) {
  // The extra 0.6 of the release lets the fade straddle the written end: with a release of 0.12
  // seconds it starts 0.048 before the end and finishes 0.072 after.
  Samples sound(SampleCount(note.seconds + static_cast<double>(breath.release) * 0.6));
  const size_t count = std::min(breath.harmonics.size(), static_cast<size_t>(kSampleRate / 3 / note.hertz));
  BandPass air(std::min(2 * note.hertz, 6000.0f), 2);
  float phase = 0, hertz = 0, swell = 0, opening = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    if (i % kControlStride == 0) {
      hertz = FingeredHertz(note, SecondsAt(i), breath.vibratoDepth);
      // Starts near 0.86, peaks at 1 when 35% of the sound has passed, and rests at 0.75 from 85%
      // on.
      swell =
          0.75f + 0.25f * std::sin(kTurn / 2 * std::min(1.0f, 0.15f + static_cast<float>(i) / sound.size()));
      opening = swell * (0.6f + 0.4f * Ease(SecondsAt(i) / (2 * breath.attack)));
    }
    // Phase is counted in turns and accumulated, so a change of pitch bends the wave without a
    // jump. Subtracting 1 keeps the remainder, where a reset to 0 would detune it.
    phase += hertz / kSampleRate;
    if (phase >= 1) phase -= 1;
    // Each harmonic follows from the two below it, which saves a sine for all but the first.
    const float twiceCosine = 2 * std::cos(kTurn * phase);
    float below = 0, sine = std::sin(kTurn * phase), tone = 0;
    for (size_t n = 0; n < count; ++n) {
      tone += breath.harmonics[n] * sine * (n == 0 ? 1 : opening);
      // The new sine is computed from the old pair before the exchange hands the old one to
      // `below`, so no temporary is needed.
      below = std::exchange(sine, twiceCosine * sine - below);
    }
    sound[i] = swell * (tone + breath.hiss * air.Next(noise.Next()));
  }
  return Faded(std::move(sound), breath.attack, breath.release);
}

/// One way in which a struck body vibrates.
struct Mode {
  float ratio;
  float strength;
  float ringSeconds;
};

// Modes lying close together beat: on a 500 Hz note, 1 and 1.004 differ by 2 Hz, which is heard as
// a slow shimmer.
constexpr Mode kBell[] = {{0.5f, 0.12f, 5},    {1, 0.35f, 4.5f},     {1.004f, 0.12f, 4},  {2, 0.16f, 2.6f},
                          {3.01f, 0.1f, 1.6f}, {4.17f, 0.07f, 0.9f}, {5.43f, 0.04f, 0.5f}};
constexpr Mode kChime[] = {{1, 0.5f, 1.6f}, {2.76f, 0.12f, 0.5f}, {5.4f, 0.05f, 0.18f}};
constexpr Mode kBlock[] = {{1, 0.7f, 0.11f}, {1.58f, 0.25f, 0.06f}, {2.9f, 0.15f, 0.03f}};
constexpr Mode kSteel[] = {{1, 0.25f, 0.7f},      {1.41f, 0.22f, 0.55f}, {1.93f, 0.18f, 0.6f},
                           {2.62f, 0.15f, 0.35f}, {3.37f, 0.1f, 0.25f},  {4.21f, 0.08f, 0.15f}};
constexpr Mode kGong[] = {{1, 0.3f, 6},        {1.012f, 0.14f, 5},   {1.51f, 0.17f, 4.5f},
                          {2.02f, 0.14f, 4},   {2.47f, 0.12f, 3.6f}, {2.98f, 0.1f, 3.2f},
                          {3.73f, 0.08f, 3},   {4.61f, 0.07f, 2.6f}, {5.87f, 0.05f, 2.2f},
                          {7.3f, 0.04f, 1.9f}, {9.1f, 0.03f, 1.5f},  {12.4f, 0.02f, 1.2f}};

/// The first mode rings longest.
Samples Strike(const Note& note, std::span<const Mode> modes, float attack) {
  // The buffer is sized by the first mode alone, so a table that puts a shorter one in front would
  // cut the others off.
  Samples sound(SampleCount(static_cast<double>(modes.front().ringSeconds)));
  for (const Mode& mode : modes) {
    const float hertz = note.hertz * mode.ratio;
    if (hertz > kSampleRate * 0.4f) continue;
    // Multiplying by this number turns the swing by one sample's angle and shrinks it a little,
    // which yields a decaying sine without calling sin. The swing starts out real, so the sound
    // begins at zero.
    const std::complex<float> turn = std::polar(DecayFactor(mode.ringSeconds), kTurn * hertz / kSampleRate);
    std::complex<float> swing = mode.strength;
    const size_t count = std::min(sound.size(), SampleCount(static_cast<double>(mode.ringSeconds) * 1.5));
    for (size_t i = 0; i < count; ++i, swing *= turn) sound[i] += swing.imag();
  }
  return Faded(std::move(sound), attack, 0.02f);
}

/// A skin is tightest as it is hit, so its pitch drops onto the written one.
Samples Drum(const Note& note, Noise& noise) {
  const float ring = std::clamp(55 / note.hertz, 0.12f, 0.9f);
  Samples sound(SampleCount(static_cast<double>(ring)));
  BandPass slap(std::min(note.hertz * 7, 5000.0f), 0.8f);
  float phase = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    const float time = SecondsAt(i);
    // The pitch starts at 1.7 times the written one and is within about 7% of it after 0.05
    // seconds. The phase is left unwrapped because the overtones use fractional multiples of it
    // and would jump if a whole turn were taken away.
    phase += kTurn * note.hertz * (1 + 0.7f * std::exp(-45 * time)) / kSampleRate;
    const float fall = std::exp(-6 * time / ring);
    const float overtones = 0.3f * std::sin(1.59f * phase) + 0.2f * std::sin(2.3f * phase);
    sound[i] =
        0.7f * fall * (std::sin(phase) + fall * overtones) + slap.Next(noise.Next()) * std::exp(-50 * time);
  }
  return Faded(std::move(sound), 0.001f, 0.03f);
}

/// Noise round the note's pitch, as loud at any pitch, shaped by `loudness` of the note's progress from 0
/// to 1.
Samples Rush(const Note& note, Noise& noise, float sharpness, float (*loudness)(float)) {
  Samples sound(SampleCount(note.seconds));
  BandPass band(note.hertz, sharpness);
  float gain = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    if (i % kControlStride == 0) {
      const float hertz = SweptHertz(note, SecondsAt(i));
      band.Tune(hertz);
      // A band of given sharpness widens with its pitch and lets more noise through, which the
      // root offsets. At sharpness 2.5 its factor is 1 at 3750 Hz and 2 at 937.5.
      gain = loudness(static_cast<float>(i) / sound.size()) * std::sqrt(1500 * sharpness / hertz);
    }
    sound[i] = gain * band.Next(noise.Next());
  }
  return Faded(std::move(sound), 0.001f, 0.005f);
}

/// An animal's voice: an unsteady buzz through a mouth that opens and closes.
Samples Growl(const Note& note, Noise& noise) {
  Samples sound(SampleCount(note.seconds));
  BandPass throat(500, 3), mouth(1100, 4);
  float phase = 0, roughness = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    const float gape = std::sin(kTurn / 2 * i / sound.size());
    throat.Tune(350 + 400 * gape);
    mouth.Tune(900 + 500 * gape);
    // A slow average of the noise that sways pitch and loudness together, so the voice wavers as
    // one.
    roughness += 0.01f * (noise.Next() - roughness);
    phase = std::fmod(phase + SweptHertz(note, SecondsAt(i)) * (1 + 3 * roughness) / kSampleRate, 1.0f);
    const float buzz = (2 * phase - 1 + 0.4f * noise.Next()) * (1 + 10 * roughness);
    sound[i] = 1.5f * throat.Next(buzz) + mouth.Next(buzz);
  }
  return Faded(std::move(sound), 0.03f, static_cast<float>(note.seconds) / 2);
}

constexpr String kZither{
    .ringSeconds = 4.2f, .brightness = 0.55f, .pluckPoint = 0.19f, .vibratoDepth = 0.006f};
constexpr String kLute{.ringSeconds = 1.4f, .brightness = 0.9f, .pluckPoint = 0.13f, .vibratoDepth = 0};
// Harmonics that are not listed are zero. The numbers after them are hiss, vibrato depth, attack
// and release.
constexpr Breath kFlute{{0.3f, 0.1f, 0.06f, 0.018f, 0.012f, 0.004f}, 0.08f, 0.007f, 0.05f, 0.12f};
constexpr Breath kFiddle{
    {0.17f, 0.17f, 0.11f, 0.06f, 0.07f, 0.04f, 0.025f, 0.018f, 0.01f, 0.006f}, 0.025f, 0.011f, 0.08f, 0.14f};
constexpr Breath kReeds{{0.2f, 0.09f, 0.06f, 0.025f, 0.015f, 0.008f}, 0.01f, 0.001f, 0.7f, 1.2f};

// Both arguments reach 1 at a progress of 0.55, where the rise hands over to the fall.
float Swell(float progress) { return Ease(progress / 0.55f) * Ease((1 - progress) / 0.45f); }

// The exponential alone would still stand at about 0.018 at the end; the second factor brings it
// to zero.
float DieAway(float progress) { return std::exp(-4 * progress) * (1 - progress); }

constexpr std::pair<std::string_view, Instrument> kInstruments[] = {
    {"zither", [](const Note& note, Noise& noise) { return Pluck(note, noise, kZither); }},
    {"lute", [](const Note& note, Noise& noise) { return Pluck(note, noise, kLute); }},
    {"flute", [](const Note& note, Noise& noise) { return Sustain(note, noise, kFlute); }},
    {"fiddle", [](const Note& note, Noise& noise) { return Sustain(note, noise, kFiddle); }},
    {"reeds", [](const Note& note, Noise& noise) { return Sustain(note, noise, kReeds); }},
    {"bell", [](const Note& note, Noise&) { return Strike(note, kBell, 0.002f); }},
    {"chime", [](const Note& note, Noise&) { return Strike(note, kChime, 0.002f); }},
    {"block", [](const Note& note, Noise&) { return Strike(note, kBlock, 0.0005f); }},
    {"steel", [](const Note& note, Noise&) { return Strike(note, kSteel, 0.0005f); }},
    {"gong", [](const Note& note, Noise&) { return Strike(note, kGong, 0.015f); }},
    {"drum", Drum},
    {"wind", [](const Note& note, Noise& noise) { return Rush(note, noise, 2.5f, Swell); }},
    {"burst", [](const Note& note, Noise& noise) { return Rush(note, noise, 0.8f, DieAway); }},
    {"growl", Growl},
};

}  // namespace

// The match is exact, and an unknown name gives null, so check the result before calling it.
Instrument FindInstrument(std::string_view name) {
  for (const auto& [known, instrument] : kInstruments) {
    if (known == name) return instrument;
  }
  return nullptr;
}

}  // namespace qingya::synth
