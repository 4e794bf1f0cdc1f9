#pragma once

#include "platform/Services.h"

namespace qingya {

/// The store of the offline game. The player is a guest whose id is made up at the first login and lives on
/// in the account record; the real-name check always passes.
class LocalStore : public StoreService {
 public:
  void SetUp(const Config& config, RealNameListener listener) override;
  void ResumeLogin(Action success, Failure fail) override;
  void ShowLogin(Action success, Failure fail) override;
  void FetchProfile(Callback<const Profile&> success, Failure fail) override;
  void CheckRealName(const std::string& userID) override;

 private:
  RealNameListener onRealName;
  std::string guestId;
};

}  // namespace qingya
