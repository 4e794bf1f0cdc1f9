#pragma once

#include <string>
#include <vector>

#include "data/records/GameItemData.h"
#include "framework/Panels.h"
#include "life/screens/AwardItem.h"

namespace qingya {

class QualityOddsBar;
struct luckInfo_Info;
struct roleImage_Info;

/// What a slot shows that holds no item.
struct LotteryData {
  std::string icon;
  std::string name;
  int quality = 0;
};

/// One slot of the reel.
class UILotteryItem : public AwardItem {
 public:
  using AwardItem::SetData;
  void SetData(const LotteryData& data);
  void Flash();
};

/// Reveals a result that the caller has already drawn: a row of slots spins, stops on entry `target`,
/// flashes it, and then `finish` runs. With fewer than two entries it closes at once and `finish` never runs.
class UILotteryPopup : public UIBase {
 public:
  void Init(const std::vector<const roleImage_Info*>& list, int target, Action finish);
  void InitLuck(const std::vector<const luckInfo_Info*>& list, int target, Action finish);
  /// `isMj` titles it as a secret realm's blessing.
  void Init(const GameItemList& list, int target, Action finish, bool isMj);
  /// Shows the odds of the six qualities; call it after `Init`.
  void UpdateQuality(const std::vector<float>& probability);

  void Hide() override;
  void Load(LayoutReader& in) override;

 private:
  template <class Entry>
  void SetUp(Node& shownTitle, const std::vector<Entry>& entries, int target, Action finish);
  void AddSlot(UILotteryItem& slot);
  /// The length of one group.
  float Width() const;
  void Move();
  /// `distance` is how far the row has run to the left.
  void PlaceReel(float distance, float swingDegrees);
  void Flash();
  void EndMove();
  void Stop();

  Ref<Node> itemGroupLeft, itemGroupRigth, pointerUp, pointerDown;
  Ref<Node> luck, image, bless, gameItemtitle;
  Ref<QualityOddsBar> odds;
  /// Those of the left group, then those of the right.
  std::vector<Ref<UILotteryItem>> slots;
  /// Slots in one group.
  int count = 0;
  int targetIndex = 0;
  Action finshAction;
  Tween motion;
  TimerTask pause;
};

}  // namespace qingya
