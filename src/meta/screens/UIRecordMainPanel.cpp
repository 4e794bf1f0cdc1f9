/*
 * Draws the mood bar and the main story from a kept life if one was handed over, and otherwise
 * from the current records at each update.
 */
#include "meta/screens/UIRecordMainPanel.h"

#include "data/records/DramaData.h"
#include "data/records/GameData.h"
#include "meta/screens/RecordList.h"

namespace qingya {

QINGYA_COMPONENT(UIRecordMainPanel);

LifeStory LifeStory::OfThisLife() {
  return {GameDataManager::Data().mood, DramaRecordDataManager::Data().passMainEvent};
}

void UIRecordMainPanel::Load(LayoutReader& in) {
  QINGYA_FIND(in, progress, progressText, group);
  // Read once here, because UpdateUI() overwrites the width and a later reading would give a
  // shortened bar.
  sizeDelta = progress->Size();
}

void UIRecordMainPanel::Keep(LifeStory story) {
  kept = std::move(story);
  UpdateUI();
}

void UIRecordMainPanel::UpdateUI() {
  const LifeStory story = kept ? *kept : LifeStory::OfThisLife();
  progress->SetWidth(sizeDelta.x * std::max(story.mood, 0) / GameData::kMaxMood);
  progressText->SetText(fmt::format("{}%", story.mood));
  group->Show(story.events);
}

}  // namespace qingya
