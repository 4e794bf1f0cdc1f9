#pragma once

#include <string>
#include <vector>

#include "data/tables/TextBoxInfo.h"
#include "framework/Panels.h"

namespace qingya {

class OptionAdItem;
class OptionItem;
struct StoryOption;

/// An entry of the life's story log.
class TextBoxBace : public MonoBase {
 public:
  /// Its options are on offer, or on their way, and none has been taken.
  bool IsWaiting() const { return isWaiting; }

  void Load(LayoutReader& in) override;

 protected:
  void ChangeBG(DramaType type);
  void PauseDrama();
  void ContinueDrama();

  Ref<Node> btnGroup;
  TextBoxInfo info;

 private:
  Ref<Image> bg;
  bool isWaiting = false;
};

/// The main story box: a story row, a plain text or a picture.
class TextBoxItem : public TextBoxBace {
 public:
  /// Also applies the row's rewards.
  void Init(const TextBoxInfo& row);
  void Init(const std::string& text, const std::string& option, const Action& clickAction, DramaType type);
  /// A zero size means the picture's own.
  void Init(const std::string& iconName, Vec2 size, DramaType type);

  void Load(LayoutReader& in) override;

 private:
  void ShowAge();
  void ShowOptions();
  void ShowRweard();
  void SizePicture(Vec2 size);
  /// `chosen` gets the button's label.
  void CreateOption(const std::string& text, const Callback<const std::string&>& chosen);
  void Recycle();

  Ref<Node> ageTag, imageBg;
  Ref<Image> icon;
  Ref<TextExt> age, des;
  std::vector<Ref<OptionItem>> optionItems;
};

/// The box in which an NPC stands beside the options of the row above.
class TextBoxADItem : public TextBoxBace {
 public:
  void Init(const TextBoxInfo& row);
  void Load(LayoutReader& in) override;

 private:
  void ShowNpc();
  void CreateOption(const StoryOption& option);
  void Choose(const std::string& label, const StoryOption& option);
  void Recycle();

  Ref<Image> npc;
  std::vector<Ref<OptionAdItem>> optionItems;
};

}  // namespace qingya
