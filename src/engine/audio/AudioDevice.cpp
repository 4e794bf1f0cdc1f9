#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/system/Log.h"

namespace qingya {
namespace {

// The rate at which the scores are rendered, so that only the finished mix is ever resampled.
constexpr int kSampleRate = 32000;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 16;
constexpr int kEveryChannel = -1;
constexpr int kForEver = -1;
constexpr int kMusicFadeInMilliseconds = 400;

int Level(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

/// When every channel is busy, the effect that has played longest gives way.
int PickChannel() {
  const int idle = Mix_GroupAvailable(kEveryChannel);
  return idle >= 0 ? idle : std::max(0, Mix_GroupOldest(kEveryChannel));
}

}  // namespace

struct AudioDevice::Stream {
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> file{nullptr, Mix_FreeMusic};
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
      return std::unique_ptr<AudioDevice>(new AudioDevice());
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log::Info("playing without sound: {}", SDL_GetError());
  return nullptr;
}

AudioDevice::AudioDevice() : music(std::make_unique<Stream>()) { Mix_AllocateChannels(kEffectChannels); }

AudioDevice::~AudioDevice() {
  StopMusic();
  StopEffects();
  for (const auto& [path, clip] : effects) Mix_FreeChunk(clip);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::PlayEffect(const std::string& path, float volume) {
  Mix_Chunk*& clip = effects[path];
  if (!clip) clip = Mix_LoadWAV(path.c_str());
  if (!clip) return Log::Error("{}: {}", path, Mix_GetError());
  const int channel = PickChannel();
  Mix_Volume(channel, Level(volume));
  Mix_PlayChannel(channel, clip, 0);
}

void AudioDevice::StopEffects() { Mix_HaltChannel(kEveryChannel); }

void AudioDevice::SetEffectsVolume(float volume) { Mix_MasterVolume(Level(volume)); }

void AudioDevice::PlayMusic(const std::string& path) {
  StopMusic();
  music->file.reset(Mix_LoadMUS(path.c_str()));
  if (!music->file) return Log::Error("{}: {}", path, Mix_GetError());
  // A loop begins with its own tail ringing, which would click if it came in at once.
  Mix_FadeInMusic(music->file.get(), kForEver, kMusicFadeInMilliseconds);
}

void AudioDevice::StopMusic() {
  Mix_HaltMusic();
  music->file.reset();
}

void AudioDevice::SetMusicVolume(float volume) { Mix_VolumeMusic(Level(volume)); }

}  // namespace qingya
