#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "framework/LoaderBase.h"

namespace qingya {

/// Base of the game's components. It owns a loader, whose unfinished loads end with the component.
class MonoBase : public Component {
 public:
  LoaderBase& Loader();

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<LoaderBase> loader;
};

}  // namespace qingya
