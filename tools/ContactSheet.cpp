// Draws sprites side by side with their keys, through the same SVG reader as the game, so that a
// picture can be judged as players will see it. A browser shows features that this reader ignores.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qingya {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFontFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
constexpr int kFontSize = 14;
constexpr int kSheetWidth = 1600;
constexpr int kTallestSprite = 667;
constexpr int kNarrowestCell = 110;
constexpr int kLabelHeight = 20;
constexpr int kGap = 10;
// A middle tone, on which both pale glyphs and ink outlines show.
constexpr SDL_Color kBackground{170, 168, 156, 255};
constexpr SDL_Color kLabelColor{20, 22, 40, 255};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Owns both surfaces. The corner means nothing until `Arrange` has set it.
struct Cell {
  Surface picture;
  Surface label;
  SDL_Point corner{};

  // A long key widens its cell: a picture of 60 pixels takes 140 with a label of 140, but 110 with
  // a label of 70.
  int Width() const { return std::max({picture->w, label->w, kNarrowestCell}); }
  int Height() const { return picture->h + kLabelHeight; }
};

// Takes ownership, and turns a null surface into an exception. SDL_image and SDL_ttf report their
// errors through `SDL_GetError` as well.
Surface Own(SDL_Surface* surface, const std::string& what) {
  if (!surface) throw std::runtime_error(what + ": " + SDL_GetError());
  return {surface, SDL_FreeSurface};
}

std::vector<fs::path> FindSprites(const std::vector<fs::path>& places) {
  std::vector<fs::path> files;
  for (const fs::path& place : places) {
    // A path that is no folder is taken whatever its extension; if it cannot be read, `Rasterise`
    // throws later.
    if (!fs::is_directory(place)) {
      files.push_back(place);
      continue;
    }
    const auto firstOfFolder = std::ssize(files);
    for (const auto& entry : fs::recursive_directory_iterator(place)) {
      if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // Folders are listed in no fixed order. Sorting only this folder's files keeps the places in
    // the order they were given.
    std::sort(files.begin() + firstOfFolder, files.end());
  }
  return files;
}

/// A height of 0 asks for the sprite's own size.
Surface Rasterise(const fs::path& file, int height) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromFile(file.c_str(), "rb"),
                                                                  SDL_RWclose);
  // The loader leaves the source open, so `source` closes it. A width of 0 lets the width follow
  // from the height.
  return Own(source ? IMG_LoadSizedSVG_RW(source.get(), 0, height) : nullptr, file.string());
}

Cell MakeCell(const fs::path& file, TTF_Font* font) {
  Surface picture = Rasterise(file, 0);
  // Drawn anew from the file rather than shrunk, so lines stay sharp: a sprite of 1000 by 1334
  // becomes 500 by 667.
  if (picture->h > kTallestSprite) picture = Rasterise(file, kTallestSprite);
  return {std::move(picture), Own(TTF_RenderUTF8_Blended(font, file.stem().c_str(), kLabelColor), "label")};
}

/// Fills rows from left to right and returns the size of the sheet.
SDL_Point Arrange(std::vector<Cell>& cells) {
  SDL_Point next{kGap, kGap};
  SDL_Point size{kGap, kGap};
  for (Cell& cell : cells) {
    // At x 1480 a cell of 120 ends at 1600 and stays, while one of 121 starts a new row. The first
    // cell of a row never wraps, so one wider than the sheet still gets a place.
    if (next.x > kGap && next.x + cell.Width() > kSheetWidth) next = {kGap, size.y};
    cell.corner = next;
    next.x += cell.Width() + kGap;
    // The height follows the tallest cell so far: cells of 100 and 60 at y 10 put the next row at
    // 120.
    size = {std::max(size.x, next.x), std::max(size.y, next.y + cell.Height() + kGap)};
  }
  return size;
}

void DrawCentred(const Surface& sheet, const Surface& part, const Cell& cell, int top) {
  // The blit uses only the position and takes the size from the part.
  SDL_Rect place{cell.corner.x + (cell.Width() - part->w) / 2, cell.corner.y + top, 0, 0};
  SDL_BlitSurface(part.get(), nullptr, sheet.get(), &place);
}

void WriteSheet(const std::string& output, const std::vector<fs::path>& files) {
  if (TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
  const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(kFontFile, kFontSize),
                                                                 TTF_CloseFont);
  if (!font) throw std::runtime_error(SDL_GetError());

  std::vector<Cell> cells;
  // Every sprite is drawn before the sheet exists, because the sheet's size depends on all the
  // cells.
  for (const fs::path& file : files) cells.push_back(MakeCell(file, font.get()));
  const SDL_Point size = Arrange(cells);

  const Surface sheet =
      Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), output);
  // The sheet has no alpha, so this tone shows through wherever a sprite is transparent.
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, kBackground.r, kBackground.g, kBackground.b));
  for (const Cell& cell : cells) {
    DrawCentred(sheet, cell.picture, cell, 0);
    // The label sits right under its own picture, so labels in one row can differ in height.
    DrawCentred(sheet, cell.label, cell, cell.picture->h);
  }
  if (IMG_SavePNG(sheet.get(), output.c_str()) != 0) throw std::runtime_error(output + ": " + SDL_GetError());
}

}  // namespace
}  // namespace qingya

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: contact_sheet OUT.png FILE_OR_FOLDER...\n";
    // Wrong usage exits with 2, and a failure while finding or drawing sprites with 1.
    return 2;
  }
  try {
    qingya::WriteSheet(argv[1], qingya::FindSprites({argv + 2, argv + argc}));
  } catch (const std::exception& error) {
    std::cerr << "contact_sheet: " << error.what() << '\n';
    return 1;
  }
}
