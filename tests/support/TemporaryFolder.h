#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace qingya {

/// A new, empty folder, which the caller removes.
inline std::string MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qingya-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  return pattern;
}

}  // namespace qingya
