#pragma once

#include <string>
#include <vector>

#include "framework/MonoBase.h"

namespace qingya {

/// The rows of a list on screen: instances of one layout, loaded when first needed and reused from then on.
template <class T>
class WidgetList {
 public:
  /// `owner` is the component that has this list as a member.
  WidgetList(MonoBase& screen, std::string layoutName) : owner(screen), layout(std::move(layoutName)) {}

  /// Passes each of `entries` to `fill(T&, entry)` with its row, and hides the rows that are left over. A row
  /// that has to be loaded is filled when it arrives, with what it was last asked to show.
  template <class Entries, class Fill>
  void Show(NodeArg parent, const Entries& entries, Fill fill) {
    fills.clear();
    for (const auto& entry : entries) fills.emplace_back([fill, entry](T& row) { fill(row, entry); });
    for (std::size_t index = 0; index < rows.size(); ++index) Update(index);
    for (; requested < fills.size(); ++requested) {
      owner.Loader().template LoadObject<T>(layout, parent, [this](T& row) {
        rows.emplace_back(row);
        Update(rows.size() - 1);
      });
    }
  }

  /// Those that have arrived, in order.
  const std::vector<Ref<T>>& Rows() const { return rows; }

 private:
  void Update(std::size_t index) {
    rows[index]->SetActive(index < fills.size());
    if (index < fills.size()) fills[index](*rows[index]);
  }

  MonoBase& owner;
  std::string layout;
  std::vector<Ref<T>> rows;
  std::vector<Callback<T&>> fills;
  std::size_t requested = 0;
};

}  // namespace qingya
