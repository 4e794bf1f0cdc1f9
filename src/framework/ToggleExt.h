#pragma once

#include "engine/ui/Toggle.h"
#include "framework/MonoBase.h"

namespace qingya {

/// A toggle with a click sound and a place in a row of tabs. It brings its own `Toggle` along.
class ToggleExt : public MonoBase {
 public:
  bool IsOn() const { return toggle->IsOn(); }
  void SetOn(bool isOn) { toggle->SetOn(isOn); }
  int Index() const { return index; }

  /// `listener` gets the index whenever this toggle comes on.
  void InitIndex(int newIndex, Callback<int> listener);
  void AddSelectListener(Callback<int> listener) { action.Add(std::move(listener)); }
  void AddChangeListener(Callback<bool> listener) { toggleChanged.Add(std::move(listener)); }

  void Load(LayoutReader& in) override;

  Ref<Toggle> toggle;

 protected:
  /// Changes are reported from here on, so a panel's first `Show` can set its toggles in silence.
  void OnStart() override;
  virtual void ToggleChanged(bool isOn);
  virtual void SelectAction() { action(index); }

 private:
  int index = 0;
  Signal<int> action;
  Signal<bool> toggleChanged;
};

}  // namespace qingya
