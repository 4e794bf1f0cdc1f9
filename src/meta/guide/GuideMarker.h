#pragma once

#include <string>
#include <vector>

#include "meta/guide/GuideView.h"

namespace qingya {

/// A region that a guide points at, given in the guide's layout as the names of the screen's own nodes
/// (`over="draw refresh"`), so that it moves when the screen is laid out anew.
class GuideMarker : public Component {
 public:
  /// The visible nodes of that name on a screen, in drawing order. Logs when there is none.
  static GuideTarget Find(const Component* screen, const std::string& name);

  GuideTarget TargetOn(const Component* screen) const;

  void Load(LayoutReader& in) override;

 private:
  std::vector<std::string> over;
};

}  // namespace qingya
