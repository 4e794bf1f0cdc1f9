#include "life/screens/UIGamePropertyPanel.h"

#include <algorithm>

#include "data/records/GameData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"

namespace qingya {
namespace {

constexpr int kYearOfBirth = 320;

/// The name of the first luck row that holds the fortune, or else of the nearest: ill luck can fall below
/// all.
std::string FortuneName(int fortune) {
  const auto rows = StaticData::GetInfoList<luckInfo_Info>();
  const auto nearest = std::ranges::min_element(rows, {}, [fortune](const luckInfo_Info* row) {
    return std::max({row->DownLimit - fortune, fortune - row->UpperLimit, 0});
  });
  return nearest == rows.end() ? std::string() : (*nearest)->Name;
}

}  // namespace

QINGYA_COMPONENT(UIGamePropertyPanel);

void UIGamePropertyPanel::Load(LayoutReader& in) {
  QINGYA_FIND(in, physiqueNum, powerNum, wisdomNum, agilityNum, calendarNum, ageNum, fortuneNum, moodNum);
}

void UIGamePropertyPanel::UpdateInfo() {
  const GameData& role = GameDataManager::Data();
  physiqueNum->SetText(role.physique);
  powerNum->SetText(role.power);
  wisdomNum->SetText(role.wisdom);
  agilityNum->SetText(role.agility);
  ageNum->SetText(role.age);
  fortuneNum->SetText(FortuneName(role.fortune));
  moodNum->SetText(fmt::format("{}%", role.mood));
  calendarNum->SetText(fmt::format("{}年", role.age + kYearOfBirth));
}

}  // namespace qingya
