#pragma once

#include <string>

#include "data/tables/GrowthRows.h"

/// How the things that a character is born with are described to the player.
namespace qingya::CreationTexts {

/// The flavour line, and the effects beneath it.
std::string Describe(const fate_Info& fate);
std::string Describe(const face_2_Info& nature);
std::string Describe(const element_Info& roots);

std::string EffectOf(const face_2_Info& nature);
/// The first story box of a life that found a hidden fate.
std::string Announce(const fate_Info& fate);

}  // namespace qingya::CreationTexts
