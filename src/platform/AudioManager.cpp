#include "platform/AudioManager.h"

#include "data/records/AccountRecords.h"
#include "data/tables/MetaRows.h"
#include "data/tables/StaticData.h"
#include "engine/audio/Mixer.h"

namespace qingya {
namespace {

constexpr float kFullVolume = OptionsData::kMaxVolume;

const music_Info* FindRow(const std::string& name) {
  return name.empty() ? nullptr : StaticData::GetInfo<music_Info>(name);
}

/// False when the name has neither a row nor a sound of its own, and nothing was asked of the mixer.
bool StartMusic(const std::string& name) {
  if (const music_Info* row = FindRow(name)) {
    Mixer::Instance().PlayMusic(row->Filename, row->Volume);
    return true;
  }
  if (!Assets::Instance().Has(AssetKind::Sound, name)) return false;
  Mixer::Instance().PlayMusic(name, 1);
  return true;
}

}  // namespace

float AudioManager::Play(const std::string& name) {
  if (!OptionsDataManager::Data().IsSound) return 0;
  const music_Info* row = FindRow(name);
  std::optional<float> seconds;
  if (Instance().hasEffects) {
    seconds = Mixer::Instance().PlayEffect(row ? row->Filename : name, row ? row->Volume : 1);
  }
  if (!row) {
    Log::Info("空的信息");
    return 0;
  }
  if (!seconds) Log::Info("空的剪辑{}", row->Filename);
  return seconds.value_or(0);
}

void AudioManager::StopSFX() { Mixer::Instance().StopEffects(); }

void AudioManager::ChangeBGM(const std::string& name) {
  if (name == Instance().nowBGM) return;
  PlayBGMusic(name);
  Instance().nowBGM = name;
}

void AudioManager::PlayBGMusic(const std::string& name) {
  if (!OptionsDataManager::Data().IsMusic) return;
  Instance().requestedBGM = name;
  Assets::Instance().CompleteLater(&AudioManager::ServeRequests);
}

void AudioManager::StopBGM() {
  AudioManager& self = Instance();
  if (Mixer::Instance().Music().empty() && self.requestedBGM.empty()) return;
  Mixer::Instance().StopMusic();
  self.requestedBGM.clear();
  self.nowBGM.clear();
}

void AudioManager::ResumeBGM(const std::string& stopped) {
  std::string& current = Instance().nowBGM;
  if (current.empty()) current = stopped;
  PlayBGMusic(current);
  SetMusicVolume(OptionsDataManager::Data().MusicVolume / kFullVolume);
}

void AudioManager::EndBGM(const std::string& name) {
  AudioManager& self = Instance();
  if (name != Mixer::Instance().Music()) return;
  if (name == self.nowBGM) self.nowBGM.clear();
  // A music asked for in this frame, before this call or after it, starts in the next and is decoded after
  // that: stopping this one now would leave a gap where the two should cross.
  self.endedBGM = name;
  Assets::Instance().CompleteLater(&AudioManager::ServeRequests);
}

void AudioManager::ServeRequests() {
  AudioManager& self = Instance();
  const std::string latest = std::exchange(self.requestedBGM, {});
  const bool hasStarted = !latest.empty() && StartMusic(latest);
  const std::string ended = std::exchange(self.endedBGM, {});
  // The ended music fades out unless a new one takes its place; one that cannot start would leave it on.
  if (!hasStarted && !ended.empty() && ended == Mixer::Instance().Music()) Mixer::Instance().StopMusic();
}

void AudioManager::SetSoundVolume(float volume) { Mixer::Instance().SetVolume(AudioType::SFX, volume); }

void AudioManager::SetMusicVolume(float volume) {
  if (!Instance().nowBGM.empty()) Mixer::Instance().SetVolume(AudioType::BG, volume);
}

void AudioManager::LoadSFXMusic(const Action& finsh) {
  Assets::Instance().CompleteLater([finsh] {
    if (std::exchange(Instance().hasEffects, true)) return;
    Init();
    finsh();
  });
}

void AudioManager::Init() {
  const OptionsData& options = OptionsDataManager::Data();
  SetSoundVolume(options.SoundVolume / kFullVolume);
  SetMusicVolume(options.MusicVolume / kFullVolume);
}

}  // namespace qingya
