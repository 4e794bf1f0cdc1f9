/*
 * Turns story events into rows that alternate between left and right. RecordList::Show pairs each
 * event with a side, and UpdateUI looks up the story text and the choice made. A row remembers its
 * side, so one that is used again is flipped only when the side changes.
 */
#include "meta/screens/RecordList.h"

#include "data/records/DramaData.h"
#include "data/tables/StaticData.h"
#include "framework/StringExtension.h"
#include "life/DramaManager.h"
#include "life/StoryOption.h"

namespace qingya {

QINGYA_COMPONENT(UIRecordMainItem);
QINGYA_COMPONENT(RecordList);

void UIRecordMainItem::Load(LayoutReader& in) { QINGYA_FIND(in, bg, icon, name, group, date, des, selsect); }

void UIRecordMainItem::UpdateUI(const DramaEvent& data, bool onLeft) {
  date->SetText(fmt::format("【灵历{}年】", data.date));
  if (std::exchange(isLeft, onLeft) != onLeft) Mirror();
  if (data.id.empty()) return Log::Error("ID为空");
  const TextBoxInfo story = DramaManager::GetTextInfo(data.table, data.id);
  if (story.id.empty())
    return Log::Error("获取不到对应的剧情文本：{}", StaticData::NoRow(data.table, data.id));

  des->SetText(StringExtension::ToConversionSpace(story.des));
  const std::string choice = StoryOption::Of(story, data.selectIndex).text;
  // An event without a choice text hides this line.
  selsect->SetActive(!choice.empty());
  selsect->SetText("选择了：" + choice);
}

void UIRecordMainItem::Mirror() {
  // Mirroring twice restores the layout: an x of 120 becomes -120, then 120. The texts are moved,
  // not scaled, because a negative scale would reverse their letters.
  for (const NodeArg part : std::initializer_list<NodeArg>{icon, group, name, date}) {
    part->SetX(-part->Position().x);
  }
  bg->SetScale(bg->Scale() * Vec2{-1, 1});
}

void RecordList::Show(const std::vector<DramaEvent>& events) {
  struct Entry {
    DramaEvent event;
    bool isLeft;
  };
  std::vector<Entry> entries;
  // The size is read before the push, so the first event gets 0 and goes left, the second gets 1
  // and goes right.
  for (const DramaEvent& event : events) entries.push_back({event, entries.size() % 2 == 0});
  itemList.Show(content, entries,
                [](UIRecordMainItem& row, const Entry& entry) { row.UpdateUI(entry.event, entry.isLeft); });
  blank->SetActive(events.empty());
}

}  // namespace qingya
