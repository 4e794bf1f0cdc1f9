#pragma once

#include <string>

namespace qingya {

struct experience_Info;
struct experience_dt_Info;

/// The door of a secret realm: how it presents itself to the character, and how a run begins.
namespace RealmEntry {

struct Terms {
  bool isLocked = true;
  std::string levelName;  ///< The realm that opens it; once it is open, the character's own.
  int battle = 0;         ///< The battle power that is recommended.
};

Terms TermsOf(const experience_Info& info);
bool IsTooWeakFor(const experience_Info& info);

/// One of the maps that serve the character's realm; null, and logged, when there is none.
const experience_dt_Info* RandomMap(const experience_Info& info);

/// Writes the record of a new run and counts the entry.
void BeginRun(const experience_Info& info, const experience_dt_Info& map);

}  // namespace RealmEntry
}  // namespace qingya
