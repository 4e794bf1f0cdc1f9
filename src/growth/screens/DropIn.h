#pragma once

#include "engine/scene/Node.h"

namespace qingya {

/// Lets its node bounce down to its place whenever it appears, from the height `from` and after `delay`.
class DropIn : public Component {
 public:
  void Load(LayoutReader& in) override;

 protected:
  void OnEnable() override;

 private:
  float from = 855;
  float delay = 0;
  float restingY = 0;
};

}  // namespace qingya
