#pragma once

#include <map>
#include <optional>

#include "engine/system/Callback.h"
#include "framework/Const.h"

namespace qingya {

/// Only the tutorial triggers carry a value.
using EventMessage = std::optional<int>;
using EventHandler = Callback<EventMessage>;

/// The bus over which records announce changes and screens hear them:
/// `EventSystem::Register(Const::Event_RoleInfoChanage, Bind(this, &UIGame::UpdateRole))`.
class EventSystem final {
 public:
  /// A handler is never listed twice; registering it again moves it to the end.
  static void Register(int id, const EventHandler& handler);
  static void Cancel(int id, const EventHandler& handler);

  /// Calls, in order, the handlers that the id has at this moment.
  static void Broadcast(int id, EventMessage message = {});

 private:
  std::map<int, Signal<EventMessage>> callbackMap;
};

}  // namespace qingya
