#pragma once

#include <vector>

#include "framework/Panels.h"
#include "framework/WidgetList.h"

namespace qingya {

struct DramaEvent;

/// One remembered story event with the choice that was made. Its layout is drawn for the left side, and is
/// mirrored for the right.
class UIRecordMainItem : public MonoBase {
 public:
  void UpdateUI(const DramaEvent& data, bool onLeft);
  void Load(LayoutReader& in) override;
  /// The row is as high as its text.
  void Arrange() override { GetNode().SetHeight(group->Size().y); }

 private:
  void Mirror();

  Ref<Node> bg, icon, name, group;
  Ref<TextExt> date, des, selsect;
  bool isLeft = true;
};

/// A scrolling list of story events, on the left and on the right in turn.
class RecordList : public MonoBase {
 public:
  void Show(const std::vector<DramaEvent>& events);
  void Load(LayoutReader& in) override { QINGYA_FIND(in, content, blank); }

 private:
  Ref<Node> content, blank;
  WidgetList<UIRecordMainItem> itemList{*this, "UIRecordMainItem"};
};

}  // namespace qingya
