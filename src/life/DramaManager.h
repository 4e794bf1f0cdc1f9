#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/TextBoxInfo.h"
#include "framework/Singleton.h"

namespace qingya {

struct main_Info;

/// Plays the story of one life: it follows the current event's chain, or else the year plan, and passes a
/// year with every age event. The plan is saved; the bracket in force and the chain are not.
class DramaManager : public CSingleton<DramaManager> {
 public:
  /// The box for a continue tap. Nothing when no bracket covers the next age: the death screen then opens.
  static std::optional<TextBoxInfo> GetNextTextBoxInfo();
  /// A box for a row of any story sheet. Its id is empty, and that is logged, when there is no such row.
  static TextBoxInfo GetTextInfo(const std::string& table, const std::string& id);

  // These add a box to the life screen, if there is one.
  /// Also makes the row the current one.
  static void ShowTextBoxInfo(const std::string& table, const std::string& id);
  /// Leaves the current row as it is.
  static void ShowTextBoxInfo(const TextBoxInfo& info);
  static void ShowText(const std::string& text);
  /// A zero size means the picture's own.
  static void ShowImage(const std::string& icon, Vec2 size);

  /// Applies reward entries and returns their gains and losses as rich text; see `RewardString::Apply`.
  static std::string GetReward(const std::vector<std::string>& reward, char interval, bool isSurvive);

  static void PassYear();
  /// Draws a new fortune, which counts once its reel has stopped. A second draw waits for the first.
  static void RandomLuck();

  /// Drops the plan too, so that the next tap plans anew.
  static void CleanDrama();
  static void GameOver();

  /// The age bracket in force; null before the first tap of a run.
  const main_Info* selectInfo = nullptr;
  std::optional<TextBoxInfo> nowInfo;

 private:
  static std::optional<TextBoxInfo> GetNextDramaInfo();
  static std::optional<DramaType> GetNextDramaType();
  static bool CreatDramaTypeList();
  static const TextBoxInfo& SetNewInfo(TextBoxInfo info);
  static DramaType CurrentType();
  static void SpinLuckReel();

  /// The one on the reel and those that wait.
  int luckDraws = 0;
};

}  // namespace qingya
