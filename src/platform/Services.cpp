/*
 * Creates the offline services and reads their settings, but sets none of them up. Callers reach
 * them through the shared pointers, so replacing a pointer swaps the service for all later calls.
 */
#include "platform/Services.h"

#include "engine/assets/Assets.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalStore.h"
#include "platform/local/LocalVideo.h"

namespace qingya {

Services& Services::Instance() { return RunLocal<Services>(); }

Services::Services()
    : settings(ServiceSettings::Read(Assets::Folder() + "/services.json")),
      store(std::make_shared<LocalStore>()),
      video(std::make_shared<LocalVideo>()),
      analytics(std::make_shared<LocalAnalytics>()) {}

}  // namespace qingya
