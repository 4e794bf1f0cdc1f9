#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TextBoxInfo.h"
#include "framework/Singleton.h"

namespace qingya {

struct AwardData;
struct F_Level_mj_Info;

/// The story engine of an expedition. It finds the boxes of the node that the character stands on
/// (ExperienceManager.cpp) and carries out their rewards, which are all that a node does
/// (ExperienceManagerRewards.cpp). Nothing of it is saved.
class ExperienceManager : public CSingleton<ExperienceManager> {
 public:
  /// What `GetReward` answers when the entries end the expedition.
  static constexpr std::string_view kExitExperience = "ExitExperience";

  /// Nothing when the node's story is over, and it is time for `MapGoForward`.
  std::optional<TextBoxInfo> GetNextTextBoxInfo();
  /// The character has arrived at a node with this code.
  void SetType(std::string code);
  /// The character stands before the ways to nodes with these codes.
  void SetOption(std::vector<std::string> codes);
  void MapGoForward();

  /// Adds a plain box to the log.
  void ShowText(const std::string& text);
  /// Follows option `selectIndex` (from 1): to the row `id`, or at a junction along that way.
  void ShowTextBoxInfo(const std::string& table, const std::string& id, int selectIndex);

  /// Applies reward entries at once and returns their gains and losses as rich text.
  std::string GetReward(const std::vector<std::string>& reward, char interval);
  /// Fights the last boss battle again, once.
  void RepeatLastBattle();

  void Clear();

 private:
  static constexpr char kStartCode[] = "qd";

  bool IsAtJunction() const { return !optionType.empty(); }
  const TextBoxInfo& SetNewInfo(TextBoxInfo info);
  TextBoxInfo GetExperienceInfo(const std::string& pathId) const;
  void OfferWays(TextBoxInfo& junction) const;
  std::string Apply(const AwardData& award);

  std::optional<TextBoxInfo> nowInfo;
  std::string type = kStartCode;
  /// The codes of the ways on, while a junction waits.
  std::vector<std::string> optionType;
  const F_Level_mj_Info* lastBattleInfo = nullptr;
};

}  // namespace qingya
