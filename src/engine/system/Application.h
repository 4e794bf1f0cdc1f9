#pragma once

#include <functional>
#include <string>

#include "engine/system/Callback.h"

namespace qingya {

/// What the game asks of the operating system, and what it hears from it.
class Application {
 public:
  static Application& Instance();
  static std::string Version();

  /// The folder that holds the running program.
  static std::string ProgramFolder();

  /// The per-user folder for saved records.
  const std::string& DataFolder();
  void SetDataFolder(std::string folder) { dataFolder = std::move(folder); }

  /// Ends the game after this frame.
  void Quit() { isQuitting = true; }
  bool IsQuitting() const { return isQuitting; }

  /// Shows an address in the browser; false when nothing could be asked to open it.
  bool OpenURL(const std::string& url) const { return urlOpener && urlOpener(url); }

  /// Set by the window; without one, no address is opened and no sound device is used.
  std::function<bool(const std::string&)> urlOpener;
  bool hasWindow = false;

  /// The window lost the focus or was minimised.
  Signal<> onBackground;
  /// The run is about to end; the scene still exists.
  Signal<> onQuit;

 private:
  std::string dataFolder;
  bool isQuitting = false;
};

}  // namespace qingya
