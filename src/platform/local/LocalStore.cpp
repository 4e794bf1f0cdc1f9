/*
 * Answers the store's requests for a guest, without a service behind them. `ResumeLogin` or
 * `ShowLogin` settles `guestId`, which `FetchProfile` then hands out, so one of them has to come
 * first.
 */
#include "platform/local/LocalStore.h"

#include "data/records/AccountRecords.h"
#include "engine/assets/Assets.h"
#include "engine/system/Random.h"

namespace qingya {
namespace {

std::string MakeGuestId() {
  constexpr int kSixDigits = 1'000'000;
  const int high = Random::Range(0, kSixDigits);
  const int low = Random::Range(0, kSixDigits);
  // Zeros pad both halves to six digits: 42 and 7 give `guest000042000007`.
  return fmt::format("guest{:06}{:06}", high, low);
}

void Answer(Action answer) { Assets::Instance().CompleteLater(std::move(answer)); }

}  // namespace

void LocalStore::SetUp(const Config&, RealNameListener listener) { onRealName = std::move(listener); }

void LocalStore::ResumeLogin(Action success, Failure fail) {
  guestId = AccountDataManager::Data().OpenId;
  if (guestId.empty()) return Answer([fail] { fail({.message = "no guest yet"}); });
  Answer(std::move(success));
}

void LocalStore::ShowLogin(Action success, Failure) {
  // Held only here for now; it reaches the account record when `StoreSdkManager` saves the fetched
  // profile.
  guestId = MakeGuestId();
  Answer(std::move(success));
}

void LocalStore::FetchProfile(Callback<const Profile&> success, Failure) {
  Answer([success, guest = Profile{.openId = guestId, .name = "游客"}] { success(guest); });
}

void LocalStore::CheckRealName(const std::string&) {
  Answer([listener = onRealName] { listener(kRealNamePassed, ""); });
}

}  // namespace qingya
