#pragma once

namespace qingya {

/// As the game is after start-up, with the shipped sheets, but with no panel open and no tutorial armed. The
/// services are those installed for the run, the shipped ones if none were.
void SetUpScreens();

}  // namespace qingya
