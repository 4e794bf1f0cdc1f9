/*
 * Gathers the filled columns of a node map as pointers into its row.
 */
#include "data/tables/RealmRows.h"

namespace qingya {

std::vector<const TextList*> experience_dt_Info::MapColumns() const {
  std::vector<const TextList*> columns = {&Param1,  &Param2,  &Param3,  &Param4,  &Param5,  &Param6,
                                          &Param7,  &Param8,  &Param9,  &Param10, &Param11, &Param12,
                                          &Param13, &Param14, &Param15, &Param16, &Param17, &Param18,
                                          &Param19, &Param20, &Param21, &Param22, &Param23, &Param24};
  // The empty() test comes first because front() needs an element. Gaps close up: without Param3,
  // Param4 moves to index 2.
  std::erase_if(columns, [](const TextList* column) { return column->empty() || column->front().empty(); });
  return columns;
}

}  // namespace qingya
