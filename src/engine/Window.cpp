#include "engine/Window.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRasteriser.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "engine/system/Time.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Input.h"

namespace qingya {
namespace {

constexpr std::chrono::microseconds kFrameTime{1'000'000 / 60};
/// Before the graphics device is set up, and while a screen holds the picture for its sprites, nothing new is
/// on the screen to pace: frames come this often, so that the first screen is begun sooner and a held one is
/// drawn as soon as its sprites are made.
constexpr std::chrono::microseconds kFrameTimeWhileWaiting{2'000};
/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestStep = 0.1f;
/// How long an empty window waits for something to draw before it sets up its graphics device all the same.
constexpr double kLongestEmptyWait = 0.25;
constexpr float kShareOfDesktop = 0.92f;
constexpr float kSmallestDensity = 0.3f;

/// SDL hands an address to `xdg-open` here, and reports success even when there is none to start.
bool CanHandOverURL() {
#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
  const char* path = std::getenv("PATH");
  if (!path) return false;
  for (std::string_view rest = path; !rest.empty();) {
    const std::size_t colon = rest.find(':');
    const std::filesystem::path folder(rest.substr(0, colon));
    std::error_code ignored;
    if (!folder.empty() && std::filesystem::exists(folder / "xdg-open", ignored)) return true;
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  return false;
#else
  return true;
#endif
}

/// SDL's video, for as long as the window lives.
struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      throw std::runtime_error(fmt::format("no display: {}", SDL_GetError()));
    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      throw std::runtime_error("no display to open a window on");
    }
    SDL_StopTextInput();
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const std::string& title) {
  SDL_Rect desktop{0, 0, 1280, 800};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float density =
      std::min({1.f, desktop.w / kCanvasSize.x, desktop.h * kShareOfDesktop / kCanvasSize.y});
  const int width = static_cast<int>(kCanvasSize.x * density);
  const int height = static_cast<int>(std::lround(width * kCanvasSize.y / kCanvasSize.x));
  // The drawing is flat: without a depth buffer, which SDL would ask for, each resize and the first frame
  // have one buffer fewer to set up at the window's size.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window, static_cast<int>(kCanvasSize.x * kSmallestDensity),
                           static_cast<int>(kCanvasSize.y * kSmallestDensity));
  return window;
}

float DensityIn(Vec2 size) {
  return std::max(std::min(size.x / kCanvasSize.x, size.y / kCanvasSize.y), 0.01f);
}

}  // namespace

struct Window::State {
  State(Engine& owner, const std::string& title)
      : engine(owner), window(OpenWindow(title), SDL_DestroyWindow) {}

  /// The window's size in pixels.
  Vec2 PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
  }

  bool IsMinimised() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

  /// The density of the window filling its display's usable area.
  float LargestDensity() const {
    SDL_Rect desktop{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window.get()), 0), &desktop) != 0)
      return DensityIn(PixelSize());
    const Vec2 size = Size();
    const float pixelsPerUnit = size.x > 0 ? PixelSize().x / size.x : 1;
    return DensityIn(Vec2{static_cast<float>(desktop.w), static_cast<float>(desktop.h)} * pixelsPerUnit);
  }

  /// In the units of the mouse, which are not pixels on every display.
  Vec2 Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
  }

  Transform CanvasToWindow() const {
    const float density = DensityIn(Size());
    return {{density, 0}, {0, -density}, Size() / 2};
  }

  Vec2 ToCanvas(int x, int y) const {
    return CanvasToWindow().Inverse()({static_cast<float>(x), static_cast<float>(y)});
  }

  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_Keysym& key);
  void SyncTextInput();
  void Draw();

  Engine& engine;
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  /// Made in a frame of the launch: see `Draw`.
  std::optional<Renderer> renderer;
  DrawList next;
  DrawList shown;
  bool isExposed = true;
  /// Whether the last frame kept a screen waiting for its sprites.
  bool isHolding = false;
  /// Whether the last frame drew nothing for that, so that the next comes soon.
  bool isPictureHeld = false;
  /// When the window first had nothing to draw, before its graphics device was set up.
  std::optional<double> emptySince;
  int framesShown = 0;
  bool arePlainShapesReady = false;
};

void Window::State::Handle(const SDL_Event& event) {
  Input& input = Input::Instance();
  switch (event.type) {
    case SDL_QUIT: return Application::Instance().Quit();
    case SDL_MOUSEMOTION: return input.Move(ToCanvas(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToCanvas(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.Release(ToCanvas(event.button.x, event.button.y));
      return;
    case SDL_MOUSEWHEEL: return input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_TEXTINPUT: return input.Type(event.text.text);
    case SDL_KEYDOWN: return HandleKey(event.key.keysym);
    case SDL_RENDER_DEVICE_RESET:
      if (renderer) renderer->DropTextures();
      isExposed = true;
      return;
    case SDL_WINDOWEVENT:
      isExposed = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        Log::Guard("going to the background: ", Application::Instance().onBackground);
      }
      return;
  }
}

void Window::State::HandleKey(const SDL_Keysym& key) {
  Input& input = Input::Instance();
  if (key.sym == SDLK_BACKSPACE) input.PressKey(Key::Backspace);
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) input.PressKey(Key::Enter);
  if (key.sym == SDLK_F12) input.PressKey(Key::F12);
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
    char* pasted = SDL_GetClipboardText();
    input.Type(pasted);
    SDL_free(pasted);
  }
}

void Window::State::SyncTextInput() {
  const Ref<Node> field = Input::Instance().focus;
  if (static_cast<bool>(field) == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (!field) return SDL_StopTextInput();
  // The input method shows its candidates beside this rectangle.
  const Rect area = CanvasToWindow().Bounds(field->WorldRect());
  const SDL_Rect place{static_cast<int>(area.min.x), static_cast<int>(area.min.y),
                       static_cast<int>(area.Size().x), static_cast<int>(area.Size().y)};
  SDL_SetTextInputRect(&place);
  SDL_StartTextInput();
}

void Window::State::Draw() {
  if (IsMinimised()) return;
  SpriteRasteriser& sprites = SpriteRasteriser::Instance();
  if (!renderer) {
    // The graphics device, the glyphs and the driver's drawing are set up once the workers make the first
    // screen's sprites, so that both go on at once, or once there is something to draw; a window left empty
    // sets them up after a while all the same.
    const float density = DensityIn(PixelSize());
    sprites.SetDensity(density);
    next.Build(Scene::Instance().Root(), density);
    if (sprites.IsIdle() && next.batches.empty()) {
      if (!emptySince) emptySince = Time::RealNow();
      if (Time::RealNow() - *emptySince < kLongestEmptyWait) return;
    }
    renderer.emplace(*window);
    renderer->WarmUp();
    // Plain shapes are readied in the next frame, which comes soon, while the workers still make the first
    // screen's sprites.
    isPictureHeld = true;
    return;
  }
  if (!std::exchange(arePlainShapesReady, true)) renderer->WarmUpPlainShapes();
  const float density = DensityIn(renderer->OutputSize());
  sprites.SetDensity(density);
  // A screen just shown waits for its sprites with what stood before it left on screen; so does the first
  // screen, with nothing there before it. It waits until they are uploaded, and is drawn in the frame after
  // the one that uploaded the last of them, so that no frame does both; nor does the frame that built it
  // upload them.
  const bool wasHolding = std::exchange(isHolding, sprites.IsHolding());
  const bool isAnyMade = !sprites.HasBuiltThisFrame() && renderer->TakeMadeSprites();
  isPictureHeld = isHolding || (wasHolding && isAnyMade);
  if (isPictureHeld) return;
  next.Build(Scene::Instance().Root(), density);
  if (next.batches.empty()) return;
  const bool isChanged = std::exchange(isExposed, false) || next != shown;
  // A frame that lacked sprites is drawn again once some of them are made.
  if (!isChanged && (renderer->IsLastFrameWhole() || !isAnyMade)) return;
  renderer->Present(next);
  ++framesShown;
  std::swap(next, shown);
}

Window::Window(Engine& engine, const std::string& title) {
  if (Assets::Folder().empty())
    throw std::runtime_error("the assets folder is not beside or above the program");
  Font::Instance();
  state = std::make_unique<State>(engine, title);
  // Screens shown from now on wait for their sprites at the window's density.
  SpriteRasteriser::Instance().SetDensity(DensityIn(state->PixelSize()));
  // The glyph atlas is made as large as the window may need on its desktop, so that a window made larger in
  // play does not start it afresh and draw every glyph again in one frame.
  GlyphAtlas::Instance().SuitTo(state->LargestDensity());
  Application& application = Application::Instance();
  application.hasWindow = true;
  application.urlOpener = [](const std::string& url) {
    if (!CanHandOverURL()) {
      Log::Info("cannot open {}: no xdg-open on the PATH", url);
      return false;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Info("cannot open {}: {}", url, SDL_GetError());
    return false;
  };
}

Window::~Window() = default;

void Window::RunFrame(float realSeconds) {
  for (SDL_Event event; SDL_PollEvent(&event);) state->Handle(event);
  state->engine.Step(realSeconds);
  state->SyncTextInput();
  state->Draw();
}

bool Window::IsLastFrameWhole() const {
  const std::optional<Renderer>& renderer = state->renderer;
  return renderer && renderer->IsLastFrameWhole();
}

int Window::FramesShown() const { return state->framesShown; }

std::chrono::microseconds Window::FramePeriod() const {
  // A window minimised from the start sets up nothing, and is paced as any other.
  if (state->IsMinimised()) return kFrameTime;
  return state->renderer && !state->isPictureHeld ? kFrameTime : kFrameTimeWhileWaiting;
}

void Window::Resize(int width, int height) { SDL_SetWindowSize(state->window.get(), width, height); }

void Window::WaitForNextFrame(std::chrono::steady_clock::time_point frameStart) const {
  SpriteRasteriser::Instance().SleepUntil(frameStart + FramePeriod());
}

void Window::Run() {
  using std::chrono::steady_clock;
  for (auto last = steady_clock::now(); !Application::Instance().IsQuitting();) {
    const auto now = steady_clock::now();
    RunFrame(std::min(std::chrono::duration<float>(now - std::exchange(last, now)).count(), kLongestStep));
    WaitForNextFrame(now);
  }
  state->engine.Quit();
}

}  // namespace qingya
