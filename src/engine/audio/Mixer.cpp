#include "engine/audio/Mixer.h"

#include <SDL_endian.h>

#include <cstdint>
#include <fstream>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/system/Application.h"

namespace qingya {
namespace {

/// The start of a plain WAV file, as the synthesiser writes it.
struct WaveHeader {
  char containerAndFormat[28];
  std::uint32_t bytesPerSecond;
  std::uint16_t frameBytes;
  std::uint16_t sampleBits;
  char dataTag[4];
  std::uint32_t dataBytes;
};

std::optional<float> ReadSeconds(const std::string& path) {
  WaveHeader header{};
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(&header), sizeof(header))) return std::nullopt;
  if (std::string_view(header.dataTag, 4) != "data" || header.bytesPerSecond == 0) return std::nullopt;
  return static_cast<float>(SDL_SwapLE32(header.dataBytes)) / SDL_SwapLE32(header.bytesPerSecond);
}

}  // namespace

Mixer& Mixer::Instance() { return RunLocal<Mixer>(); }

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

std::optional<float> Mixer::PlayEffect(const std::string& key, float volume) {
  const std::string path = Assets::Instance().PathOf(AssetKind::Sound, key);
  const std::optional<float> seconds = ReadSeconds(path);
  if (!seconds) return std::nullopt;
  if (Device()) device->PlayEffect(path, volume);
  onEffect(key, volume * effectsVolume);
  return seconds;
}

void Mixer::StopEffects() {
  if (device) device->StopEffects();
}

void Mixer::PlayMusic(const std::string& key, float volume) {
  StopMusic();
  const std::string path = Assets::Instance().PathOf(AssetKind::Sound, key);
  if (!ReadSeconds(path)) return Log::Error("no music \"{}\" among the sounds", key);
  music = key;
  trackVolume = volume;
  if (!Device()) return;
  ApplyVolumes();
  device->PlayMusic(path);
}

void Mixer::StopMusic() {
  music.clear();
  if (device) device->StopMusic();
}

void Mixer::SetVolume(AudioType category, float volume) {
  (category == AudioType::BG ? musicVolume : effectsVolume) = volume;
  ApplyVolumes();
}

AudioDevice* Mixer::Device() {
  if (Application::Instance().hasWindow && !std::exchange(hasTriedDevice, true)) {
    device = AudioDevice::Open();
    ApplyVolumes();
  }
  return device.get();
}

void Mixer::ApplyVolumes() {
  if (!device) return;
  device->SetMusicVolume(trackVolume * musicVolume);
  device->SetEffectsVolume(effectsVolume);
}

}  // namespace qingya
