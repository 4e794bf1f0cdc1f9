/*
 * Keeps one signal per event id in a map that the static methods reach through the run's single
 * instance, so a broadcast calls what was registered under that id.
 */
#include "framework/EventSystem.h"

#include "framework/Singleton.h"

namespace qingya {
namespace {

using Bus = CSingleton<EventSystem>;

// True for a null handler, which keeps both callers from touching the map.
bool RejectNull(int id, const EventHandler& handler) {
  if (!handler) Log::Error("Event callback {} is null.", id);
  return !handler;
}

}  // namespace

void EventSystem::Register(int id, const EventHandler& handler) {
  if (RejectNull(id, handler)) return;
  auto& handlers = Bus::Instance().callbackMap[id];
  handlers.Remove(handler);
  handlers.Add(handler);
}

void EventSystem::Cancel(int id, const EventHandler& handler) {
  if (!RejectNull(id, handler)) Bus::Instance().callbackMap[id].Remove(handler);
}

void EventSystem::Broadcast(int id, EventMessage message) { Bus::Instance().callbackMap[id](message); }

}  // namespace qingya
