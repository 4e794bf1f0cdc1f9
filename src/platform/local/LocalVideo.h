#pragma once

#include "engine/scene/Node.h"
#include "platform/Services.h"

namespace qingya {

/// The video service of the offline game: each "video" is a `VideoCard`.
class LocalVideo : public VideoService {
 public:
  /// There is no account to sign in to.
  void SetUp(const std::string&, const std::string&) override {}
  void KeepLoaded(const std::string& placement, Listener events) override;
  bool IsReady(const std::string& placement) const override;
  void Show(const std::string& placement) override;

 private:
  Listener listener;
  bool isLoaded = false;
  Ref<Node> shown;
};

}  // namespace qingya
