#include "engine/render/SvgPicture.h"

#include <SDL_image.h>

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

namespace qingya {
namespace {

constexpr float kLongestSide = 4096;
/// A piece's share of the work: small enough that a backdrop fills a few workers, large enough that reading
/// the SVG once a piece costs little beside drawing it.
constexpr std::int64_t kPiecePixels = std::int64_t{96} * 1024;
constexpr int kFewestBandRows = 48;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL_image's surfaces share one pixel format, which SDL frees with the last of them, behind a lock that
/// ThreadSanitizer cannot see into. One kept for the program's life means that no worker ever frees what
/// another made, nor makes it again.
void KeepSurfaceFormat() {
  static SDL_PixelFormat* const kept = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
  (void)kept;
}

/// Reads the numbers and letters of path data and transforms, where numbers may follow each other with no
/// space ("1.5.5", "3-4") and an arc's flags may be single digits. What cannot be read leaves it broken, and
/// from then on it reads zeros.
class Scanner {
 public:
  explicit Scanner(std::string_view data) : text(data) {}

  bool IsBroken() const { return isBroken; }
  bool IsAtEnd() {
    SkipSpace();
    return isBroken || at >= text.size();
  }
  /// Whether a number comes next.
  bool HasNumber() {
    SkipSpace();
    if (isBroken || at >= text.size()) return false;
    const char c = text[at];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
  }
  float Number() {
    SkipSpace();
    const char* const begin = text.data() + at;
    const char* const end = text.data() + text.size();
    float value = 0;
    // from_chars takes no leading '+'.
    const char* const start = begin != end && *begin == '+' ? begin + 1 : begin;
    const auto [after, error] = std::from_chars(start, end, value);
    if (isBroken || error != std::errc() || !std::isfinite(value)) return Break();
    at = static_cast<std::size_t>(after - text.data());
    return value;
  }
  /// Two numbers, taken from `origin` when `isRelative`.
  Vec2 Point(bool isRelative, Vec2 origin) {
    const float x = Number();
    const float y = Number();
    return isRelative ? origin + Vec2{x, y} : Vec2{x, y};
  }
  float Flag() {
    SkipSpace();
    if (isBroken || at >= text.size() || (text[at] != '0' && text[at] != '1')) return Break();
    return static_cast<float>(text[at++] - '0');
  }
  /// The letter that comes next, or nothing.
  char Letter() {
    SkipSpace();
    return !isBroken && at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])) ? text[at++]
                                                                                               : '\0';
  }
  void Expect(char c) {
    SkipSpace();
    if (isBroken || at >= text.size() || text[at] != c) Break();
    ++at;
  }
  std::string_view Word() {
    SkipSpace();
    const std::size_t start = at;
    while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) ++at;
    return text.substr(start, at - start);
  }

 private:
  void SkipSpace() {
    while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ',')) ++at;
  }
  float Break() {
    isBroken = true;
    return 0;
  }

  std::string_view text;
  std::size_t at = 0;
  bool isBroken = false;
};

/// A rectangle grown point by point.
struct Extent {
  Rect rect{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};

  void Add(Vec2 p) {
    rect.min = {std::min(rect.min.x, p.x), std::min(rect.min.y, p.y)};
    rect.max = {std::max(rect.max.x, p.x), std::max(rect.max.y, p.y)};
  }
  void Add(const Rect& other) {
    Add(other.min);
    Add(other.max);
  }
  bool IsEmpty() const { return !(rect.min.x <= rect.max.x && rect.min.y <= rect.max.y); }
  Rect Or(Rect empty) const { return IsEmpty() ? empty : rect; }
};

/// The hull of a path's points and control points, which holds every curve; whether its every segment is
/// upright or level. Nothing when the data cannot be read.
std::optional<Rect> PathBounds(std::string_view data, bool& isStraight) {
  Scanner scan(data);
  Extent extent;
  Vec2 current;
  Vec2 start;
  // The control point that a smooth curve mirrors, and the command that left it.
  Vec2 control;
  char previous = '\0';
  char command = '\0';
  isStraight = true;
  const auto lineTo = [&](Vec2 to) {
    isStraight = isStraight && (to.x == current.x || to.y == current.y);
    current = to;
    extent.Add(to);
  };
  while (!scan.IsAtEnd()) {
    if (!scan.HasNumber()) {
      command = scan.Letter();
    } else if (command == 'z' || command == 'Z') {
      // Numbers after a close need a command of their own.
      command = '\0';
    }
    const bool isRelative = std::islower(static_cast<unsigned char>(command)) != 0;
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    switch (kind) {
      case 'Z': lineTo(start); break;
      case 'M':
        current = start = scan.Point(isRelative, current);
        extent.Add(current);
        // Further pairs are lines.
        command = isRelative ? 'l' : 'L';
        break;
      case 'L': lineTo(scan.Point(isRelative, current)); break;
      case 'H': lineTo({scan.Number() + (isRelative ? current.x : 0), current.y}); break;
      case 'V': lineTo({current.x, scan.Number() + (isRelative ? current.y : 0)}); break;
      case 'C':
      case 'S':
      case 'Q':
      case 'T': {
        const bool isCubic = kind == 'C' || kind == 'S';
        const bool isSmooth = kind == 'S' || kind == 'T';
        const bool mirrors = isSmooth && (isCubic ? (previous == 'C' || previous == 'S')
                                                  : (previous == 'Q' || previous == 'T'));
        const Vec2 first = !isSmooth ? scan.Point(isRelative, current)
                           : mirrors ? current * 2 - control
                                     : current;
        const Vec2 second = isCubic ? scan.Point(isRelative, current) : first;
        const Vec2 to = scan.Point(isRelative, current);
        extent.Add(first);
        extent.Add(second);
        extent.Add(to);
        control = second;
        current = to;
        isStraight = false;
        break;
      }
      case 'A': {
        const float rx = std::abs(scan.Number());
        const float ry = std::abs(scan.Number());
        scan.Number();
        scan.Flag();
        scan.Flag();
        const Vec2 to = scan.Point(isRelative, current);
        // The arc lies on an ellipse through both ends, grown if its radii cannot reach between them.
        const float shorter = std::min(rx, ry);
        const float span = (to - current).Length();
        const float reach = shorter > 0 ? 2 * std::max(rx, ry) * std::max(1.f, span / (2 * shorter)) : 0;
        extent.Add(Rect{current - Vec2{reach, reach}, current + Vec2{reach, reach}});
        extent.Add(to);
        current = to;
        isStraight = false;
        break;
      }
      default: return std::nullopt;
    }
    if (scan.IsBroken()) return std::nullopt;
    previous = kind;
  }
  return extent.Or(Rect{});
}

/// The transform that an element's `transform` attribute names; nothing when it cannot be read.
std::optional<Transform> ReadTransform(std::string_view text) {
  Scanner scan(text);
  Transform result;
  while (!scan.IsAtEnd()) {
    const std::string_view name = scan.Word();
    scan.Expect('(');
    std::vector<float> values;
    while (scan.HasNumber()) values.push_back(scan.Number());
    scan.Expect(')');
    if (scan.IsBroken()) return std::nullopt;
    const std::size_t count = values.size();
    Transform step;
    if (name == "translate" && (count == 1 || count == 2)) {
      step.origin = {values[0], count == 2 ? values[1] : 0};
    } else if (name == "scale" && (count == 1 || count == 2)) {
      step.xAxis = {values[0], 0};
      step.yAxis = {0, count == 2 ? values[1] : values[0]};
    } else if (name == "rotate" && (count == 1 || count == 3)) {
      // Clockwise on the screen, whose y runs down.
      const float radians = values[0] * std::numbers::pi_v<float> / 180;
      const Transform turn{
          {std::cos(radians), std::sin(radians)}, {-std::sin(radians), std::cos(radians)}, {}};
      const Vec2 pivot = count == 3 ? Vec2{values[1], values[2]} : Vec2{};
      step = Transform{{1, 0}, {0, 1}, pivot} * turn * Transform{{1, 0}, {0, 1}, pivot * -1};
    } else if (name == "matrix" && count == 6) {
      step = {{values[0], values[1]}, {values[2], values[3]}, {values[4], values[5]}};
    } else if ((name == "skewX" || name == "skewY") && count == 1) {
      const float slant = std::tan(values[0] * std::numbers::pi_v<float> / 180);
      (name == "skewX" ? step.yAxis.x : step.xAxis.y) = slant;
    } else {
      return std::nullopt;
    }
    result = result * step;
  }
  return result;
}

/// What an element takes from those it lies in that changes where it draws.
struct Stroke {
  bool isPainted = false;
  float width = 1;
  /// How far a corner or an end may reach past the stroke's half width, as a multiple of it.
  float corner = 4;
};

/// Reads the numbers of an element's attributes; one that is there and is no plain number leaves it broken.
class NumberReader {
 public:
  explicit NumberReader(pugi::xml_node element) : node(element) {}

  bool IsBroken() const { return isBroken; }
  float operator()(const char* name, float fallback = 0) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    Scanner scan(attribute.value());
    const float value = scan.Number();
    isBroken = isBroken || !scan.IsAtEnd() || scan.IsBroken();
    return value;
  }

 private:
  pugi::xml_node node;
  bool isBroken = false;
};

Stroke StrokeOf(pugi::xml_node node, Stroke stroke) {
  if (const auto paint = node.attribute("stroke"))
    stroke.isPainted = std::string_view(paint.value()) != "none";
  NumberReader number(node);
  stroke.width = number("stroke-width", stroke.width);
  // A width in other units leaves the element's reach unknown.
  if (number.IsBroken()) stroke.width = NAN;
  if (const auto join = node.attribute("stroke-linejoin")) {
    const std::string_view value = join.value();
    // A mitred corner reaches as far as the miter limit, 4 unless a picture says otherwise.
    stroke.corner = value == "round" || value == "bevel" ? 1.5f : 4;
  }
  return stroke;
}

/// The rectangle, in the picture's units, that an element and what it holds may draw in, and whether all of
/// it is straight; nothing when some of it cannot be read, and then the element is taken to cover everything.
std::optional<Rect> ElementBounds(pugi::xml_node node, const Transform& outer, Stroke stroke,
                                  bool& isStraight) {
  Transform transform = outer;
  if (const auto attribute = node.attribute("transform")) {
    const auto own = ReadTransform(attribute.value());
    if (!own) return std::nullopt;
    transform = outer * *own;
  }
  stroke = StrokeOf(node, stroke);
  const std::string_view name = node.name();
  if (name == "g") {
    Extent extent;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      const auto bounds = ElementBounds(child, transform, stroke, isStraight);
      if (!bounds) return std::nullopt;
      if (!bounds->IsEmpty()) extent.Add(*bounds);
    }
    return extent.Or(Rect{});
  }
  NumberReader number(node);
  Rect local;
  bool isShapeStraight = false;
  if (name == "rect") {
    const Vec2 corner{number("x"), number("y")};
    local = {corner, corner + Vec2{number("width"), number("height")}};
    isShapeStraight = !node.attribute("rx") && !node.attribute("ry");
  } else if (name == "circle" || name == "ellipse") {
    const Vec2 centre{number("cx"), number("cy")};
    const Vec2 radii = name == "circle" ? Vec2{number("r"), number("r")} : Vec2{number("rx"), number("ry")};
    local = {centre - radii, centre + radii};
  } else if (name == "line") {
    Extent extent;
    extent.Add(Vec2{number("x1"), number("y1")});
    extent.Add(Vec2{number("x2"), number("y2")});
    local = extent.rect;
  } else if (name == "polygon" || name == "polyline") {
    Scanner scan(node.attribute("points").value());
    Extent extent;
    while (scan.HasNumber()) extent.Add(scan.Point(false, {}));
    if (!scan.IsAtEnd() || scan.IsBroken()) return std::nullopt;
    local = extent.Or(Rect{});
  } else if (name == "path") {
    const auto path = PathBounds(node.attribute("d").value(), isShapeStraight);
    if (!path) return std::nullopt;
    local = *path;
  } else {
    return std::nullopt;
  }
  if (number.IsBroken() || (stroke.isPainted && std::isnan(stroke.width))) return std::nullopt;
  if (stroke.isPainted) {
    const float reach = stroke.width / 2 * stroke.corner;
    local = {local.min - Vec2{reach, reach}, local.max + Vec2{reach, reach}};
    isShapeStraight = false;
  }
  const bool isUpright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
  isStraight = isStraight && isShapeStraight && isUpright;
  return transform.Bounds(local);
}

/// Whether an element draws nothing itself but may be named by those that do, so that every piece needs it.
bool IsDefinition(pugi::xml_node node) {
  static constexpr std::string_view kNames[] = {"defs",   "linearGradient", "radialGradient", "clipPath",
                                                "mask",   "pattern",        "symbol",         "filter",
                                                "marker", "style"};
  return std::ranges::find(kNames, std::string_view(node.name())) != std::end(kNames);
}

std::string Print(pugi::xml_node node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return std::move(out).str();
}

/// An attribute's value as it may stand between double quotes.
std::string Escaped(std::string_view value) {
  std::string out;
  for (const char c : value) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

/// Over 255, rounded as the rasteriser rounds.
constexpr int Div255(int x) { return ((x + 1) * 257) >> 16; }

/// Lays a pixel of straight colour over one of premultiplied colour. The pixel was unpremultiplied with its
/// quotients rounded down, which rounding its product up undoes exactly.
void LayOver(Rgba pixel, Rgba& under) {
  const int a = pixel.a;
  if (a == 0) return;
  if (a == 255) {
    under = pixel;
    return;
  }
  const int rest = 255 - a;
  const auto over = [a, rest](int straight, int below) {
    return static_cast<std::uint8_t>((straight * a + 254) / 255 + Div255(rest * below));
  };
  under = {over(pixel.r, under.r), over(pixel.g, under.g), over(pixel.b, under.b),
           static_cast<std::uint8_t>(a + Div255(rest * under.a))};
}

/// The rasteriser's last step but one: straight colour again. Whether any of the rows is clear.
bool Unpremultiply(Bitmap& picture, RowBand rows) {
  // c * 255 / a for every alpha and colour, as the rasteriser divides.
  static const std::vector<std::uint8_t> kQuotients = [] {
    std::vector<std::uint8_t> quotients(std::size_t{256} * 256);
    for (int a = 1; a < 256; ++a) {
      for (int c = 0; c <= a; ++c) quotients[a * 256 + c] = static_cast<std::uint8_t>(c * 255 / a);
    }
    return quotients;
  }();
  bool hasClear = false;
  Rgba* const end = &picture.At(0, rows.top) + static_cast<std::ptrdiff_t>(rows.Rows()) * picture.width;
  for (Rgba* pixel = &picture.At(0, rows.top); pixel != end; ++pixel) {
    if (pixel->a == 255) continue;
    if (pixel->a == 0) {
      hasClear = true;
      continue;
    }
    const std::uint8_t* quotient = &kQuotients[static_cast<std::size_t>(pixel->a) * 256];
    *pixel = {quotient[pixel->r], quotient[pixel->g], quotient[pixel->b], pixel->a};
  }
  return hasClear;
}

/// The rasteriser's last step: each clear pixel takes the mean colour of those of its neighbours that show
/// and that it looks at, so that a scaled picture keeps no dark fringe. Only colour is written, and only that
/// of clear pixels, which no other pixel takes from: so rows apart may be done side by side.
void Defringe(Bitmap& picture, RowBand rows) {
  const int width = picture.width;
  const int height = picture.height;
  for (int y = rows.top; y < rows.bottom; ++y) {
    for (int x = 0; x < width; ++x) {
      Rgba& pixel = picture.At(x, y);
      if (pixel.a != 0) continue;
      int r = 0;
      int g = 0;
      int b = 0;
      int n = 0;
      const auto take = [&](const Rgba& other) {
        if (other.a == 0) return;
        r += other.r;
        g += other.g;
        b += other.b;
        ++n;
      };
      // Not the first row or column, as the rasteriser has it.
      if (x - 1 > 0) take(picture.At(x - 1, y));
      if (x + 1 < width) take(picture.At(x + 1, y));
      if (y - 1 > 0) take(picture.At(x, y - 1));
      if (y + 1 < height) take(picture.At(x, y + 1));
      if (n == 0) continue;
      pixel.r = static_cast<std::uint8_t>(r / n);
      pixel.g = static_cast<std::uint8_t>(g / n);
      pixel.b = static_cast<std::uint8_t>(b / n);
    }
  }
}

/// A distance in pixels from the picture's side, kept within it.
float InPicture(float pixels, int limit) { return std::clamp(pixels, 0.f, static_cast<float>(limit)); }

/// Rows `[top, bottom)` cut into bands of a bounded number of pixels, for a picture of that width.
std::vector<RowBand> RowBandsOf(int width, int top, int bottom) {
  const int height = bottom - top;
  const int rows = std::max(kFewestBandRows, static_cast<int>(kPiecePixels / std::max(width, 1)));
  const int count = std::max(1, (height + rows - 1) / rows);
  std::vector<RowBand> bands;
  for (int i = 0; i < count; ++i) bands.push_back({top + height * i / count, top + height * (i + 1) / count});
  return bands;
}

}  // namespace

SvgPicture::SvgPicture(std::string svgText, Vec2 pictureSize) : text(std::move(svgText)), size(pictureSize) {}

const SvgPicture::Parts& SvgPicture::Read() const {
  std::call_once(isRead, [this] {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return;
    const pugi::xml_node root = document.document_element();
    // The root's units in the picture's.
    Rect viewBox{{}, size};
    std::string kept;
    for (const pugi::xml_attribute attribute : root.attributes()) {
      const std::string_view name = attribute.name();
      if (name == "width" || name == "height") continue;
      // Another alignment would move the picture within a piece; such a picture is drawn whole.
      if (name == "preserveAspectRatio") return;
      if (name == "viewBox") {
        std::vector<float> numbers;
        Scanner scan(attribute.value());
        while (scan.HasNumber() && numbers.size() < 5) numbers.push_back(scan.Number());
        if (numbers.size() != 4 || !scan.IsAtEnd() || scan.IsBroken() || !(numbers[2] > 0 && numbers[3] > 0))
          return;
        viewBox = {{numbers[0], numbers[1]}, {numbers[0] + numbers[2], numbers[1] + numbers[3]}};
        continue;
      }
      kept += fmt::format(" {}=\"{}\"", name, Escaped(attribute.value()));
    }
    // A view box of another shape than the picture is centred in it, so that pieces would not meet.
    const Vec2 box = viewBox.Size();
    if (std::abs(box.x * size.y - box.y * size.x) > 1e-4f * box.x * size.y) return;
    const Vec2 pointsPerUnit{size.x / box.x, size.y / box.y};
    const Transform toPicture{{pointsPerUnit.x, 0}, {0, pointsPerUnit.y}, viewBox.min * pointsPerUnit * -1};
    Parts read{std::move(kept), viewBox, {}, {}};
    const Stroke rootStroke = StrokeOf(root, {});
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      if (IsDefinition(child)) {
        read.definitions += Print(child);
        continue;
      }
      // A definition among what it draws would be missing from the other pieces.
      if (child.find_node(IsDefinition)) return;
      Element element{Print(child), Rect{{}, size}, true};
      const auto bounds = ElementBounds(child, toPicture, rootStroke, element.isStraight);
      const auto isFinite = [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); };
      if (bounds && isFinite(bounds->min) && isFinite(bounds->max)) {
        element.bounds = *bounds;
      } else {
        element.isStraight = false;
      }
      read.elements.push_back(std::move(element));
    }
    parts = std::move(read);
  });
  return parts;
}

float SvgPicture::ScaleAt(float pixelsPerUnit) const {
  return static_cast<float>(LongerSidePixels(pixelsPerUnit)) / std::max(size.x, size.y);
}

int SvgPicture::LongerSidePixels(float pixelsPerUnit) const {
  return static_cast<int>(
      std::lround(std::clamp(std::max(size.x, size.y) * pixelsPerUnit, 2.f, kLongestSide)));
}

std::pair<int, int> SvgPicture::PixelSize(float pixelsPerUnit) const {
  // As SDL_image sizes its surface.
  const float scale = ScaleAt(pixelsPerUnit);
  return {static_cast<int>(std::ceil(size.x * scale)), static_cast<int>(std::ceil(size.y * scale))};
}

std::vector<PicturePiece> SvgPicture::Pieces(float pixelsPerUnit) const {
  const auto [width, height] = PixelSize(pixelsPerUnit);
  const PicturePiece whole{0, 0, 0, 0, width, height};
  if (static_cast<std::int64_t>(width) * height <= 2 * kPiecePixels) return {whole};
  const Parts& read = Read();
  if (read.elements.empty()) return {whole};
  const float scale = ScaleAt(pixelsPerUnit);
  const auto area = [](const PicturePiece& piece) {
    return static_cast<std::int64_t>(piece.Width()) * piece.Height();
  };
  std::vector<PicturePiece> pieces;
  const auto close = [&](const PicturePiece& piece, bool isStraight) {
    if (piece.endElement == 0) return;
    if (!isStraight || area(piece) <= 2 * kPiecePixels) {
      pieces.push_back(piece);
      return;
    }
    for (const RowBand rows : RowBandsOf(piece.Width(), piece.top, piece.bottom)) {
      PicturePiece band = piece;
      band.top = rows.top;
      band.bottom = rows.bottom;
      pieces.push_back(band);
    }
  };
  PicturePiece run;
  bool isRunStraight = true;
  for (int i = 0; i < static_cast<int>(read.elements.size()); ++i) {
    const Element& element = read.elements[i];
    const Rect& bounds = element.bounds;
    const Rect inPicture{{InPicture(bounds.min.x * scale, width), InPicture(bounds.min.y * scale, height)},
                         {InPicture(bounds.max.x * scale, width), InPicture(bounds.max.y * scale, height)}};
    // What lies wholly outside the picture draws nothing in it.
    if (inPicture.IsEmpty()) continue;
    // A pixel's margin round what an element may touch, as the rasteriser's coverage reaches.
    const PicturePiece own{i,
                           i + 1,
                           std::max(0, static_cast<int>(std::floor(inPicture.min.x)) - 1),
                           std::max(0, static_cast<int>(std::floor(inPicture.min.y)) - 1),
                           std::min(width, static_cast<int>(std::ceil(inPicture.max.x)) + 1),
                           std::min(height, static_cast<int>(std::ceil(inPicture.max.y)) + 1)};
    if (run.endElement != 0) {
      const PicturePiece joined{run.firstElement,
                                i + 1,
                                std::min(run.left, own.left),
                                std::min(run.top, own.top),
                                std::max(run.right, own.right),
                                std::max(run.bottom, own.bottom)};
      if (area(own) <= kPiecePixels && area(joined) <= kPiecePixels) {
        run = joined;
        isRunStraight = isRunStraight && element.isStraight;
        continue;
      }
      close(run, isRunStraight);
    }
    run = own;
    isRunStraight = element.isStraight;
  }
  close(run, isRunStraight);
  if (pieces.empty()) return {whole};
  return pieces;
}

// A piece is a picture of its own: a view box round its rectangle, and a size in the picture's units that
// SDL_image scales by the whole picture's factor when asked for the piece's width in pixels.
std::string SvgPicture::PieceText(float scale, const PicturePiece& piece) const {
  const Parts& read = Read();
  const Vec2 unitsPerPoint{read.viewBox.Size().x / size.x, read.viewBox.Size().y / size.y};
  const Vec2 corner = read.viewBox.min + Vec2{static_cast<float>(piece.left), static_cast<float>(piece.top)} /
                                             scale * unitsPerPoint;
  const Vec2 extent = Vec2{static_cast<float>(piece.Width()), static_cast<float>(piece.Height())} / scale;
  std::string out =
      fmt::format("<svg{} width=\"{:.9g}\" height=\"{:.9g}\" viewBox=\"{:.9g} {:.9g} {:.9g} {:.9g}\">",
                  read.rootAttributes, extent.x, extent.y, corner.x, corner.y, extent.x * unitsPerPoint.x,
                  extent.y * unitsPerPoint.y);
  out += read.definitions;
  for (int i = piece.firstElement; i < piece.endElement; ++i) out += read.elements[i].text;
  out += "</svg>";
  return out;
}

std::optional<Bitmap> SvgPicture::DrawPiece(float pixelsPerUnit, const PicturePiece& piece) const {
  const std::string pieceText = piece.IsWhole() ? std::string() : PieceText(ScaleAt(pixelsPerUnit), piece);
  const std::string& source = piece.IsWhole() ? text : pieceText;
  KeepSurfaceFormat();
  SDL_RWops* const stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
  // Whole, the picture is sized by its longer side; a piece by its width.
  const int longer = LongerSidePixels(pixelsPerUnit);
  const Surface surface(!piece.IsWhole()  ? IMG_LoadSizedSVG_RW(stream, piece.Width(), 0)
                        : size.y > size.x ? IMG_LoadSizedSVG_RW(stream, 0, longer)
                                          : IMG_LoadSizedSVG_RW(stream, longer, 0),
                        SDL_FreeSurface);
  SDL_RWclose(stream);
  // SDL_image makes its SVG surfaces as RGBA32.
  if (!surface) return std::nullopt;
  Bitmap pixels{
      piece.Width(), piece.Height(),
      std::vector<Rgba>(static_cast<std::size_t>(piece.Width()) * piece.Height(), Rgba{0, 0, 0, 0})};
  const int columns = std::min(surface->w, piece.Width());
  for (int y = 0; y < std::min(surface->h, piece.Height()); ++y) {
    const auto* from = reinterpret_cast<const Rgba*>(static_cast<const char*>(surface->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * surface->pitch);
    std::copy(from, from + columns, &pixels.At(0, y));
  }
  return pixels;
}

std::vector<RowBand> SvgPicture::JoinBands(float pixelsPerUnit) const {
  const auto [width, height] = PixelSize(pixelsPerUnit);
  return RowBandsOf(width, 0, height);
}

Bitmap SvgPicture::Canvas(float pixelsPerUnit) const {
  const auto [width, height] = PixelSize(pixelsPerUnit);
  return {width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height, Rgba{0, 0, 0, 0})};
}

// The pieces are laid as the rasteriser lays its shapes, in premultiplied colour with its rounding, and the
// whole is then unpremultiplied and its clear pixels given their neighbours' colour as it does, so that a
// picture made in pieces matches one made whole to a level or so.
void SvgPicture::JoinRows(const std::vector<PicturePiece>& pieces, const std::vector<Bitmap>& drawn,
                          Bitmap& canvas, RowBand rows) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const PicturePiece& piece = pieces[i];
    const int top = std::max(piece.top, rows.top);
    const int bottom = std::min(piece.bottom, rows.bottom);
    for (int y = top; y < bottom; ++y) {
      Rgba* to = &canvas.At(piece.left, y);
      const Rgba* from = &drawn[i].At(0, y - piece.top);
      for (int x = 0; x < piece.Width(); ++x) LayOver(from[x], to[x]);
    }
  }
  if (Unpremultiply(canvas, rows)) Defringe(canvas, {rows.top + 1, rows.bottom - 1});
}

void SvgPicture::JoinEdges(Bitmap& canvas, const std::vector<RowBand>& bands) {
  for (const RowBand band : bands) {
    Defringe(canvas, {band.top, std::min(band.top + 1, band.bottom)});
    if (band.Rows() > 1) Defringe(canvas, {band.bottom - 1, band.bottom});
  }
}

Bitmap SvgPicture::Join(float pixelsPerUnit, const std::vector<PicturePiece>& pieces,
                        std::vector<Bitmap> drawn) const {
  if (pieces.size() == 1 && pieces.front().IsWhole()) return std::move(drawn.front());
  Bitmap canvas = Canvas(pixelsPerUnit);
  const std::vector<RowBand> bands = JoinBands(pixelsPerUnit);
  for (const RowBand band : bands) JoinRows(pieces, drawn, canvas, band);
  JoinEdges(canvas, bands);
  return canvas;
}

std::optional<Bitmap> SvgPicture::Draw(float pixelsPerUnit) const {
  const std::vector<PicturePiece> pieces = Pieces(pixelsPerUnit);
  std::vector<Bitmap> drawn;
  for (const PicturePiece& piece : pieces) {
    auto pixels = DrawPiece(pixelsPerUnit, piece);
    if (!pixels) return std::nullopt;
    drawn.push_back(std::move(*pixels));
  }
  return Join(pixelsPerUnit, pieces, std::move(drawn));
}

}  // namespace qingya
