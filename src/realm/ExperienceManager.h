#pragma once

#include <string>

#include "framework/Singleton.h"

namespace qingya {

/// The story engine of an expedition.
class ExperienceManager : public CSingleton<ExperienceManager> {
 public:
  void ShowText(const std::string&) {}
  void ShowTextBoxInfo(const std::string&, const std::string&, int) {}
};

}  // namespace qingya
