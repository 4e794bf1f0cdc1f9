#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/system/Geometry.h"

namespace qingya {

/// The rows `[top, bottom)` of a picture.
struct RowBand {
  int top = 0;
  int bottom = 0;

  int Rows() const { return bottom - top; }
};

/// What one worker makes of a picture: some of its elements, in a rectangle of its pixels at one density.
struct PicturePiece {
  /// The elements drawn, `[firstElement, endElement)` in the picture's order; none when the piece is the
  /// whole picture, drawn from its own text.
  int firstElement = 0;
  int endElement = 0;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsWhole() const { return endElement == 0; }
};

/// An SVG as text, made into pixels at any density, whole or in pieces that several workers share.
///
/// A large picture is cut by its elements: each piece draws a run of them within the rectangle that they
/// cover, and the pieces are laid over each other in order, as the whole would have drawn them. A piece
/// always starts at or above the top of what it draws, because the rasteriser steps down each edge from where
/// it begins and would place a slanted edge a little otherwise if the edge began above the piece. Only
/// elements with no slanted edge are also cut into bands of rows.
///
/// Made once and never changed, so any thread may use it. SDL_image's SVG reader keeps no state between
/// calls (each parses into its own image and rasterises with its own rasteriser), so pieces are made side by
/// side.
class SvgPicture {
 public:
  /// `size` as its width and height say.
  SvgPicture(std::string text, Vec2 size);

  /// The width and height of the picture in pixels at `pixelsPerUnit`.
  std::pair<int, int> PixelSize(float pixelsPerUnit) const;
  /// How the picture is cut at that density: one whole piece, or several of a bounded number of pixels each
  /// when the picture is large enough to be worth sharing. In the order in which they are laid.
  std::vector<PicturePiece> Pieces(float pixelsPerUnit) const;
  /// The pixels of one piece; nothing when the SVG cannot be read.
  std::optional<Bitmap> DrawPiece(float pixelsPerUnit, const PicturePiece& piece) const;
  /// The pieces' pixels laid over each other into the whole picture, on one thread.
  Bitmap Join(float pixelsPerUnit, const std::vector<PicturePiece>& pieces, std::vector<Bitmap> drawn) const;

  // Joining on several threads: each band of rows is joined into the canvas with `JoinRows`, and once all
  // are, `JoinEdges` finishes the rows where they meet.
  std::vector<RowBand> JoinBands(float pixelsPerUnit) const;
  /// The picture at its size, clear.
  Bitmap Canvas(float pixelsPerUnit) const;
  static void JoinRows(const std::vector<PicturePiece>& pieces, const std::vector<Bitmap>& drawn,
                       Bitmap& canvas, RowBand rows);
  static void JoinEdges(Bitmap& canvas, const std::vector<RowBand>& bands);
  /// The whole picture, piece after piece; nothing when the SVG cannot be read.
  std::optional<Bitmap> Draw(float pixelsPerUnit) const;

 private:
  /// A child of the root that draws, as text, with the rectangle of the picture that it may cover.
  struct Element {
    std::string text;
    Rect bounds;
    /// Whether every edge it draws is upright or level, so that bands of its rows match it drawn whole.
    bool isStraight = false;
  };
  /// What the picture is cut by, read on first need.
  struct Parts {
    /// The root's attributes without its size and view box.
    std::string rootAttributes;
    /// The root's view box, in its own units.
    Rect viewBox;
    /// The gradients and other definitions, which every piece needs.
    std::string definitions;
    /// Empty when the picture is only ever drawn whole.
    std::vector<Element> elements;
  };

  float ScaleAt(float pixelsPerUnit) const;
  int LongerSidePixels(float pixelsPerUnit) const;
  const Parts& Read() const;
  std::string PieceText(float scale, const PicturePiece& piece) const;

  std::string text;
  Vec2 size;
  mutable std::once_flag isRead;
  mutable Parts parts;
};

}  // namespace qingya
