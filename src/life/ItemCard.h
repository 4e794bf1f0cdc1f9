#pragma once

#include <optional>
#include <string>

#include "data/records/GameItemData.h"

namespace qingya {

struct prop_mj_Info;
struct role_skill_Info;
struct skill_Info;

/// What the detail card says about an item. Equipment has stats in place of a description.
struct ItemCard {
  std::string name;
  int quality = 1;
  /// Its realm; 0 for all realms.
  int level = 0;
  std::string iconName;
  std::string effectTitle = {};
  std::string des = {};
  /// The faction badge of a blessing.
  std::string typeIconName = {};

  /// Nothing for an item that has lost its row.
  static std::optional<ItemCard> Of(const GameItemData& item);
  static ItemCard Of(const skill_Info& skill);
  static ItemCard Of(const role_skill_Info& mainSkill);
  static ItemCard Of(const prop_mj_Info& loot);
};

}  // namespace qingya
