#pragma once

#include "framework/MonoBase.h"

namespace qingya {

/// The home screen's screen-recording control. No platform of the game records, so it hides itself.
class RecordBtn : public MonoBase {
 protected:
  void OnStart() override;
};

}  // namespace qingya
