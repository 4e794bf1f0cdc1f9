#pragma once

#include <vector>

#include "framework/WidgetList.h"
#include "meta/screens/FramedScreen.h"

namespace qingya {

class CurrencyItem;
class ScrollView;
class UIHistoryTaskToggle;
struct m_achieve_Info;

/// One achievement: unfinished, claimable or claimed.
class HistoryTaskItem : public MonoBase {
 public:
  void SetData(const m_achieve_Info* row);
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void UpdateUI();
  void Get();

  Ref<TextExt> name, des, unfinishedText;
  Ref<CurrencyItem> atma;
  Ref<ButtonExt> get;
  Ref<Node> unfinished;
  const m_achieve_Info* info = nullptr;
};

/// The achievements, a level to a tab. It opens on the level that it showed last.
class UIHistoryTaskPanel : public FramedScreen {
 public:
  void Refresh() override { UpdateUI(); }
  void Close() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void UpdateUI();
  void OnToggleChange(int index);
  /// Claims those of every level.
  void Get();

  Ref<ScrollView> itemGroup;
  Ref<ButtonExt> get;
  std::vector<Ref<UIHistoryTaskToggle>> toggleArray;
  WidgetList<HistoryTaskItem> taskList{*this, "HistoryTaskItem"};
  int level = 0;
};

}  // namespace qingya
