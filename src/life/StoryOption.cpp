/*
 * Reads the options of a story row and decides the trials attached to them. StoryOption::Of
 * gathers the numbered columns of one option into a single value, and AllOf collects those that
 * have a text. OptionTest takes a trial's text, looks up the attribute it names on the current
 * character, adjusts both sides by fate effects and returns the verdict with a line for the
 * player. It is more than a query, since it can also take fairy stones.
 */
#include "life/StoryOption.h"

#include <array>

#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "engine/system/Log.h"
#include "framework/FloatExtension.h"
#include "framework/StringExtension.h"

namespace qingya {
namespace {

struct Attribute {
  std::string_view name;
  int value = 0;
};

// Codes count from 1 in the order of this table, so 2 is 力量. An unknown code gives a nameless
// attribute of value 0. The names point to literals and so stay valid after the array is gone.
Attribute AttributeOf(int code) {
  const GameData& role = GameDataManager::Data();
  const Attribute attributes[] = {{"灵石", role.fairyStone}, {"力量", role.power},
                                  {"体质", role.physique},   {"智慧", role.wisdom},
                                  {"敏捷", role.agility},    {"心情", role.mood},
                                  {"经验", role.roleExp},    {"运气", role.fortune},
                                  {"年龄", role.age},        {"最高灵根", role.spiritRoot.MaxValue()}};
  return code >= 1 && code <= std::ssize(attributes) ? attributes[code - 1] : Attribute{};
}

// A fate value of 0.1 on an amount of 50 gives 5.
int FateShare(FateEffectType type, int amount) {
  return FloatExtension::ToInt32(FateDataManager::GetValue(type) * static_cast<float>(amount));
}

}  // namespace

StoryOption StoryOption::Of(const TextBoxInfo& info, int index) {
  // Guards the array access in own below, which has exactly kCount cells to choose from.
  if (index < 1 || index > kCount) return {};
  // Collects pointers, so that only the chosen cell is copied. The cells of one call must share a
  // type.
  const auto own = [index](const auto&... cells) { return *std::array{&cells...}[index - 1]; };
  return {.index = index,
          .text = own(info.option1, info.option2, info.option3),
          .trial = own(info.testAttribute1, info.testAttribute2, info.testAttribute3),
          .passedID = own(info.optionEffect1_W, info.optionEffect2_W, info.optionEffect3_W),
          .failedID = own(info.optionEffect1_F, info.optionEffect2_F, info.optionEffect3_F),
          .effect = own(info.optionEffect1, info.optionEffect2, info.optionEffect3),
          .isAd = own(info.OptionAD1, info.OptionAD2, info.OptionAD3) == 1};
}

std::vector<StoryOption> StoryOption::AllOf(const TextBoxInfo& info) {
  std::vector<StoryOption> options;
  if (info.option1.empty()) return options;
  for (int index = 1; index <= kCount; ++index) {
    // A gap keeps the numbering: with texts in columns 1 and 3 the list has two options, whose
    // indexes are 1 and 3. Use index, not the position in the list, to refer back to the row.
    if (StoryOption option = Of(info, index); !option.text.empty()) options.push_back(std::move(option));
  }
  return options;
}

bool HasInset(const TextBoxInfo& info) {
  // Only the first entry of the list is looked at; if it is blank, the list does not count as a
  // picture.
  return !info.inset.empty() || (!info.insetList.empty() && !info.insetList.front().empty());
}

std::optional<Vec2> ToPosition(const std::vector<int>& xy) {
  if (xy.size() < 2) return std::nullopt;
  return Vec2{static_cast<float>(xy[0]), static_cast<float>(xy[1])};
}

TrialResult OptionTest(const std::string& des) {
  if (des.empty()) return {true, {}};
  const std::vector<std::string> parts = StringExtension::Split(des, ':');
  const std::optional<int> code = StringExtension::ParseInt(parts[0]);
  const std::optional<int> value = StringExtension::ParseInt(parts.size() > 1 ? parts[1] : "");
  if (!code || !value) {
    Log::Info("没有获取到正确的属性考验{}", des);
    // A trial that cannot be read fails, with no text to show and no charge.
    return {};
  }
  // Code 0 means no condition, so it passes before any fate can charge for it.
  if (*code == 0) return {true, {}};

  // Copied before the charge below, so a trial on 灵石 is measured by the stones held before paying.
  const Attribute attribute = AttributeOf(*code);
  // With a fate value of 0.1, "2:30" asks for 33 力量 instead of 30; a negative value lowers the
  // demand.
  const int required = *value + FateShare(FateEffectType::PropertyRequire, *value);
  const int current = FateDataManager::Scale(FateEffectType::PropertyUp, attribute.value);
  // The cost is a share of the stones held, not of the amount required, and is taken whether the
  // trial passes or fails.
  const int cost = FateShare(FateEffectType::PropertyAbatementFairy, GameDataManager::Data().fairyStone);
  GameDataManager::AddFairyStone(AwardSourceType::Fate, -cost);

  if (current >= required) {
    return {true,
            fmt::format("<color=green>（当前{}{}>={}，成功）</color>", attribute.name, current, required)};
  }
  return {false, fmt::format("<color=red>（当前{}{}<{}，失败）</color>", attribute.name, current, required)};
}

}  // namespace qingya
