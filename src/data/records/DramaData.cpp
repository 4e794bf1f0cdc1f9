/*
 * Keeps the story's progress in two saved records, one with the counters and the year plan, the
 * other with the events that can be looked up again. Passing an event raises three counters
 * together, while the plan is used up from the front. Events are filed by type into one of three
 * lists. A choice is written onto an entry that is already there, so AddMainRecor has to run
 * before SetSelectIndex.
 */
#include "data/records/DramaData.h"

#include <algorithm>

#include "data/records/SavedRange.h"
#include "engine/system/Log.h"
#include "framework/EventSystem.h"

namespace qingya {
namespace {

std::vector<DramaEvent>* ListOf(DramaRecordData& record, DramaType type) {
  if (type == DramaType::zx) return &record.passMainEvent;
  if (type == DramaType::lover) return &record.passLoveEvent;
  return type == DramaType::friend_ ? &record.passFreendEvent : nullptr;
}

}  // namespace

DramaData::DramaData() { Log::Info("new DramData"); }

void DramaDataManager::AddPassDramaCount() {
  Add(&DramaData::passDramaCount, 1);
  Add(&DramaData::shopInterval, 1);
  Add(&DramaData::battleInterval, 1);
  EventSystem::Broadcast(Const::Event_BattleIntervalChanage);
}

void DramaDataManager::SetBattleInterval(int interval) {
  Set(&DramaData::battleInterval, interval);
  EventSystem::Broadcast(Const::Event_BattleIntervalChanage);
}

DramaType DramaDataManager::GetNextDramaType() {
  std::deque<DramaType>& plan = Data().dramaTypeList;
  if (plan.empty()) {
    Log::Error("剧情计划为空");
    return DramaType::zx;  // The type that lets a year pass.
  }
  const DramaType next = plan.front();
  plan.pop_front();
  Queue();
  return next;
}

void DramaRecordDataManager::AddMainRecor(const DramaEvent& data) {
  std::vector<DramaEvent>* events = ListOf(Data(), data.type);
  const auto isSameRow = [&](const DramaEvent& event) {
    return event.id == data.id && event.table == data.table;
  };
  // The null check comes first because a type without a list has nothing to search. A repeat
  // leaves the first entry as it was, with its age and choice.
  if (!events || std::ranges::any_of(*events, isSameRow)) return;
  events->push_back(data);
  Queue();
}

void DramaRecordDataManager::SetSelectIndex(const std::string& id, int index) {
  std::vector<DramaEvent>& events = Data().passMainEvent;
  // Entries from different sheets can share an id, so the search runs from the back to reach the
  // latest one.
  const auto newest = std::ranges::find(events.rbegin(), events.rend(), id, &DramaEvent::id);
  if (newest != events.rend()) newest->selectIndex = index;
  Queue();
}

void DramaData::KeepInRange() {
  const SavedRange range("DramaData");
  range.AtLeast("passDramaCount", passDramaCount, 0);
  range.AtLeast("shopInterval", shopInterval, 0);
  range.AtLeast("battleInterval", battleInterval, 0);
}

}  // namespace qingya
