/*
 * Puts a name on a badge and styles it with the plaque and colour of its tier's row.
 */
#include "growth/screens/TierBadge.h"

#include "data/tables/StaticData.h"

namespace qingya {

QINGYA_COMPONENT(TierBadge);

void TierBadge::Load(LayoutReader& in) { QINGYA_FIND(in, plaque, name); }

void TierBadge::Show(const std::string& text, int tier, std::string face_1_Info::*plaqueColumn) {
  name->SetText(text);
  const auto* style = StaticData::GetInfo<face_1_Info>(tier);
  // The text is already set, so an unknown tier shows the new name on the old plaque.
  if (!style) return Log::Error("face_1 has no tier {}", tier);
  // Skips the load when the plaque already shows this picture.
  if (plaque->SpriteName() != style->*plaqueColumn) Loader().SetImageIcon(plaque, style->*plaqueColumn);
  Tint(*name, tier);
}

void TierBadge::Tint(TextExt& label, int tier) {
  const auto* style = StaticData::GetInfo<face_1_Info>(tier);
  if (!style || style->FontColor.size() < 3) return;
  label.SetColor(Color::FromBytes(style->FontColor[0], style->FontColor[1], style->FontColor[2]));
}

}  // namespace qingya
