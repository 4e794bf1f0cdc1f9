#pragma once

#include <optional>
#include <vector>

namespace qingya {

struct NPC_Info;

/// The `Type` of an `NPC` row.
enum class RoleType { Love, Friend };

/// How gifts and videos raise the favour of lovers and friends.
namespace Favour {

inline constexpr int kPerHeart = 1000;

std::vector<const NPC_Info*> People(RoleType type);
/// How full one of the person's hearts is, 0 to 1. They fill in order, from heart 0.
float HeartFill(const NPC_Info& npc, int heart);
/// What a video is worth now; it depends on the heart that is being filled.
int OfVideo(const NPC_Info& npc);

bool HasGift();
/// Takes a gift from the knapsack and returns the favour that it is worth; nothing when none can be given.
std::optional<int> TakeGift();

}  // namespace Favour

}  // namespace qingya
