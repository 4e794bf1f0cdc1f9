#pragma once

#include "framework/Panels.h"
#include "meta/Favour.h"

namespace qingya {

class RecordList;

/// The stories of love, or those of friendship, from all lives. It is built anew for every opening.
class UIRecordPopup : public UIBase {
 public:
  void Init(RoleType dramaType);
  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  Ref<ButtonExt> close;
  Ref<RecordList> group;
};

}  // namespace qingya
