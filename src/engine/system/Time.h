#pragma once

#include <cstdint>

/// Frame time. It moves only when the engine steps, so a test decides how fast it runs.
namespace qingya::Time {

/// Scaled seconds since launch; they pass faster while a battle is sped up.
double Now();
float Delta();
double RealNow();
float RealDelta();
int FrameCount();

float Scale();
void SetScale(float scale);

/// Begins a frame that comes `realSeconds` after the last one.
void Advance(float realSeconds);

}  // namespace qingya::Time

/// The wall clock and the time zone.
namespace qingya::Clock {

/// Milliseconds since 1970 UTC.
std::int64_t NowMilliseconds();

/// Local time minus UTC.
int UtcOffsetSeconds();

/// Replaces the device's clock with one that reads `seconds` now and then follows real frame time.
void Script(std::int64_t seconds, int utcOffsetSeconds);

}  // namespace qingya::Clock
