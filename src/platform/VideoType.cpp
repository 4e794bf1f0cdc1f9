/*
 * Turns the two enums into their analytics names by using the enumerator's value as an index into
 * a table. Each table therefore has to repeat its enum in the same order.
 */
#include "platform/VideoType.h"

#include <array>

namespace qingya {
namespace {

// `sign_up` has index 0 and `giftReset` 32, which makes 33 names. A new name has to go in at the
// same place as in `VideoType`: a shift in one list alone would report events under a neighbour's
// name.
constexpr std::array kVideoNames{"sign_up",
                                 "reborn_appearance",
                                 "reborn_destiny",
                                 "reborn_talent",
                                 "store_bluestone_get",
                                 "store_refresh",
                                 "system_refresh",
                                 "system_purplestone_get",
                                 "break_refresh",
                                 "break_improve",
                                 "ending_double_awards",
                                 "directory_gift",
                                 "draw_refresh",
                                 "draw_senior_get",
                                 "break_power",
                                 "reborn_revive",
                                 "bags_unlock",
                                 "plot_get",
                                 "purplestone_daily",
                                 "reborn_pass",
                                 "secret_sect_refresh",
                                 "secret_gift_refresh",
                                 "secret_adventure_get",
                                 "secret_recover_get",
                                 "secret_treasure_again",
                                 "secret_enter_get",
                                 "secret_giveup_treat",
                                 "secret_defeat_revive",
                                 "secret_store_refresh",
                                 "secret_store_bluestone",
                                 "secret_treat_get",
                                 "gift",
                                 "giftReset"};
// Checks the length, not the order. An enumerator added after `giftReset` has to be named here
// instead, or the old 33 names would still pass and the new value would throw in `ToString`.
static_assert(kVideoNames.size() == static_cast<int>(VideoType::giftReset) + 1);

// `Null` is an entry like the others and yields the text "Null". The last three names also occur
// in `VideoType` under other values: `reborn_talent` is 11 here and 3 there, so a value cannot be
// cast from one enum to the other.
constexpr std::array kIaaNames{"Null",
                               "appearance_looks_addtimes",
                               "appearance_random",
                               "appearance_nature_addtimes",
                               "appearance_nature_option",
                               "destiny_random",
                               "destiny_all",
                               "talent_addtimes",
                               "talent_option",
                               "reborn_appearance",
                               "reborn_destiny",
                               "reborn_talent"};
static_assert(kIaaNames.size() == static_cast<int>(IaaType::reborn_talent) + 1);

}  // namespace

// `at` checks the index, so a number cast from outside the enum throws `std::out_of_range` instead
// of reading past the table.
std::string ToString(VideoType type) { return kVideoNames.at(static_cast<int>(type)); }

std::string ToString(IaaType type) { return kIaaNames.at(static_cast<int>(type)); }

}  // namespace qingya
