#pragma once

#include <string>
#include <vector>

#include "data/tables/TextBoxInfo.h"
#include "framework/Panels.h"
#include "life/screens/OptionItem.h"

namespace qingya {

/// The full-screen stage of a story event that has a picture: portraits, the text typed out, and the options.
class UIDramaPopup : public UIBase {
 public:
  /// Opens the popup for a row.
  static void Open(const TextBoxInfo& info);
  /// The one path of every story choice, in a life or a secret realm and wherever its button sits: the trial
  /// of option `index` (from 1), its text in the log, its follow-up row, and then `endAction`.
  static void OptionEffect(const TextBoxInfo& info, std::string optionText, int index,
                           const Action& endAction);

  void Init(const TextBoxInfo& event);
  void Hide() override;
  void Load(LayoutReader& in) override;

 private:
  /// A place for a portrait, and how the layout had it before any row moved it.
  struct Stand {
    Ref<Image> role;
    Ref<TextExt> name;
    Vec2 rolePosition, roleScale, namePosition;

    void Load(LayoutReader& in, const std::string& side);
    void Reset();
    Node& Plate() const { return *name->GetNode().Parent(); }
  };

  void ShowOptions();
  void TypeText();
  void ShowMood();
  void ShowPortraits();
  void ShowPortrait(Stand& stand, int id, const std::vector<int>& nameXY, float size,
                    const std::vector<int>& roleXY);
  void SlideIn();
  void OptionClick(const std::string& optionText, int index, bool isAD);

  Stand left, middle, right;
  Ref<Image> bgIcon, progressImage;
  Ref<TextExt> des, title, progressText;
  Ref<Node> black, titleBG, progresFrame;
  std::vector<Ref<DramaOptionItem>> optionsGroup;
  TextBoxInfo info;
  Tween slide, typing;
};

}  // namespace qingya
