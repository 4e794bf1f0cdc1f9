#pragma once

/// Turns the choices of character creation, the fates, the talents and the system backpack into the starting
/// character.
namespace qingya::NewLife {

/// The other choices must be in the records already. The portrait is stored only here, because it is what
/// marks a life as being in progress.
void Build(int portraitId);

}  // namespace qingya::NewLife
