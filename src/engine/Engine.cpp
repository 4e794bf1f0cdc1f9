/*
 * Runs the game frame by frame on the shared scene and clears that scene when the run ends. `Step`
 * fixes the order of a frame: time moves first, layout follows the updates, tweens and animations
 * that may change it, and destroyed nodes are freed last.
 */
#include "engine/Engine.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/render/SpriteRasteriser.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "engine/system/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Input.h"

namespace qingya {

Engine::Engine() { Scene::Instance(); }

Engine::~Engine() {
  Scene::Instance().Root().DestroyChildren();
  Scene::Instance().FreeDestroyed();
  EndRun();
}

void Engine::Step(float realSeconds) {
  Scene& scene = Scene::Instance();
  Time::Advance(realSeconds);
  // Taken before input but run after it, so a load that finishes during `Deliver` waits for the
  // next frame.
  const auto finishedLoads = Assets::Instance().TakeCompletions();
  Input::Instance().Deliver();
  for (const Action& completion : finishedLoads) Log::Guard("finishing a load: ", completion);
  Log::Guard("finishing a load: ", [] { SpriteRasteriser::Instance().Deliver(); });
  Mixer::Instance().Update();
  scene.RunStarts();
  scene.RunUpdates();
  Tween::AdvanceAll();
  scene.RunAnimations();
  Log::Guard("arranging: ", [&] { scene.Root().UpdateLayout(); });
  scene.FreeDestroyed();
}

void Engine::Quit() { Log::Guard("quitting: ", Application::Instance().onQuit); }

}  // namespace qingya
