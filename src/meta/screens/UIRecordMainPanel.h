#pragma once

#include <optional>
#include <vector>

#include "data/records/DramaData.h"
#include "framework/Panels.h"

namespace qingya {

class RecordList;

/// What the record shows of one life: its last mood and its main story.
struct LifeStory {
  int mood = 0;
  std::vector<DramaEvent> events;

  /// The life being lived, as far as it has come.
  static LifeStory OfThisLife();
};

/// The record of this life: its mood, and the main story as far as it has come.
class UIRecordMainPanel : public MonoBase {
 public:
  void UpdateUI();
  /// Shows this story from now on in place of the current life's, which the death screen has already wiped.
  void Keep(LifeStory story);
  void Load(LayoutReader& in) override;

 private:
  std::optional<LifeStory> kept;
  Ref<Node> progress;
  Ref<TextExt> progressText;
  Ref<RecordList> group;
  Vec2 sizeDelta;  ///< Of the full bar.
};

}  // namespace qingya
