#pragma once

#include <string>

#include "framework/Panels.h"

namespace qingya {

class InputField;
class Slider;
class Toggle;

/// The settings: music and sound, the player's id, and the field for gift codes. A change is heard at once.
class UISetting : public UIBase {
 public:
  void Refresh() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void MusicToggleChange(bool isOn);
  void Exchange();

  Ref<TextExt> id;
  Ref<Toggle> soundToggle, musicToggle;
  Ref<Slider> musicSlider, soundSlider;
  Ref<ButtonExt> close, exchange;
  Ref<InputField> inputField;
  /// The music that played when it was last switched off.
  std::string bgName;
};

}  // namespace qingya
