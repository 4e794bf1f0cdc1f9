#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The strip of attributes at the top of the life screen and of the secret realms.
class UIGamePropertyPanel : public MonoBase {
 public:
  void UpdateInfo();
  /// The fortune with its caption.
  Node& FortuneCell() const { return *fortuneNum->GetNode().Parent(); }

  void Load(LayoutReader& in) override;

 private:
  Ref<TextExt> physiqueNum, powerNum, wisdomNum, agilityNum, calendarNum, ageNum, fortuneNum, moodNum;
};

}  // namespace qingya
