#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "engine/render/DrawList.h"

namespace qingya {

/// Puts draw lists on a window, keeping the textures that were used most recently. It never makes a sprite's
/// pixels itself: a sprite that the workers have not made yet at the density wanted is drawn from the nearest
/// density it has, or left out of the frame, and the frame is not whole.
class Renderer {
 public:
  /// Throws when the window cannot be drawn on.
  explicit Renderer(SDL_Window& window);

  /// The window's size in pixels.
  Vec2 OutputSize() const;
  /// Draws the list in the middle of the window.
  void Present(const DrawList& list);
  /// Uploads what the workers have made since the last call. The window calls it in every frame, before it
  /// decides whether to draw, so that a screen's textures are uploaded as they come rather than in the frame
  /// that shows it; `Present` uploads nothing. True when it uploaded any.
  bool TakeMadeSprites();
  /// Whether the last frame drew every sprite at its own scale.
  bool IsLastFrameWhole() const { return isLastFrameWhole; }
  /// For when the graphics device has lost them.
  void DropTextures();
  /// Readies what the first frames would otherwise wait for: the glyph atlas's texture, and the graphics
  /// driver's drawing of pictures and text, which some drivers compile when first asked. Drawn once out of
  /// sight; call before the first frame that it draws.
  void WarmUp();
  /// Readies the drawing of plain shapes, and puts an empty frame on the screen, as the first one costs some
  /// drivers more than any after it: call in the frame after `WarmUp`, so that no frame does both.
  void WarmUpPlainShapes();

 private:
  using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

  struct SpriteTexture {
    Texture texture{nullptr, SDL_DestroyTexture};
    std::size_t bytes = 0;
    int lastFrame = 0;
  };

  using Key = std::pair<std::uint64_t, float>;

  /// A texture of the bitmap's size, its pixels not yet given.
  Texture MakeTexture(const Bitmap& bitmap);
  Texture Upload(const Bitmap& bitmap);
  SpriteTexture& Keep(const Key& key, const Bitmap& bitmap);
  SDL_Texture* TextureOf(const Paint& paint);
  SDL_Texture* StandInFor(const Key& key);
  void SyncGlyphs();
  /// Draws the texture, or plain colour, where it covers no pixel: a driver then has it ready to draw.
  void DrawSpeck(SDL_Texture* texture);
  void EvictUnused();

  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
  std::map<Key, SpriteTexture> sprites;
  std::size_t spriteBytes = 0;
  Texture glyphs{nullptr, SDL_DestroyTexture};
  int glyphGeneration = -1;
  int frame = 0;
  bool isLastFrameWhole = false;
};

}  // namespace qingya
