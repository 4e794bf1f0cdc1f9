#include "life/RewardString.h"
namespace qingya::RewardString {
std::string Interpret(const std::vector<std::string>&, char, const Rule&) { return {}; }
std::string Apply(const AwardData&, bool) { return {}; }
}  // namespace qingya::RewardString
