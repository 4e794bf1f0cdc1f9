#pragma once

#include <optional>
#include <string>

/// Gift codes are the rows of the sheet `giftCode`, and are checked on the device.
namespace qingya::GiftCodes {

/// Why this player cannot redeem the code now, as a toast; nothing when they can.
std::optional<std::string> Refusal(const std::string& code);

/// Pays a code that has no refusal. It is used up only when its rewards have been given.
void Redeem(const std::string& code);

}  // namespace qingya::GiftCodes
