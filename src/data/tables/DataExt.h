#pragma once

namespace qingya {

struct StoryRow;
struct TextBoxInfo;

namespace DataExt {

/// Copies a row of any story sheet into a box and sets the box's type. Fields for which the sheet has no
/// column keep their values, and so does `table`, which is the caller's to set.
void AssignTo(const StoryRow& config, TextBoxInfo& info);

}  // namespace DataExt
}  // namespace qingya
