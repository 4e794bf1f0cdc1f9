#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "framework/ToggleExt.h"

namespace qingya {

/// Makes the sideways scroll view on its node snap to pages. Toggles named "page" are its indicators.
class UIScrollRect : public MonoBase {
 public:
  void MoveToPage(int index);
  /// Switches the page's indicator on, which moves there.
  void OpenToggle(int index);
  void AddAction(Action action) { changeAction = std::move(action); }
  /// Hears which page a drag ended on.
  void AddActionIndex(Callback<int> action) { changeActionIndex = std::move(action); }
  bool IsMaxLeft() const { return targetHorizontalPosition == 0; }
  bool IsMaxRight() const { return targetHorizontalPosition == 1; }

  void Load(LayoutReader& in) override;
  bool Handles(PointerKind kind) const override {
    return kind == PointerKind::BeginDrag || kind == PointerKind::EndDrag;
  }
  void OnPointer(PointerKind kind, const PointerEvent& event) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<ScrollView> scrollRect;
  float smoothing = 4;
  std::vector<float> pageArray;
  std::vector<Ref<ToggleExt>> toggleArray;
  float targetHorizontalPosition = 0;
  bool isDraging = false;
  Action changeAction;
  Callback<int> changeActionIndex;
};

}  // namespace qingya
