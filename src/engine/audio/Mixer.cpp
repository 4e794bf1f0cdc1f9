/*
 * Turns asset keys into sound: effects are decoded here and cached, while music goes to the device
 * as a path. Starting a sound goes through Device(), which may open the device; stopping touches
 * only one already open. Volumes are kept here too, so a device that comes later receives them.
 */
#include "engine/audio/Mixer.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/system/Application.h"

namespace qingya {

Mixer& Mixer::Instance() { return RunLocal<Mixer>(); }

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

std::optional<float> Mixer::PlayEffect(const std::string& key, float volume) {
  const std::shared_ptr<const Clip> clip = Effect(key);
  if (!clip) return std::nullopt;
  // Only the playing needs a device: without one the signal still fires and the length is still
  // returned.
  if (Device()) device->PlayEffect(clip, volume);
  onEffect(key, volume * effectsVolume);
  return Seconds(*clip);
}

void Mixer::StopEffects() {
  if (device) device->StopEffects();
}

void Mixer::PlayMusic(const std::string& key, float volume) {
  const std::string path = Assets::Instance().PathOf(AssetKind::Sound, key);
  if (path.empty()) {
    StopMusic();
    return Log::Error("no music \"{}\" among the sounds", key);
  }
  music = key;
  // The music that plays is not stopped first: it goes on until the new one is ready, and fades out as that
  // fades in.
  if (Device()) device->PlayMusic(path, volume);
}

void Mixer::StopMusic() {
  music.clear();
  if (device) device->StopMusic();
}

void Mixer::SetVolume(AudioType category, float volume) {
  (category == AudioType::BG ? musicVolume : effectsVolume) = volume;
  ApplyVolumes();
}

void Mixer::Update() {
  if (device) device->ReportFailures();
}

void Mixer::UseDevice(std::unique_ptr<AudioDevice> opened) {
  device = std::move(opened);
  // Counts as the one attempt to open, so Device() keeps what was given, even a null.
  hasTriedDevice = true;
  ApplyVolumes();
}

std::shared_ptr<const Clip> Mixer::Effect(const std::string& key) {
  if (const auto decoded = effects.find(key); decoded != effects.end()) return decoded->second;
  const std::string path = Assets::Instance().PathOf(AssetKind::Sound, key);
  if (path.empty()) return nullptr;
  std::optional<Clip> clip = LoadClip(path);
  // A failed decode is stored as null, so the next request finds it above and does not read the
  // file again.
  return effects[key] = clip ? std::make_shared<const Clip>(std::move(*clip)) : nullptr;
}

AudioDevice* Mixer::Device() {
  // The window is tested first, so a call made before there is one does not use up the single
  // attempt.
  if (Application::Instance().hasWindow && !std::exchange(hasTriedDevice, true)) {
    device = AudioDevice::Open();
    ApplyVolumes();
  }
  return device.get();
}

void Mixer::ApplyVolumes() {
  if (!device) return;
  device->SetMusicVolume(musicVolume);
  device->SetEffectsVolume(effectsVolume);
}

}  // namespace qingya
