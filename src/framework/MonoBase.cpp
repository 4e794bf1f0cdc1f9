/*
 * Creates the component's loader on first use and clears it on destruction.
 */
#include "framework/MonoBase.h"

namespace qingya {

LoaderBase& MonoBase::Loader() {
  if (!loader) loader = std::make_unique<LoaderBase>();
  return *loader;
}

void MonoBase::OnDestroy() {
  if (loader) loader->Clear();
}

}  // namespace qingya
