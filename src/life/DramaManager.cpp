#include "life/DramaManager.h"
namespace qingya {
TextBoxInfo DramaManager::GetTextInfo(const std::string&, const std::string&) { return {}; }
void DramaManager::ShowTextBoxInfo(const std::string&, const std::string&) {}
void DramaManager::ShowText(const std::string&) {}
void DramaManager::ShowImage(const std::string&, Vec2) {}
std::string DramaManager::GetReward(const std::vector<std::string>&, char, bool) { return {}; }
void DramaManager::PassYear() {}
void DramaManager::RandomLuck() {}
void DramaManager::CleanDrama() {}
void DramaManager::GameOver() {}
}  // namespace qingya
