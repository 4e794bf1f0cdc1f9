/*
 * Keeps messages for the player in `untold` while no listener is set, and passes them on, oldest
 * first, once one is.
 */
#include "data/records/RecordHooks.h"

#include <utility>

#include "engine/system/RunLocal.h"

namespace qingya {

RecordHooks& RecordHooks::Instance() { return RunLocal<RecordHooks>(); }

void RecordHooks::TellPlayer(const std::string& text) {
  if (!tellPlayer) return untold.push_back(text);
  tellPlayer(text);
}

void RecordHooks::SetTellPlayer(Callback<const std::string&> listener) {
  tellPlayer = std::move(listener);
  // `untold` is emptied before the loop, so if the listener given is empty, TellPlayer can store
  // the messages again without disturbing the list being walked.
  for (const std::string& text : std::exchange(untold, {})) TellPlayer(text);
}

}  // namespace qingya
