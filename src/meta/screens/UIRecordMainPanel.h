#pragma once

#include "framework/Panels.h"

namespace qingya {

class RecordList;

/// The record of this life: its mood, and the main story as far as it has come.
class UIRecordMainPanel : public MonoBase {
 public:
  void UpdateUI();
  void Load(LayoutReader& in) override;

 private:
  Ref<Node> progress;
  Ref<TextExt> progressText;
  Ref<RecordList> group;
  Vec2 sizeDelta;  ///< Of the full bar.
};

}  // namespace qingya
