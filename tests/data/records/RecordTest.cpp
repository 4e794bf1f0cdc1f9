/*
 * Prepares a run with empty sheets and turns what the records announce into lists that a test can
 * read back. The constructor hooks up events, toasts, sounds, red points and player notices; the
 * functions below it build items, install a fate sheet and handle save files as raw text.
 */
#include <fmt/format.h>
#include <fstream>
#include <iterator>

#include "data/records/RecordHooks.h"
#include "data/records/RecordTest.h"
#include "framework/EventSystem.h"
#include "framework/UIHooks.h"

namespace qingya {

RecordTest::RecordTest() {
  FixtureTables::StartEmpty();
  for (int id = Const::Event_FairyStoneChanage; id <= Const::Event_DesktopChange; ++id) {
    EventSystem::Register(id, [this, id] { events.push_back(id); });
  }
  RecordHooks& hooks = RecordHooks::Instance();
  UIHooks::Instance().showToast = [this](const std::string& text) { toasts.push_back(text); };
  hooks.playSound = [this](const std::string& name) { sounds.push_back(name); };
  hooks.updateRedPoint = [this](RedPointType type) { redPoints.push_back(type); };
  hooks.SetTellPlayer([this](const std::string& text) { notices.push_back(text); });
}

void RecordTest::GiveFates(const std::vector<Fate>& fates) {
  std::string csv = "ID,EffectType,Param0";
  std::vector<int> ids;
  for (const Fate& fate : fates) {
    // The size is read before the push, so ids count from 1 in the order given: two fates become
    // rows 1 and 2, and SetFateID receives {1, 2}.
    ids.push_back(static_cast<int>(ids.size()) + 1);
    csv += fmt::format("\n{},{},{}", ids.back(), static_cast<int>(fate.type), fate.parameter);
  }
  FixtureTables::Install("fate", csv);
  FateDataManager::SetFateID(ids);
}

GameItemPtr RecordTest::NewProp(int id, int count) {
  return MakeGameItem({.id = id, .type = GameItemType::Prop, .count = count});
}

GameItemPtr RecordTest::NewEquip(int id, EquipType slot, int quality) {
  return MakeGameItem(
      {.id = id, .type = GameItemType::Equip, .quality = quality, .equipData = EquipItemData{slot}});
}

GameItemPtr RecordTest::NewSkill(int id, SkillPartType slot, int quality) {
  return MakeGameItem(
      {.id = id, .type = GameItemType::Skill, .quality = quality, .skillData = SkillItemData{slot}});
}

std::string RecordTest::ReadFile(const std::string& fileName) const {
  // A file that cannot be opened gives an empty string, not a failure.
  std::ifstream file(PathOf(fileName));
  return {std::istreambuf_iterator<char>(file), {}};
}

void RecordTest::WriteFile(const std::string& fileName, const std::string& text) const {
  // Replaces what stood there; the temporary stream closes with the statement, so the text is
  // written out before the next line runs.
  std::ofstream(PathOf(fileName)) << text;
}

}  // namespace qingya
