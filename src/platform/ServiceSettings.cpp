/*
 * Reads the service accounts from a JSON file whose keys match the member names, falling back to
 * default settings on any JSON error.
 */
#include "platform/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

namespace qingya {

// With this macro a key absent from the file keeps its default instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ServiceSettings, storeClientID, storeClientToken, videoAppId,
                                                videoAppKey, videoPlacement, analyticsAppKey,
                                                privacyPolicyAddress)

ServiceSettings ServiceSettings::Read(const std::string& path) {
  try {
    // A value of the wrong type, such as a number for a text, also throws here, so one bad entry
    // discards all the settings.
    return nlohmann::json::parse(ReadFile(path).value_or("")).get<ServiceSettings>();
  } catch (const nlohmann::json::exception&) {
    // The parser's own message quotes the file, which holds secrets.
    Log::Error("{} is missing, or is not a JSON object of texts", path);
    return {};
  }
}

}  // namespace qingya
