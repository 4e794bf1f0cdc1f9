#include "meta/screens/UIRecordMainPanel.h"

#include "data/records/DramaData.h"
#include "data/records/GameData.h"
#include "meta/screens/RecordList.h"

namespace qingya {

QINGYA_COMPONENT(UIRecordMainPanel);

void UIRecordMainPanel::Load(LayoutReader& in) {
  QINGYA_FIND(in, progress, progressText, group);
  sizeDelta = progress->Size();
}

void UIRecordMainPanel::UpdateUI() {
  const int mood = GameDataManager::Data().mood;
  progress->SetWidth(sizeDelta.x * std::max(mood, 0) / GameData::kMaxMood);
  progressText->SetText(fmt::format("{}%", mood));
  group->Show(DramaRecordDataManager::Data().passMainEvent);
}

}  // namespace qingya
