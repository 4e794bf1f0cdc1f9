#pragma once

#include <string>
#include <vector>

#include "data/tables/TextBoxInfo.h"
#include "engine/ui/ScrollView.h"
#include "framework/Panels.h"

namespace qingya {

class TextBoxBace;

/// The scrolling column of story boxes. A box arrives in a later frame, in the order asked for, and the log
/// then scrolls down to it.
class StoryLog : public MonoBase {
 public:
  void AddRow(const TextBoxInfo& info);
  void AddNpcBox(const TextBoxInfo& info);
  void AddText(const std::string& des, const std::string& option, Action clickAction, DramaType type);
  void AddPicture(const std::string& icon, Vec2 size, DramaType type);

  /// The boxes are asked each time, so no other box and no other screen can lift a choice's pause.
  bool IsChoiceWaiting() const;
  /// Whether a box is on its way or being scrolled to. One that has not arrived may yet bring a choice.
  bool IsMoving() const { return boxesLoading > 0 || scrollTween.IsActive(); }

  /// Drops the oldest boxes once the log has grown long.
  void Trim();
  /// Drops all but the NPC boxes.
  void Clear();

  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  template <class Box, class... Args>
  void Add(const std::string& key, Args... args);
  void ScrollChanged(Vec2 position);

  Ref<ScrollView> scroll;
  /// Oldest first.
  std::vector<Ref<TextBoxBace>> textBoxItemList;
  int boxesLoading = 0;
  bool isScrollBottom = false;
  Tween scrollTween;
};

}  // namespace qingya
