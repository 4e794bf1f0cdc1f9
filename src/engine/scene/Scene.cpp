/*
 * Drives the components' steps from one list and frees destroyed nodes. Component::Sync schedules
 * a component as it goes live, and RunAnimations, last to walk the list, drops those with nothing
 * left to do. FreeDestroyed then empties the queue that Node::Destroy fills.
 */
#include "engine/scene/Scene.h"

#include "engine/system/Log.h"
#include "engine/system/RunLocal.h"

namespace qingya {

Scene& Scene::Instance() { return RunLocal<Scene>(); }

Scene::Scene() {
  // Set by hand, because SyncActivity counts a node without a parent as inactive.
  root.isActiveInHierarchy = true;
  root.SetSize(kCanvasSize);
}

void Scene::Schedule(Component& component) {
  if (!std::exchange(component.isScheduled, true)) scheduled.emplace_back(component);
}

// These loops go by index because a step may schedule more components.
void Scene::RunStarts() {
  for (std::size_t i = 0; i < scheduled.size(); ++i) {
    Component* component = scheduled[i].Get();
    if (!component || !component->isLive || component->isStarted) continue;
    component->isStarted = true;
    Log::Guard("starting: ", [&] { component->OnStart(); });
  }
}

void Scene::RunUpdates() {
  for (std::size_t i = 0; i < scheduled.size(); ++i) {
    Component* component = scheduled[i].Get();
    // A component that goes live during the updates waits here until RunStarts has reached it.
    if (!component || !component->isLive || !component->isStarted || !component->wantsUpdates) continue;
    Log::Guard("updating: ", [&] { component->OnUpdate(); });
  }
}

void Scene::RunAnimations() {
  for (std::size_t i = 0; i < scheduled.size(); ++i) {
    Component* component = scheduled[i].Get();
    if (!component || !component->isLive || !component->wantsAnimation) continue;
    Log::Guard("animating: ", [&] { component->OnAnimate(); });
  }
  std::erase_if(scheduled, [](const Ref<Component>& component) {
    if (!component) return true;
    const bool hasWork = !component->isStarted || component->wantsUpdates || component->wantsAnimation;
    // The flag must match membership of the list, or Schedule would add a component twice or not
    // at all.
    component->isScheduled = component->isLive && hasWork;
    return !component->isScheduled;
  });
}

void Scene::FreeDestroyed() {
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    Node* node = doomed[i].Get();
    // The node may already have gone with an ancestor freed earlier in this loop.
    if (!node || !node->parent) continue;
    // Switching off first lets live components run OnDisable before OnDestroy.
    node->SetActive(false);
    node->RunDestroySteps();
    node->Detach();
  }
  doomed.clear();
}

}  // namespace qingya
