#pragma once

#include <list>
#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "framework/Singleton.h"
#include "platform/WebRequest.h"

namespace qingya {

/// Downloads the player's avatar, and keeps each picture for the rest of the run.
class HttpTool : public MonoSingleton<HttpTool> {
 public:
  /// Answers at once for a picture that it has, otherwise in a later frame; with null when the download
  /// fails.
  static void LoadImage(const std::string& url, Callback<SpritePtr> callback);

 protected:
  void OnUpdate() override;

 private:
  struct Download {
    Download(const std::string& from, Callback<SpritePtr> onDone)
        : url(from), callback(std::move(onDone)), request(from) {}

    std::string url;
    Callback<SpritePtr> callback;
    WebRequest request;
  };

  SpritePtr Keep(const Download& download);

  std::map<std::string, SpritePtr> headDic;
  std::list<Download> downloads;
};

}  // namespace qingya
