/*
 * Decides which text box an expedition shows next. `SetType` and `SetOption` set the node's code
 * and drop the current box; `GetNextTextBoxInfo` then draws a random row for that code and on
 * later calls follows its `nextID` chain to the end. `SetNewInfo` makes a box current and notes
 * its id in the run's data in one step.
 */
#include "realm/ExperienceManager.h"

#include "data/records/ExperienceData.h"
#include "data/tables/DataExt.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "data/tables/StoryRows.h"
#include "framework/RandomExtension.h"
#include "life/DramaManager.h"
#include "realm/NodeMap.h"
#include "realm/screens/UIExperience.h"

namespace qingya {
namespace {

std::string RandomPath() {
  const auto* map = StaticData::GetInfo<experience_dt_Info>(ExperienceGameDataManager::Data().mapId);
  return map ? RandomExtension::PickOne(map->MiJing) : std::string();
}

const StoryRow* RandomPathRow(const std::string& pathId, const std::string& code) {
  return RandomExtension::PickOne(StaticData::GetInfoListWhere<mijing_Info>(
      [&](const mijing_Info& row) { return row.PathID == pathId && row.ControlMap == code; }));
}

const StoryRow* RandomBranchRow(const std::string& code) {
  const int realmId = ExperienceGameDataManager::Data().id;
  return RandomExtension::PickOne(StaticData::GetInfoListWhere<mj_branch_Info>(
      [&](const mj_branch_Info& row) { return row.MapName == realmId && row.ControlMap == code; }));
}

}  // namespace

std::optional<TextBoxInfo> ExperienceManager::GetNextTextBoxInfo() {
  // A current box without a `nextID` ends the story. A `nextID` that finds no row is treated like
  // a fresh node: a new box is drawn.
  if (nowInfo) {
    if (nowInfo->nextID.empty()) return std::nullopt;
    TextBoxInfo next = DramaManager::GetTextInfo(nowInfo->table, nowInfo->nextID);
    if (!next.id.empty()) return SetNewInfo(std::move(next));
  }
  return SetNewInfo(GetExperienceInfo(RandomPath()));
}

// The id is recorded first, while `info` still holds it. The returned reference is good only until
// the current box is replaced or reset.
const TextBoxInfo& ExperienceManager::SetNewInfo(TextBoxInfo info) {
  ExperienceGameDataManager::SetNowDramaID(info.id);
  return nowInfo.emplace(std::move(info));
}

TextBoxInfo ExperienceManager::GetExperienceInfo(const std::string& pathId) const {
  // The start code and codes that contain "zd" draw from `mijing` by path. Others, such as "xj2",
  // draw from `mj_branch` by the expedition's id and do not use `pathId`.
  const bool isOnPath = type == kStartCode || type.find("zd") != std::string::npos;
  TextBoxInfo info;
  info.table = isOnPath ? "mijing" : "mj_branch";
  if (const StoryRow* row = isOnPath ? RandomPathRow(pathId, type) : RandomBranchRow(type)) {
    DataExt::AssignTo(*row, info);
  }
  // Still empty when no row was found, so the box shows the error text in place of a story.
  if (info.id.empty()) {
    info.des = fmt::format("获取不到mijing配置，pathId:{},type:{}", pathId, type);
    Log::Error("获取不到mijing配置，id:{}", info.des);
  }
  // Even a junction without a row has to offer its ways, or the run could not go on.
  if (IsAtJunction()) OfferWays(info);
  return info;
}

void ExperienceManager::OfferWays(TextBoxInfo& junction) const {
  const auto offer = [this](std::size_t way, std::string& option, std::string& target) {
    // With two codes the third offer stops here and leaves `option3` as the row had it.
    if (way >= optionType.size()) return;
    option = NodeKind::Of(optionType[way]).option;
    target = optionType[way];
  };
  offer(0, junction.option1, junction.optionEffect1_W);
  offer(1, junction.option2, junction.optionEffect2_W);
  offer(2, junction.option3, junction.optionEffect3_W);
}

void ExperienceManager::SetType(std::string code) {
  type = std::move(code);
  optionType.clear();
  nowInfo.reset();
}

void ExperienceManager::SetOption(std::vector<std::string> codes) {
  // Has to come before the codes are stored, because `SetType` empties `optionType`. Two codes
  // give "xj2", any other number "xj3".
  SetType(codes.size() == 2 ? "xj2" : "xj3");
  optionType = std::move(codes);
}

void ExperienceManager::MapGoForward() {
  if (auto* screen = UIManager::GetBase<UIExperience>()) screen->Map().MoveNextNode();
}

void ExperienceManager::ShowText(const std::string& text) {
  if (auto* screen = UIManager::GetBase<UIExperience>()) screen->CreateDramaItem(text);
}

void ExperienceManager::ShowTextBoxInfo(const std::string& table, const std::string& id, int selectIndex) {
  Log::Info("{}", table);
  auto* screen = UIManager::GetBase<UIExperience>();
  if (!screen) return;
  // Options count from 1 and ways from 0, so option 2 leads along way 1. `table` and `id` play no
  // part at a junction.
  if (IsAtJunction()) return screen->Map().MoveNextNode(selectIndex - 1);
  TextBoxInfo info = DramaManager::GetTextInfo(table, id);
  // An id without a row adds nothing and leaves the current box as it is.
  if (!info.id.empty()) screen->CreateDramaItem(SetNewInfo(std::move(info)));
}

void ExperienceManager::Clear() {
  ExperienceGameDataManager::Clean();
  SetType(kStartCode);
  lastBattleInfo = nullptr;
}

}  // namespace qingya
