#pragma once

namespace qingya {

struct AssetFile;
struct Skeleton;

/// Fills an empty skeleton from its file and the plans that it builds on. Throws `AssetError`.
void ReadSkeleton(const AssetFile& file, Skeleton& skeleton);

}  // namespace qingya
