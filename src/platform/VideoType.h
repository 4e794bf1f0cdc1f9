#pragma once

#include <string>

namespace qingya {

/// What a rewarded video is asked for. Every kind shows the same video; the name goes to analytics.
enum class VideoType {
  sign_up,
  reborn_appearance,
  reborn_destiny,
  reborn_talent,
  store_bluestone_get,
  store_refresh,
  system_refresh,
  system_purplestone_get,
  break_refresh,
  break_improve,
  ending_double_awards,
  directory_gift,
  draw_refresh,
  draw_senior_get,
  break_power,
  reborn_revive,
  bags_unlock,
  plot_get,
  purplestone_daily,
  reborn_pass,
  secret_sect_refresh,
  secret_gift_refresh,
  secret_adventure_get,
  secret_recover_get,
  secret_treasure_again,
  secret_enter_get,
  secret_giveup_treat,
  secret_defeat_revive,
  secret_store_refresh,
  secret_store_bluestone,
  secret_treat_get,
  gift,
  giftReset,
};

/// Further analytics tags that a request of the creation wizard carries.
enum class IaaType {
  Null,
  appearance_looks_addtimes,
  appearance_random,
  appearance_nature_addtimes,
  appearance_nature_option,
  destiny_random,
  destiny_all,
  talent_addtimes,
  talent_option,
  reborn_appearance,
  reborn_destiny,
  reborn_talent,
};

std::string ToString(VideoType type);
std::string ToString(IaaType type);

}  // namespace qingya
