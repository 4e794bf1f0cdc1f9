#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/system/Callback.h"

namespace qingya {

/// A sprite at one density: what a texture is made for.
struct SpriteKey {
  std::uint64_t sprite = 0;
  float pixelsPerUnit = 0;

  static SpriteKey Of(const Paint& paint) { return {paint.spriteId, paint.pixelsPerUnit}; }
  friend auto operator<=>(const SpriteKey&, const SpriteKey&) = default;
};

/// Makes the sprites' pixels on the worker threads, ahead of the screens that show them, so that the game
/// thread never waits for an SVG to be drawn. Each sprite at each density is made once, whole, by one worker,
/// however many screens and frames want it.
///
/// It keeps track of every sprite it has made for the renderer, which uploads the pixels and says when it
/// lets a texture go. A screen asks for its sprites with `Prepare` before it is built, or `Hold`s the
/// window's picture once it is shown, and a change of screen may `Reserve` the next one's ahead; work that
/// nobody wants any more is dropped before it begins.
class SpriteRasteriser {
 public:
  static SpriteRasteriser& Instance();
  SpriteRasteriser();
  ~SpriteRasteriser();
  SpriteRasteriser(const SpriteRasteriser&) = delete;
  SpriteRasteriser& operator=(const SpriteRasteriser&) = delete;

  /// Pixels to a canvas unit in the window, set by the window before each frame. Without a window it is 0,
  /// and screens show at once, as nothing is drawn.
  void SetDensity(float pixelsPerCanvasUnit) { density = pixelsPerCanvasUnit; }
  bool IsDrawing() const { return density > 0; }

  // For the renderer.
  /// Has the sprite made for this frame's drawing, unless it is made or being made.
  void Want(const Paint& paint);
  /// What the workers have finished since the last call; from now on the renderer holds it.
  std::vector<std::pair<SpriteKey, Bitmap>> TakeMade();
  /// Whether this frame has built a screen whose sprites were made: they are taken in the next frame, so that
  /// no frame both builds a screen and uploads its pictures.
  bool HasBuiltThisFrame() const;
  /// The renderer has let the texture go.
  void Forget(SpriteKey key);
  /// Whether a screen that waits for its sprites needs this one, so that it must not be let go.
  bool IsPinned(SpriteKey key) const;
  /// Cancels what was wanted only for drawing and was not wanted in this frame: after a resize, the sprites
  /// at the old size.
  void EndFrame();

  // For screens.
  /// Has every sprite that `node` shows made, and then runs `done` in a later frame, among the other
  /// preparations in the order in which they were asked for. The node may go as soon as this returns.
  /// Dropped, with the work begun for it, when `done`'s owner goes first.
  void Prepare(Node& node, Action done);
  /// Has every sprite that `node` shows made, and keeps them, uploaded or not, for as long as `owner` lives:
  /// what a screen about to be asked for will show. The node may go as soon as this returns.
  void Reserve(Node& node, const Object& owner);
  /// Keeps the window's picture as it stands until every sprite that `node` shows is made, or for half a
  /// second at most.
  void Hold(Node& node);
  /// Whether a held screen still waits for its sprites to be made and uploaded; called once a frame by the
  /// window, which draws nothing new meanwhile.
  bool IsHolding();
  /// Runs the preparations that are complete. Called once a frame by the engine.
  void Deliver();
  /// Waits between frames until `wake`, or until the first screen that waits has every sprite made, so that
  /// the frame that shows it comes as soon as it can.
  void SleepUntil(std::chrono::steady_clock::time_point wake);

  /// How many pictures the workers have begun in this run.
  int Rasterisations() const { return begun; }
  /// Whether nothing is being made, or made and not yet taken.
  bool IsIdle() const;

 private:
  struct Work;
  struct Finished;
  enum class Stage { Making, Made, Held };
  struct Entry {
    std::shared_ptr<Work> work;
    Stage stage = Stage::Making;
    Bitmap pixels;
    /// How many preparations wait for it.
    int preparations = 0;
    int lastWantedFrame = -1;
  };
  /// What a preparation needs to ask again for a sprite, long after the sprite itself may have gone.
  struct PreparedSprite {
    SpriteKey key;
    std::string name;
    std::shared_ptr<const SvgPicture> picture;

    static PreparedSprite Of(const Paint& paint) {
      return {SpriteKey::Of(paint), paint.sprite->Name(), paint.sprite->Picture()};
    }
  };
  struct Preparation {
    std::vector<PreparedSprite> sprites;
    Action done;
    /// The frame in which it was asked for: it is done in a later one.
    int askedInFrame = 0;
  };
  struct HeldScreen {
    Ref<Node> node;
    double since = 0;
  };

  Entry& Begin(const PreparedSprite& sprite);
  /// Made, or taken by the renderer.
  bool IsReady(SpriteKey key) const;
  /// Taken by the renderer.
  bool IsUploaded(SpriteKey key) const;
  void CollectFinished();
  Preparation PreparationOf(Node& node, Action done);
  void Release(const Preparation& preparation, bool isDropped);
  /// Drops those whose owner has gone.
  void DropOrphans(std::deque<Preparation>& list);

  float density = 0;
  int frame = 0;
  int builtInFrame = -1;
  int begun = 0;
  std::map<SpriteKey, Entry> entries;
  std::deque<Preparation> preparations;
  /// Kept until their owners go, and never done.
  std::deque<Preparation> reserves;
  std::vector<HeldScreen> holds;
  std::shared_ptr<Finished> finished;
};

}  // namespace qingya
