#pragma once

namespace qingya {

/// The kind of a story box, and of an entry in a life's year plan.
enum class DramaType {
  zx,          ///< The event of the age, first in every year.
  main,        ///< The year's main event; also plain boxes when no other is current.
  random,      ///< Chosen by age and fortune.
  branch,      ///< Chosen by age and kindness.
  lover,       ///< A love event.
  friend_,     ///< A friendship event.
  dujie,       ///< A breakthrough; never planned.
  box,         ///< A blind box; never planned.
  mijing,      ///< The main thread of a secret realm.
  mj_branch,   ///< A side node of a secret realm.
  miJingOpen,  ///< The offer to enter a secret realm.
};

}  // namespace qingya
