#pragma once

namespace qingya {

/// What a red dot announces.
enum class RedPointType {
  Sign,
  Achievement,
  Achievement_Synthesis,
  Achievement_Level1,
  Achievement_Level2,
  Achievement_Level3,
  Achievement_Level4,
  Achievement_Level5,
  Achievement_Level6,
  Achievement_Level7,
  Achievement_Level8,
  Achievement_Level9,
  Experience,
  Lift,
};

}  // namespace qingya
