#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/system/Callback.h"

namespace qingya {

class AudioDevice;
struct Clip;

/// The two categories of sound, each with a volume of its own.
enum class AudioType { BG, SFX };

/// Plays sounds by asset key: any number of effects and one looping music. Without a window or a sound device
/// it is silent but answers just the same, so scenes that are paced by clip lengths keep their timing. An
/// effect is decoded when it first plays, and kept.
class Mixer {
 public:
  static Mixer& Instance();
  Mixer();
  ~Mixer();

  /// The clip's length in seconds; nothing when there is no such clip.
  std::optional<float> PlayEffect(const std::string& key, float volume);
  void StopEffects();

  /// Replaces the music, which plays at `volume` times that of its category; a missing clip is logged and
  /// gives silence.
  void PlayMusic(const std::string& key, float volume);
  void StopMusic();
  /// The key of the music that plays; empty when there is none.
  const std::string& Music() const { return music; }

  /// 0 to 1; a factor on all sounds of the category, playing or yet to come.
  void SetVolume(AudioType category, float volume);
  float Volume(AudioType category) const { return category == AudioType::BG ? musicVolume : effectsVolume; }

  /// Once a frame, on the game's thread: tells of what the sound device could not do meanwhile.
  void Update();
  /// Plays through `opened` from now on, in place of the device it would open itself.
  void UseDevice(std::unique_ptr<AudioDevice> opened);

  /// An effect has begun: its key, and its volume with that of the category counted in.
  Signal<const std::string&, float> onEffect;

 private:
  /// The decoded effect; null when there is none or it cannot be read, which is logged once.
  std::shared_ptr<const Clip> Effect(const std::string& key);
  /// Opens the device on first use; null when the game runs silent.
  AudioDevice* Device();
  void ApplyVolumes();

  std::map<std::string, std::shared_ptr<const Clip>> effects;
  std::unique_ptr<AudioDevice> device;
  bool hasTriedDevice = false;
  std::string music;
  float musicVolume = 1;
  float effectsVolume = 1;
};

}  // namespace qingya
