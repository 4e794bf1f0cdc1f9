#include "engine/scene/Component.h"

#include <map>
#include <typeindex>

#include "engine/scene/Scene.h"
#include "engine/system/Log.h"

namespace qingya {

void Component::SetActive(bool isActive) { attachedNode->SetActive(isActive); }

void Component::SetEnabled(bool value) {
  if (isEnabled == value) return;
  isEnabled = value;
  attachedNode->InvalidateLayout();
  Sync();
}

// A step that fails must not cut short the activation of the other components, or the load that built them.
void Component::Sync() {
  if (!isCreated && attachedNode->IsActiveInHierarchy()) {
    isCreated = true;
    Log::Guard("creating: ", [this] { OnCreate(); });
  }
  // Read afresh: the creation step may have switched the node off again.
  const bool shouldLive = isEnabled && attachedNode->IsActiveInHierarchy();
  if (shouldLive == isLive) return;
  isLive = shouldLive;
  if (isLive) {
    Scene::Instance().Schedule(*this);
    Log::Guard("enabling: ", [this] { OnEnable(); });
  } else {
    Log::Guard("disabling: ", [this] { OnDisable(); });
  }
}

namespace ComponentRegistry {
namespace {

struct Classes {
  std::map<std::string, Factory, std::less<>> factories;
  std::map<std::type_index, std::string> names;
};

Classes& Registered() {
  static Classes classes;
  return classes;
}

}  // namespace

bool Register(const char* name, const std::type_info& type, Factory factory) {
  Registered().names.emplace(type, name);
  return Registered().factories.emplace(name, factory).second;
}

Factory Find(std::string_view name) {
  const auto found = Registered().factories.find(name);
  return found == Registered().factories.end() ? nullptr : found->second;
}

std::string NameOf(const std::type_info& type) {
  const auto found = Registered().names.find(type);
  return found == Registered().names.end() ? std::string() : found->second;
}

}  // namespace ComponentRegistry
}  // namespace qingya
