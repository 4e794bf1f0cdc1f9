#include "support/Screens.h"

#include "life/Main.h"
#include "platform/AdSdkManager.h"
#include "platform/AudioManager.h"
#include "platform/SDKManager.h"
#include "support/FixtureTables.h"

namespace qingya {

void SetUpScreens() {
  FixtureTables::UseShipped();
  Main::SetUpScene();
  SDKManager::Init();
  AudioManager::LoadSFXMusic();
  AdSdkManager::LoadAD();
}

}  // namespace qingya
