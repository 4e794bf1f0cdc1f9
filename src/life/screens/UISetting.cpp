/*
 * Connects the settings' controls to the stored options and to the audio. Each slider handler both
 * saves the volume and applies it, while `Refresh` goes the other way and sets the controls from
 * the options. Gift codes are checked here and then handed to `GiftCodes`.
 */
#include "life/screens/UISetting.h"

#include "data/records/AccountRecords.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "meta/GiftCodes.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

// A float, so that dividing a stored whole-number volume by it in `Refresh` keeps the fraction.
constexpr float kFullVolume = OptionsData::kMaxVolume;

void MusicSliderChange(float ratio) {
  // The cast drops the fraction, so the stored volume may lie just under the one heard, which uses
  // the exact ratio.
  OptionsDataManager::SetMusicVolume(static_cast<int>(ratio * kFullVolume));
  AudioManager::SetMusicVolume(ratio);
}

void SoundSliderChange(float ratio) {
  OptionsDataManager::SetSoundVolume(static_cast<int>(ratio * kFullVolume));
  AudioManager::SetSoundVolume(ratio);
}

}  // namespace

QINGYA_COMPONENT(UISetting);

void UISetting::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, id, soundToggle, musicToggle, musicSlider, soundSlider, close, exchange, inputField);
}

void UISetting::OnCreate() {
  soundToggle->onValueChanged.Add(OptionsDataManager::SetSoundEffectStatus);
  musicToggle->onValueChanged.Add(Bind(this, &UISetting::MusicToggleChange));
  soundSlider->onValueChanged.Add(SoundSliderChange);
  musicSlider->onValueChanged.Add(MusicSliderChange);
  close->onClick.Add(Bind(this, &UISetting::Hide));
  exchange->onClick.Add(Bind(this, &UISetting::Exchange));
}

void UISetting::Refresh() {
  const OptionsData& options = OptionsDataManager::Data();
  // Set without notifying, or filling the controls would run the change handlers, and with them
  // save the options again and stop or resume the music.
  musicSlider->SetValueWithoutNotify(options.MusicVolume / kFullVolume);
  soundSlider->SetValueWithoutNotify(options.SoundVolume / kFullVolume);
  musicToggle->SetOnWithoutNotify(options.IsMusic);
  soundToggle->SetOnWithoutNotify(options.IsSound);
  id->SetText(AccountDataManager::Data().OpenId);
}

void UISetting::MusicToggleChange(bool isOn) {
  OptionsDataManager::SetMusicStatus(isOn);
  if (isOn) return AudioManager::ResumeBGM(bgName);
  // The name is taken before the stop, while the music is still playing, so that switching on
  // again can resume it.
  bgName = AudioManager::NowBGM();
  AudioManager::StopBGM();
}

void UISetting::Exchange() {
  const std::string code = inputField->GetText();
  if (const auto refusal = GiftCodes::Refusal(code)) return UIManager::ShowMessage(*refusal);
  // `code` is a string of its own, so the field can be cleared first. A refused code stays in the
  // field to be corrected.
  inputField->SetText({});
  GiftCodes::Redeem(code);
}

}  // namespace qingya
