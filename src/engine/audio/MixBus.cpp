/*
 * Decodes sound files into 16-bit stereo clips and mixes the playing ones into the buffers that
 * the sound card asks for. The play and stop calls only set up voices or turn their fades; `Mix`
 * then moves the voices on, adds them up as floats and passes the sum through `Limit`, which
 * delays it a little to see peaks coming. A voice that ends is only marked in `Mix`, and its clip
 * is let go in `ReleaseEnded`. Nothing here locks, so the caller must keep `Mix` and the other
 * calls from overlapping, as `AudioDevice` does with its `Lock`.
 */
#include "engine/audio/MixBus.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/system/Log.h"

namespace qingya {
namespace {

constexpr float kFullScale = 32768;
/// The limiter lets go over this long once a peak has passed; faster would be heard as pumping.
constexpr float kReleaseSeconds = 0.15f;

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

// The change of level per frame that covers the whole way between 0 and 1 in the given time.
float StepOver(float seconds) { return 1 / (seconds * MixBus::kSampleRate); }

}  // namespace

// Hands the error back instead of logging it, because it also runs on the decoding thread, which
// cannot log.
std::optional<Clip> DecodeClip(const std::string& path, std::string& error) {
  SDL_AudioSpec stored{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &stored, &bytes, &length)) {
    error = fmt::format("{}: {}", path, SDL_GetError());
    return std::nullopt;
  }
  // A header without a frame after it is as damaged as a broken header: it would play as nothing, unnoticed.
  const auto holdsNoSound = [&path, &error] {
    error = fmt::format("{}: holds no sound", path);
    return std::nullopt;
  };
  if (length == 0) {
    SDL_FreeWAV(bytes);
    return holdsNoSound();
  }
  SDL_AudioCVT conversion{};
  const int needed = SDL_BuildAudioCVT(&conversion, stored.format, stored.channels, stored.freq, AUDIO_S16SYS,
                                       2, MixBus::kSampleRate);
  // SDL converts in place, so the buffer needs room for the largest stage: 8-bit mono takes four
  // times its bytes as 16-bit stereo. The lower bound of 1 keeps the copy below within the buffer
  // when the conversion could not be built.
  std::vector<Uint8> buffer(static_cast<std::size_t>(length) * std::max(1, conversion.len_mult));
  std::memcpy(buffer.data(), bytes, length);
  SDL_FreeWAV(bytes);
  conversion.buf = buffer.data();
  conversion.len = static_cast<int>(length);
  // `needed` is negative on an error, 0 when the file already has the right format and positive
  // when it must be converted.
  if (needed < 0 || (needed > 0 && SDL_ConvertAudio(&conversion) != 0)) {
    error = fmt::format("{}: {}", path, SDL_GetError());
    return std::nullopt;
  }
  // `len_cvt` is filled in only by a conversion, so without one the original length counts.
  const auto size = static_cast<std::size_t>(needed > 0 ? conversion.len_cvt : conversion.len);
  Clip clip;
  // Drops a half frame at the end, as the mixer reads samples in pairs: 10 bytes are 5 samples, of
  // which 4 are kept.
  clip.samples.resize(size / sizeof(std::int16_t) / 2 * 2);
  if (clip.samples.empty()) return holdsNoSound();
  std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * sizeof(std::int16_t));
  return clip;
}

std::optional<Clip> LoadClip(const std::string& path) {
  std::string error;
  std::optional<Clip> clip = DecodeClip(path, error);
  if (!clip) Log::Error("{}", error);
  return clip;
}

float Seconds(const Clip& clip) {
  return static_cast<float>(clip.Frames()) / static_cast<float>(MixBus::kSampleRate);
}

// The smaller step wins, so a voice that is already fading faster is not slowed down. The fade
// starts from the present level, so a voice caught at half level is gone in half the time.
void MixBus::Voice::FadeOut(float seconds) { step = std::min(step, -StepOver(seconds)); }

MixBus::MixBus(std::size_t effectVoices)
    : voiceCount(effectVoices),
      effects(effectVoices),
      sum(2 * kBufferFrames),
      delayed(2 * kLookAheadFrames),
      neededGain(kLookAheadFrames, 1) {}

void MixBus::PlayEffect(std::shared_ptr<const Clip> clip, float volume) {
  if (!clip || clip->Frames() == 0) return;
  Voice* oldest = nullptr;
  std::size_t sounding = 0;
  for (Voice& voice : effects) {
    // Voices that are fading out do not count towards the limit, so `effects` can grow beyond
    // `voiceCount`.
    if (!voice.IsPlaying() || voice.step < 0) continue;
    ++sounding;
    if (!oldest || voice.startOrder < oldest->startOrder) oldest = &voice;
  }
  // The voice that gives way still sounds while it fades, so the new one takes a place of its own.
  if (oldest && sounding >= voiceCount) oldest->FadeOut(kEffectFadeSeconds);
  const auto idle =
      std::find_if(effects.begin(), effects.end(), [](const Voice& voice) { return !voice.IsPlaying(); });
  // Growing may move the voices, so `oldest` must not be used from here on.
  Voice& voice = idle != effects.end() ? *idle : effects.emplace_back();
  voice = Voice{.clip = std::move(clip), .volume = std::clamp(volume, 0.f, 1.f), .startOrder = ++startCount};
}

void MixBus::StopEffects() {
  for (Voice& voice : effects) voice.FadeOut(kEffectFadeSeconds);
}

// The old music fades out while the new one fades in, so both are in `music` for a while. A null
// or empty clip just fades out the old one.
void MixBus::PlayMusic(std::shared_ptr<const Clip> clip, float volume) {
  StopMusic();
  if (!clip || clip->Frames() == 0) return;
  // Music comes in gently as well: a loop begins with its own tail ringing.
  music.push_back(Voice{.clip = std::move(clip),
                        .isLoop = true,
                        .volume = std::clamp(volume, 0.f, 1.f),
                        .level = 0,
                        .step = StepOver(kMusicFadeSeconds),
                        .isPowerFade = true});
}

void MixBus::StopMusic() {
  for (Voice& voice : music) voice.FadeOut(kMusicFadeSeconds);
}

void MixBus::SetMusicVolume(float volume) {
  musicVolume = std::clamp(volume, 0.f, 1.f);
  // While music plays, `Mix` glides to the new volume over its next buffer. With none playing
  // there is nothing to glide, and the next music starts at the right volume at once.
  if (!IsAnyPlaying(music)) appliedMusicVolume = musicVolume;
}

void MixBus::SetEffectsVolume(float volume) {
  effectsVolume = std::clamp(volume, 0.f, 1.f);
  if (!IsAnyPlaying(effects)) appliedEffectsVolume = effectsVolume;
}

void MixBus::ReleaseEnded() {
  std::erase_if(music, [](const Voice& voice) { return voice.hasEnded; });
  // Effects keep their places for `PlayEffect` to use again; resetting one lets go of its clip.
  for (Voice& voice : effects) {
    if (voice.hasEnded) voice = Voice{};
  }
}

bool MixBus::IsSilent() const { return !IsAnyPlaying(music) && !IsAnyPlaying(effects); }

bool MixBus::IsAnyPlaying(const std::vector<Voice>& voices) {
  return std::ranges::any_of(voices, &Voice::IsPlaying);
}

// Two floats for each frame, and at least one frame, since `Mix` advances by this size and would
// never finish with 0.
void MixBus::SizeFor(std::size_t bufferFrames) { sum.assign(2 * std::max<std::size_t>(bufferFrames, 1), 0); }

void MixBus::Mix(std::span<std::int16_t> output) {
  const std::size_t frames = output.size() / 2;
  const std::size_t pieceFrames = sum.size() / 2;
  // A change of volume is spread over the whole buffer, whatever the pieces.
  const auto volumeAt = [frames](float from, float to, std::size_t frame) {
    return from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames);
  };
  // An output longer than `sum` is mixed in pieces rather than growing it: with room for 512
  // frames, 1200 are done as 512, 512 and 176. An empty output skips the loop, and with it the
  // division by `frames`.
  for (std::size_t at = 0; at < frames; at += pieceFrames) {
    const std::size_t count = std::min(pieceFrames, frames - at);
    const std::span<float> piece = std::span(sum).first(2 * count);
    std::ranges::fill(piece, 0.f);
    AddVoices(music, volumeAt(appliedMusicVolume, musicVolume, at),
              volumeAt(appliedMusicVolume, musicVolume, at + count), piece);
    AddVoices(effects, volumeAt(appliedEffectsVolume, effectsVolume, at),
              volumeAt(appliedEffectsVolume, effectsVolume, at + count), piece);
    Limit(piece, output.subspan(2 * at, 2 * count));
  }
  // Only now, because each piece above measures its volume from the old value.
  appliedMusicVolume = musicVolume;
  appliedEffectsVolume = effectsVolume;
}

void MixBus::AddVoices(std::vector<Voice>& voices, float fromVolume, float toVolume, std::span<float> into) {
  const std::size_t frames = into.size() / 2;
  const float volumeStep = frames ? (toVolume - fromVolume) / static_cast<float>(frames) : 0;
  for (Voice& voice : voices) {
    if (!voice.IsPlaying()) continue;
    const std::vector<std::int16_t>& samples = voice.clip->samples;
    const std::size_t length = voice.clip->Frames();
    for (std::size_t i = 0; i < frames; ++i) {
      voice.level = std::clamp(voice.level + voice.step, 0.f, 1.f);
      if (voice.level == 0 && voice.step < 0) {
        voice.hasEnded = true;
        break;
      }
      // The sine keeps the loudness even while one music replaces another: halfway both have a
      // factor of about 0.707, whose squares add up to 1.
      const float envelope = voice.isPowerFade ? std::sin(voice.level * kQuarterTurn) : voice.level;
      const float factor =
          voice.volume * envelope * (fromVolume + volumeStep * static_cast<float>(i)) / kFullScale;
      into[2 * i] += static_cast<float>(samples[2 * voice.frame]) * factor;
      into[2 * i + 1] += static_cast<float>(samples[2 * voice.frame + 1]) * factor;
      // A loop goes on from its first frame within the same buffer, so there is no gap at the
      // seam.
      if (++voice.frame < length) continue;
      voice.frame = 0;
      if (!voice.isLoop) {
        voice.hasEnded = true;
        break;
      }
    }
  }
}

void MixBus::Limit(std::span<float> input, std::span<std::int16_t> output) {
  // The share of the way back to 1 that is covered in each frame; after `kReleaseSeconds` about
  // 63% of the way is done.
  const float release = 1 - std::exp(-StepOver(kReleaseSeconds));
  for (std::size_t i = 0; i + 1 < input.size(); i += 2) {
    // Both channels share one gain, so that limiting does not shift the sound to one side.
    const float peak = std::max(std::abs(input[i]), std::abs(input[i + 1]));
    const float need = peak > kCeiling ? kCeiling / peak : 1;
    // The frame that leaves the delay line now, with the gain it needs.
    const float left = delayed[2 * delayAt];
    const float right = delayed[2 * delayAt + 1];
    const float leavingNeed = neededGain[delayAt];
    delayed[2 * delayAt] = input[i];
    delayed[2 * delayAt + 1] = input[i + 1];
    neededGain[delayAt] = need;
    // The oldest frame in the line is now at `delayAt` and leaves in the next round, which is why
    // `ahead` starts there and counts as `ahead + 1` steps.
    delayAt = (delayAt + 1) % kLookAheadFrames;

    // The gain glides down at the steepest slope that a peak ahead asks for, so that it has reached each need
    // by the time that frame leaves; gliding to the lowest need alone would arrive late at a nearer,
    // shallower peak, and that frame would be cut in one step. Once nothing ahead needs less, it lets go
    // slowly.
    float lowest = 1;
    float slope = 0;
    for (std::size_t ahead = 0; ahead < kLookAheadFrames; ++ahead) {
      const float aheadNeed = neededGain[(delayAt + ahead) % kLookAheadFrames];
      lowest = std::min(lowest, aheadNeed);
      // With a gain of 1 and a need of 0.5 at `ahead` 3, the slope is 0.5 / 4 = 0.125: the gain
      // goes through 0.875, 0.75 and 0.625 to 0.5 just before that frame leaves.
      if (aheadNeed < gain) slope = std::max(slope, (gain - aheadNeed) / static_cast<float>(ahead + 1));
    }
    if (slope > 0)
      gain -= slope;
    else
      gain = std::min(lowest, gain + (1 - gain) * release);
    // The leaving frame is no longer among those looked at, so the gain may already have risen
    // again; its own need still holds it under the ceiling.
    const float applied = std::min(gain, leavingNeed);
    output[i] =
        static_cast<std::int16_t>(std::clamp(std::lround(left * applied * kFullScale), -32768L, 32767L));
    output[i + 1] =
        static_cast<std::int16_t>(std::clamp(std::lround(right * applied * kFullScale), -32768L, 32767L));
  }
}

}  // namespace qingya
