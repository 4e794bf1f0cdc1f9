#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteRasteriser.h"
#include "support/EngineTest.h"

namespace qingya {
namespace {

using namespace std::chrono_literals;

/// As far as a sprite that the workers made may stand from its SVG drawn whole, in premultiplied colour,
/// which is what shows on the screen.
constexpr int kMostLevels = 2;
/// The densities of common windows: a small one, the canvas's own and a tall one on a large display.
constexpr float kDensities[] = {0.745f, 1.f, 1.49f};

/// The SVG drawn whole by SDL_image, by its longer side as a sprite is sized.
Bitmap DrawnWhole(const std::string& svg, Vec2 size, float density) {
  SDL_RWops* const stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const int longer = static_cast<int>(std::lround(std::max(size.x, size.y) * density));
  SDL_Surface* const surface =
      size.y > size.x ? IMG_LoadSizedSVG_RW(stream, 0, longer) : IMG_LoadSizedSVG_RW(stream, longer, 0);
  SDL_RWclose(stream);
  auto bitmap = Bitmap::Take(surface);
  return bitmap ? std::move(*bitmap) : Bitmap{};
}

/// The largest difference between two pictures, in premultiplied colour, and how many pixels pass the bound.
std::pair<int, int> Difference(const Bitmap& made, const Bitmap& whole) {
  const auto premultiplied = [](const Rgba& p) {
    const auto times = [&p](int c) { return (c * p.a + 127) / 255; };
    return std::array{times(p.r), times(p.g), times(p.b), int{p.a}};
  };
  int largest = 0;
  int pixels = 0;
  for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
    const auto a = premultiplied(made.pixels[i]);
    const auto b = premultiplied(whole.pixels[i]);
    int levels = 0;
    for (int c = 0; c < 4; ++c) levels = std::max(levels, std::abs(a[c] - b[c]));
    largest = std::max(largest, levels);
    if (levels > kMostLevels) ++pixels;
  }
  return {largest, pixels};
}

/// Has the workers make every sprite at `density`, as a window that shows them would, and holds each to its
/// SVG drawn whole.
void ExpectAsDrawnWhole(const std::vector<SpritePtr>& sprites, float density) {
  SpriteRasteriser& rasteriser = SpriteRasteriser::Instance();
  std::map<std::uint64_t, SpritePtr> byId;
  for (const SpritePtr& sprite : sprites) {
    byId[sprite->Id()] = sprite;
    rasteriser.Want({sprite.get(), sprite->Id(), density});
  }
  std::size_t made = 0;
  for (const auto limit = std::chrono::steady_clock::now() + 300s;
       made < sprites.size() && std::chrono::steady_clock::now() < limit;) {
    for (const auto& [key, pixels] : rasteriser.TakeMade()) {
      ++made;
      const Sprite& sprite = *byId.at(key.sprite);
      const AssetFile file = *Assets::Instance().Read(AssetKind::Sprite, sprite.Name());
      const Bitmap whole = DrawnWhole(file.content, sprite.Size(), density);
      ASSERT_EQ(std::pair(pixels.width, pixels.height), std::pair(whole.width, whole.height))
          << sprite.Name();
      const auto [levels, count] = Difference(pixels, whole);
      EXPECT_LE(levels, kMostLevels) << sprite.Name() << " at " << density << ": " << count
                                     << " pixels apart";
    }
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(made, sprites.size());
}

class SpritePictures : public EngineTest, public testing::WithParamInterface<float> {};

TEST_P(SpritePictures, EverySpriteShowsAsItsSvgDrawnWhole) {
  std::vector<SpritePtr> sprites;
  for (const std::string& key : Assets::Instance().Keys(AssetKind::Sprite)) {
    sprites.push_back(Assets::Get<Sprite>(key));
    ASSERT_TRUE(sprites.back()) << key;
  }
  ExpectAsDrawnWhole(sprites, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Densities, SpritePictures, testing::ValuesIn(kDensities));

/// A backdrop whose stroke, in the middle of it, reaches far past its shape in one of the ways that a drawing
/// program may save it: set on the root, on the group or on the stroke itself.
std::string Backdrop(std::string_view root, std::string_view group, std::string_view stroke) {
  return fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="750" height="1334" viewBox="0 0 750 1334"{}>
  <defs><linearGradient id="sky" x2="0" y2="1"><stop offset="0" stop-color="#2f3559"/>
    <stop offset="1" stop-color="#f4ecd8"/></linearGradient></defs>
  <rect width="750" height="1334" fill="url(#sky)"/>
  <path d="M0 900 C200 700 400 1000 750 800 V1334 H0 Z" fill="#3f8f7a" opacity="0.8"/>
  <g{}><path d="M300 500 L420 520 L310 540" fill="none"{}/></g>
  <circle cx="600" cy="300" r="80" fill="#c9a04e" opacity="0.6"/>
  <path d="M60 1100a150 90 0 1 0 300 0t120 60" fill="none" stroke="#e0d0a0" stroke-width="9"/>
</svg>)svg",
      root, group, stroke);
}

TEST_F(EngineTest, WhatAnSvgHoldsShowsAsItsSvgDrawnWhole) {
  const std::pair<const char*, std::string> kCases[] = {
      {"stroke_in_element_style", Backdrop("", "", R"( style='stroke:#7a4f9e;stroke-width:60')")},
      {"stroke_in_group_style", Backdrop("", R"( style='stroke:#7a4f9e;stroke-width:60')", "")},
      {"stroke_in_root_style", Backdrop(R"( style='stroke:#7a4f9e;stroke-width:60')", "", "")},
      {"transform_on_root", Backdrop(R"( transform='translate(200 -150) rotate(20)')", "",
                                     R"( stroke='#7a4f9e' stroke-width='40')")},
      {"large_miter_limit",
       Backdrop("", "",
                R"( stroke='#7a4f9e' stroke-width='30' stroke-linejoin='miter' stroke-miterlimit='30')")},
      {"stroke_under_one_axis_scale", Backdrop("", R"( transform='translate(-900 0) scale(4 1)')",
                                               R"( stroke='#7a4f9e' stroke-width='25')")},
  };
  std::vector<SpritePtr> sprites;
  for (const auto& [name, svg] : kCases) {
    Assets::Instance().Provide(AssetKind::Sprite, name, svg);
    sprites.push_back(Assets::Get<Sprite>(name));
  }
  for (const float density : kDensities) ExpectAsDrawnWhole(sprites, density);
}

}  // namespace
}  // namespace qingya
