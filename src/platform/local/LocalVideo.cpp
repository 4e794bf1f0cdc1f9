/*
 * Opens a card in place of a video and passes its end and its closing on as the listener's events.
 * `KeepLoaded` has to come before `Show`, as it supplies that listener.
 */
#include "platform/local/LocalVideo.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "platform/local/VideoCard.h"

namespace qingya {

void LocalVideo::KeepLoaded(const std::string&, Listener events) {
  listener = std::move(events);
  isLoaded = true;
  listener.onNote("loaded");
}

// A card that is still open makes this false; closing destroys the card and makes it true again.
bool LocalVideo::IsReady(const std::string&) const { return isLoaded && (!shown || shown->IsDestroyed()); }

void LocalVideo::Show(const std::string&) {
  // Built at once, so that a second tap already lands on the card.
  shown = Layout::Instantiate("VideoCard", Scene::Instance().Root());
  VideoCard* card = shown ? shown->GetComponent<VideoCard>() : nullptr;
  if (!card) return listener.onPlayFail("1", "无法显示");
  card->onEnd = [events = listener] {
    events.onNote("ended");
    events.onReward();
  };
  card->onClose = listener.onClose;
  listener.onNote("started");
}

}  // namespace qingya
