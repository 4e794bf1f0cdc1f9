#pragma once

#include <map>

#include "battle/screens/PooledSlot.h"
#include "framework/Panels.h"

namespace qingya {

enum class BuffIconType { xuanyun };

/// The pooled icon of a state that a fighter is in.
class BuffItem : public MonoBase {
 public:
  void SetIcon(const std::string& key) { Loader().SetImageIcon(buffItem_icon, key); }
  void Load(LayoutReader& in) override;

 private:
  Ref<Image> buffItem_icon;
};

/// A row with one icon for each such state.
class BuffGroupItem : public Component {
 public:
  void AddBuff(BuffIconType type);
  void CancalBuff(BuffIconType type) { buffList[type].Hide(); }
  void CancalAll();

 private:
  std::map<BuffIconType, PooledSlot> buffList;
};

/// A fighter's hit points, anger and state icons.
class HpItem : public MonoBase {
 public:
  void UpdateUI(int hp, int maxhp);
  /// From 0 to 1.
  void UpdateAnger(float value);
  void Load(LayoutReader& in) override;

  Ref<BuffGroupItem> buffGroupItem;

 private:
  Ref<Image> progressRed, progress, angerProgress;
  Ref<TextExt> progressValue;
  Tween hpAnim;
  Tween angerTween;
};

}  // namespace qingya
