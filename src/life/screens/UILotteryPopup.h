#pragma once

#include <string>
#include <vector>

#include "data/records/GameItemData.h"
#include "framework/Panels.h"

namespace qingya {

class UILotteryItem;
struct luckInfo_Info;
struct roleImage_Info;

/// Reveals a result that the caller has already drawn: a row of slots spins, stops on entry `targetIndex`,
/// flashes it, and then `finish` runs. With fewer than two entries it closes at once and `finish` never runs.
class UILotteryPopup : public UIBase {
 public:
  void Init(const std::vector<const roleImage_Info*>& list, int targetIndex, Action finish);
  void InitLuck(const std::vector<const luckInfo_Info*>& list, int targetIndex, Action finish);
  /// `isMj` titles it as a secret realm's blessing.
  void Init(const GameItemList& list, int targetIndex, Action finish, bool isMj);
  /// Shows the odds of the six qualities; call it after `Init`.
  void UpdateQuality(const std::vector<float>& probability);

  void Hide() override;
  void Load(LayoutReader& in) override;

 private:
  using Filler = Callback<UILotteryItem&, int>;

  void SetUp(Node& shownTitle, int entryCount, int target, Action finish, const Filler& fill);
  void LoadSlots(Node& group, int entryCount, const Filler& fill);
  void Move();
  /// `distance` is how far the row has run to the left.
  void PlaceReel(float distance, float swingDegrees);
  void Flash();
  void EndMove();
  void Stop();

  Ref<Node> itemGroupLeft, itemGroupRigth, pointerUp, pointerDown;
  Ref<Node> luck, image, bless, gameItemtitle, odds;
  std::vector<Ref<TextExt>> quality;
  /// Those of the left group, then those of the right.
  std::vector<Ref<UILotteryItem>> slots;
  int count = 0;
  int targetIndex = 0;
  Action finshAction;
  Tween motion;
  TimerTask pause;
};

}  // namespace qingya
