/*
 * Builds the texts for fates, natures and roots by putting a row's own values into its description
 * template, turning shares into percentages on the way.
 */
#include "growth/CreationTexts.h"

#include "framework/FloatExtension.h"
#include "framework/StringExtension.h"

namespace qingya::CreationTexts {

using StringExtension::FillSlots;
using StringExtension::Format;
using StringExtension::ToUnescape;

std::string Describe(const fate_Info& fate) {
  return ToUnescape(fate.Des1 + "\n" + FillSlots(fate.Des2, fate.Params()));
}

std::string Describe(const face_2_Info& nature) { return ToUnescape(nature.Des) + "\n" + EffectOf(nature); }

std::string Describe(const element_Info& roots) {
  // Only a positive value needs a sign added; a negative one brings its own minus.
  const std::string practice = (roots.Practice > 0 ? "+" : "") + FloatExtension::ToPercentage(roots.Practice);
  return "灵根介绍：\n" + ToUnescape(Format(roots.Des, practice));
}

std::string EffectOf(const face_2_Info& nature) {
  return Format(nature.EffectDes, FloatExtension::ToPercentage(nature.Param2));
}

std::string Announce(const fate_Info& fate) {
  TextList values = fate.Params();
  // Works on a copy of the parameters. Describe fills the same template with the values as they
  // are, while here each becomes a percentage first.
  for (std::string& value : values) value = StringExtension::ToPercentage(value);
  return fmt::format("                <color=red><b>【{}】</b></color>\n{}!", fate.Name,
                     FillSlots(fate.Des2, values));
}

}  // namespace qingya::CreationTexts
