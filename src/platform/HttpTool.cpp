/*
 * Fetches pictures by address and remembers those that decode. LoadImage answers from the cache or
 * queues a download; OnUpdate polls the queue each frame, and Keep turns a finished body into a
 * shared picture.
 */
#include "platform/HttpTool.h"

namespace qingya {

QINGYA_COMPONENT(HttpTool);

void HttpTool::LoadImage(const std::string& url, Callback<SpritePtr> callback) {
  HttpTool& tool = *Instance();
  if (const auto kept = tool.headDic.find(url); kept != tool.headDic.end()) return callback(kept->second);
  tool.downloads.emplace_back(url, std::move(callback));
}

void HttpTool::OnUpdate() {
  std::erase_if(downloads, [this](Download& download) {
    if (!download.request.Poll()) return false;
    // The callback is put off because it may call LoadImage, which would grow the list while
    // erase_if walks it. It holds copies, as the download is erased right after.
    Assets::Instance().CompleteLater(
        [callback = download.callback, picture = Keep(download)] { callback(picture); });
    return true;
  });
}

SpritePtr HttpTool::Keep(const Download& download) {
  const std::string& error = download.request.Error();
  auto bitmap = error.empty() ? Bitmap::Decode(download.request.Body()) : std::nullopt;
  if (!bitmap) {
    Log::Info("the avatar did not load: {}", error.empty() ? "not a picture" : error);
    // Failures aren't cached, so the next LoadImage for this address downloads again.
    return nullptr;
  }
  // Of two downloads of one address, both answer with the first one's picture.
  const auto picture = std::make_shared<const Sprite>(download.url, std::move(*bitmap));
  return headDic.emplace(download.url, picture).first->second;
}

}  // namespace qingya
