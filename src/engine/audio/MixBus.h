#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qingya {

/// A decoded sound: interleaved 16-bit stereo frames at the mix's rate.
struct Clip {
  std::vector<std::int16_t> samples;

  std::size_t Frames() const { return samples.size() / 2; }
};

/// Reads a WAV file and converts it to the mix's format; nothing, with the reason in `error`, when it cannot.
/// It logs nothing, so that any thread may call it.
std::optional<Clip> DecodeClip(const std::string& path, std::string& error);
/// As `DecodeClip`, with the reason logged.
std::optional<Clip> LoadClip(const std::string& path);

/// How many seconds the clip lasts at the mix's rate.
float Seconds(const Clip& clip);

/// Sums what plays into the buffer that the sound card gets: any number of effects and one looping music.
/// Nothing starts or stops mid-wave: a replaced music fades out while the new one fades in, along curves that
/// keep the sum of two unrelated tracks as loud as either, and an effect that is cut short fades over a few
/// milliseconds. A limiter after the sum keeps the loudest overlaps under full scale. It knows nothing of the
/// device, so that it can be run on a plain buffer.
/// Not thread-safe: the device calls Mix with the other calls locked out.
class MixBus {
 public:
  static constexpr int kSampleRate = 32000;
  /// The loudest the output ever gets, as a share of full scale.
  static constexpr float kCeiling = 0.9f;
  static constexpr float kMusicFadeSeconds = 0.4f;
  static constexpr float kEffectFadeSeconds = 0.008f;
  /// How far ahead the limiter looks, so that it turns down before a peak rather than on it.
  static constexpr std::size_t kLookAheadFrames = 48;
  /// The frames of a buffer that the sound card asks for at a time.
  static constexpr std::size_t kBufferFrames = 1024;

  explicit MixBus(std::size_t effectVoices);

  /// When every voice is busy, the effect that has played longest fades out to make room.
  void PlayEffect(std::shared_ptr<const Clip> clip, float volume);
  void StopEffects();
  /// Loops the clip at `volume`, a factor on the music's, in place of the music that plays.
  void PlayMusic(std::shared_ptr<const Clip> clip, float volume);
  void StopMusic();
  /// Factors on each category, 0 to 1. A change is spread over one buffer so that it does not click; while
  /// nothing of the category sounds, it holds at once, so that a sound that starts next is not heard at the
  /// old volume.
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);

  /// Sizes the mix for the device's buffers before its sound thread starts, so that mixing never allocates.
  void SizeFor(std::size_t bufferFrames);
  /// Fills the interleaved stereo buffer; one longer than the size set is mixed in pieces.
  void Mix(std::span<std::int16_t> output);
  /// Drops the clips of voices that have ended; their memory is then freed outside the sound thread.
  void ReleaseEnded();
  bool IsSilent() const;

 private:
  struct Voice {
    std::shared_ptr<const Clip> clip;
    std::size_t frame = 0;
    bool isLoop = false;
    float volume = 1;
    /// The envelope of a fade: it moves by `step` a frame and stays between 0 and 1.
    float level = 1;
    float step = 0;
    /// A music follows a quarter sine of its level rather than the level itself. Two tracks that cross then
    /// keep their summed power; a straight fade would dip by 3 dB half-way.
    bool isPowerFade = false;
    /// Set when the voice has played out or faded to nothing.
    bool hasEnded = false;
    std::uint64_t startOrder = 0;

    bool IsPlaying() const { return clip && !hasEnded; }
    void FadeOut(float seconds);
  };

  static bool IsAnyPlaying(const std::vector<Voice>& voices);
  void AddVoices(std::vector<Voice>& voices, float fromVolume, float toVolume, std::span<float> sum);
  void Limit(std::span<float> sum, std::span<std::int16_t> output);

  /// How many effects may sound at once, besides those fading out.
  std::size_t voiceCount;
  std::vector<Voice> effects;
  /// The music that plays, and those still fading out.
  std::vector<Voice> music;
  std::uint64_t startCount = 0;
  float musicVolume = 1;
  float effectsVolume = 1;
  float appliedMusicVolume = 1;
  float appliedEffectsVolume = 1;

  /// The sum of one piece of the buffer; sized beforehand, since the sound thread must not allocate.
  std::vector<float> sum;
  /// The limiter's delay line of summed frames, and the gain each of them needs.
  std::vector<float> delayed;
  std::vector<float> neededGain;
  std::size_t delayAt = 0;
  float gain = 1;
};

}  // namespace qingya
