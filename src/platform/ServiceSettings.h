#pragma once

#include <string>

namespace qingya {

/// The game's accounts at the outside services, from `assets/services.json`. None of it is ever logged.
struct ServiceSettings {
  /// A faulty file is logged and gives empty settings.
  static ServiceSettings Read(const std::string& path);

  std::string storeClientID;
  std::string storeClientToken;
  std::string videoAppId;
  std::string videoAppKey;
  std::string videoPlacement;
  std::string analyticsAppKey;
  std::string privacyPolicyAddress;
};

}  // namespace qingya
