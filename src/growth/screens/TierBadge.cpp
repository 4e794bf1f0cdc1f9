#include "growth/screens/TierBadge.h"

#include "data/tables/StaticData.h"

namespace qingya {

QINGYA_COMPONENT(TierBadge);

void TierBadge::Load(LayoutReader& in) { QINGYA_FIND(in, plaque, name); }

void TierBadge::Show(const std::string& text, int tier, std::string face_1_Info::*plaqueColumn) {
  name->SetText(text);
  const auto* style = StaticData::GetInfo<face_1_Info>(tier);
  if (!style) return Log::Error("face_1 has no tier {}", tier);
  if (plaque->SpriteName() != style->*plaqueColumn) Loader().SetImageIcon(plaque, style->*plaqueColumn);
  if (const IntList& rgb = style->FontColor; rgb.size() >= 3)
    name->SetColor(Color::FromBytes(rgb[0], rgb[1], rgb[2]));
}

}  // namespace qingya
