#pragma once

#include "data/records/RedPointType.h"
#include "engine/ui/Image.h"
#include "framework/MonoBase.h"

namespace qingya {

/// A red dot that shows while something of its type waits to be taken: `<RedDot type="Sign"/>` in a button.
class RedPointItem : public MonoBase {
 public:
  void UpdateState(bool isShow) { redPoint->SetActive(isShow); }
  void Load(LayoutReader& in) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Image> redPoint;
  RedPointType type = RedPointType::Sign;
};

}  // namespace qingya
