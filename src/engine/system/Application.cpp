/*
 * Finds the program's and the user's folders through SDL, and keeps the latter once it is known.
 */
#include "engine/system/Application.h"

#include <SDL.h>

#include <filesystem>

#include "engine/system/RunLocal.h"

namespace qingya {
namespace {

std::string TakeFolder(char* path) {
  // SDL's paths end in a separator, which is all that `parent_path` removes: "/opt/game/" becomes
  // "/opt/game".
  std::string folder = path ? std::filesystem::path(path).parent_path().string() : ".";
  SDL_free(path);
  return folder;
}

}  // namespace

Application& Application::Instance() { return RunLocal<Application>(); }

std::string Application::Version() { return QINGYA_VERSION; }

std::string Application::ProgramFolder() { return TakeFolder(SDL_GetBasePath()); }

const std::string& Application::DataFolder() {
  if (dataFolder.empty()) dataFolder = TakeFolder(SDL_GetPrefPath("", "qingya"));
  return dataFolder;
}

}  // namespace qingya
