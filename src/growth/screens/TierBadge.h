#pragma once

#include <string>

#include "data/tables/GrowthRows.h"
#include "framework/Panels.h"

namespace qingya {

/// The name of a nature, a fate or a set of roots on the plaque of its tier, in that tier's colour.
class TierBadge : public MonoBase {
 public:
  /// Gives any label the colour of a tier.
  static void Tint(TextExt& label, int tier);

  void Show(const face_2_Info& nature) { Show(nature.Stage, nature.Type, &face_1_Info::CharacterImage); }
  void Show(const fate_Info& fate) { Show(fate.Name, fate.Type, &face_1_Info::FateImage); }
  void Show(const element_Info& roots) { Show(roots.Name, roots.Type, &face_1_Info::ElementImage); }
  /// A card that keeps its offer to itself.
  void ShowUnknown() { name->SetText("？？？"); }

  void Load(LayoutReader& in) override;

 private:
  void Show(const std::string& text, int tier, std::string face_1_Info::*plaqueColumn);

  Ref<Image> plaque;
  Ref<TextExt> name;
};

}  // namespace qingya
