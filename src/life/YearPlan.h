#pragma once

#include <deque>

#include "data/tables/TextBoxInfo.h"

namespace qingya {

struct main_Info;

/// What is told in the years of an age bracket: first which kinds of event, then which rows.
namespace YearPlan {

/// For every year of the bracket its age event, its main event and up to three others. A kind comes twice in
/// a year only once it has come in all.
std::deque<DramaType> Draw(const main_Info& bracket);

/// A row of that kind which suits the character as it is now. The id is empty, and that is logged, when the
/// sheet has none.
TextBoxInfo SelectEvent(DramaType type, const main_Info& bracket);

/// The offer to enter a secret realm, which each role level makes at most once. Otherwise the id is empty.
TextBoxInfo GetMjHint();

}  // namespace YearPlan
}  // namespace qingya
