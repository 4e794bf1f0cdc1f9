/*
 * Turns skeleton XML into bones and clips, and fails on the first thing that does not fit. A file
 * may name a plan, which a nested reader puts into the same skeleton first; the file's own bones
 * and clips then change or replace what is there. Within a file, bones are declared, then filled
 * in, and clips come last, since their curves refer to bones by index. The checks and error
 * messages work on one shared current element, which has to be set before its attributes are read.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <algorithm>

#include "engine/assets/XmlFile.h"
#include "engine/skeleton/Skeleton.h"

namespace qingya {
namespace {

using Property = BoneCurve::Property;

// In the order of `BoneCurve::Property` and `BoneCurve::Easing`.
constexpr std::array<const char*, 5> kPropertyNames{"move", "turn", "scale", "tint", "alpha"};
constexpr std::array<std::string_view, 6> kEasingNames{"smooth", "linear", "in", "out", "back", "step"};

/// The pieces between separators, without empty ones.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    // Without a further separator `find` gives `npos`, which `min` turns into the rest of the
    // text. In "a::b" the second search gives 0, so nothing is pushed and the pieces are "a" and
    // "b". They are views into the caller's text.
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) pieces.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

/// Reads one file into a skeleton, over whatever its plan has put there.
class SkeletonReader {
 public:
  SkeletonReader(const AssetFile& file, Skeleton& into, const SkeletonReader* overriding)
      : xml(file), skeleton(into), heir(overriding) {}

  void Read() {
    const pugi::xml_node root = xml.Root();
    Visit(root, {"plan"}, {"bone", "clip"});
    if (root.name() != std::string_view("skeleton")) Fail("the root must be <skeleton>");
    // The plan comes before this file's own elements, so that those have the last word.
    if (Has("plan")) ReadPlan(Text("plan"));
    // Every bone is declared first, because a parent may be drawn after its child.
    for (const auto bone : root.children("bone")) DeclareBone(bone);
    for (const auto bone : root.children("bone")) ReadBone(bone);
    for (const auto clip : root.children("clip")) ReadClip(clip);
  }

 private:
  using Names = std::initializer_list<std::string_view>;

  void ReadPlan(std::string_view key) {
    // Climbs from this file through those that build on it. If A names B and B names A, the reader
    // of B finds A as its heir and fails here instead of reading in circles.
    for (const SkeletonReader* reader = this; reader; reader = reader->heir) {
      if (reader->xml.File().key == key) Fail(fmt::format("the plan \"{}\" builds on itself", key));
    }
    const auto plan = Assets::Instance().Read(AssetKind::Skeleton, key);
    if (!plan) Fail(fmt::format("no plan \"{}\"", key));
    SkeletonReader(*plan, skeleton, this).Read();
  }

  void DeclareBone(pugi::xml_node node) {
    // Only the name is needed yet, so the element is set by hand; `ReadBone` checks the rest.
    element = node;
    const std::string_view name = Text("name");
    // A bone that is already there, from the plan or from above, keeps its index, because parents
    // and the plan's curves refer to it.
    if (std::ranges::count(skeleton.bones, name, &Bone::name) == 0) {
      skeleton.bones.push_back({.name = std::string(name)});
    }
  }

  void ReadBone(pugi::xml_node node) {
    Visit(node, {"name", "parent", "at", "turn", "scale", "tint", "alpha", "sprite", "pivot"});
    const int index = BoneIndex(Text("name"));
    // The reference holds because bones are added only by `DeclareBone`, which is through with
    // this file by now.
    Bone& bone = skeleton.bones[index];
    // Only attributes that are present are written, so a bone from the plan keeps everything that
    // this file leaves out.
    if (Has("parent")) SetParent(index, BoneIndex(Text("parent")));
    if (Has("at")) bone.rest.position = Pair(Property::Move, "at");
    if (Has("turn")) bone.rest.degrees = Number(Text("turn"));
    if (Has("scale")) bone.rest.scale = Pair(Property::Scale, "scale");
    if (Has("tint")) {
      const auto [red, green, blue] = Value(Property::Tint, Text("tint"));
      // A tint leaves the opacity alone, which has its own attribute.
      bone.rest.color = {red, green, blue, bone.rest.color.a};
    }
    if (Has("alpha")) bone.rest.color.a = Number(Text("alpha"));
    if (Has("pivot")) bone.pivot = Pair(Property::Move, "pivot");
    if (Has("sprite")) {
      bone.sprite = Text("sprite");
      if (!Assets::Instance().Has(AssetKind::Sprite, bone.sprite)) {
        Fail(fmt::format("no sprite \"{}\"", bone.sprite));
      }
    }
  }

  void SetParent(int child, int parent) {
    // Climbs from the new parent to the root. If a hangs from b, hanging b from a meets b on the
    // way up and fails. Since each link passes this check before it is stored, the climb itself
    // comes to an end.
    for (int above = parent; above != Bone::kNoParent; above = skeleton.bones[above].parent) {
      if (above == child) Fail("a bone cannot hang from itself");
    }
    skeleton.bones[child].parent = parent;
  }

  void ReadClip(pugi::xml_node node) {
    Visit(node, {"name", "length"}, {"animate", "event"});
    SkeletonClip clip{.name = std::string(Text("name")), .length = Number(Text("length"))};
    if (clip.length <= 0) Fail("a clip must be longer than 0");
    for (const auto animate : node.children("animate")) ReadCurves(animate, clip);
    for (const auto event : node.children("event")) {
      Visit(event, {"name", "time"});
      clip.events.push_back({std::string(Text("name")), Moment(Text("time"), clip)});
    }
    // Stable, so that events at the same moment stay in file order.
    std::ranges::stable_sort(clip.events, {}, &SkeletonClip::Event::time);
    // A clip replaces an earlier one of the same name whole; their curves and events are not
    // merged.
    std::erase_if(skeleton.clips, [&](const SkeletonClip& other) { return other.name == clip.name; });
    skeleton.clips.push_back(std::move(clip));
  }

  void ReadCurves(pugi::xml_node node, SkeletonClip& clip) {
    Visit(node, {"bone", "shift", "move", "turn", "scale", "tint", "alpha"});
    const float shift = Has("shift") ? Moment(Text("shift"), clip) : 0;
    for (std::size_t i = 0; i < kPropertyNames.size(); ++i) {
      if (!Has(kPropertyNames[i])) continue;
      const auto property = static_cast<Property>(i);
      const auto keys = Keys(property, Text(kPropertyNames[i]), clip);
      // The bones named here share one list of keys, but each gets a curve with its own copy.
      for (const auto name : Pieces(Text("bone"), ' ')) {
        clip.curves.push_back({BoneIndex(name), property, shift, keys});
      }
    }
  }

  std::vector<BoneCurve::Key> Keys(Property property, std::string_view text, const SkeletonClip& clip) const {
    std::vector<BoneCurve::Key> keys;
    for (const auto word : Pieces(text, ' ')) {
      const auto fields = Pieces(word, ':');
      if (fields.size() < 2 || fields.size() > 3) Fail(fmt::format("\"{}\" is not time:value[:ease]", word));
      BoneCurve::Key key{Moment(fields[0], clip), Value(property, fields[1])};
      if (fields.size() == 3) key.easing = Easing(fields[2]);
      // Times must strictly rise: "0:1 0.5:2" passes, while a second key at 0.5 is refused.
      if (!keys.empty() && key.time <= keys.back().time) Fail(fmt::format("\"{}\" is out of order", word));
      keys.push_back(key);
    }
    if (keys.empty()) Fail("a curve needs a key");
    return keys;
  }

  BoneCurve::Easing Easing(std::string_view name) const {
    const auto found = std::ranges::find(kEasingNames, name);
    if (found == kEasingNames.end()) Fail(fmt::format("unknown ease \"{}\"", name));
    return static_cast<BoneCurve::Easing>(found - kEasingNames.begin());
  }

  BoneCurve::Value Value(Property property, std::string_view text) const {
    const bool isPair = property == Property::Move || property == Property::Scale;
    const std::size_t count = property == Property::Tint ? 3 : isPair ? 2 : 1;
    const auto numbers = Pieces(text, ',');
    // One number stands for an even scale or a grey.
    const bool isUniform = numbers.size() == 1 && property != Property::Move;
    // For a tint "0.5" becomes 0.5, 0.5, 0.5 and for a scale "2" becomes 2, 2, but a move of "5"
    // is refused because it needs both numbers.
    if (numbers.size() != count && !isUniform) Fail(fmt::format("\"{}\" is not {} numbers", text, count));
    BoneCurve::Value value{};
    for (std::size_t i = 0; i < count; ++i) value[i] = Number(numbers[isUniform ? 0 : i]);
    return value;
  }

  Vec2 Pair(Property property, const char* attribute) const {
    const auto value = Value(property, Text(attribute));
    return {value[0], value[1]};
  }

  float Moment(std::string_view text, const SkeletonClip& clip) const {
    const float time = Number(text);
    // Both ends belong to the clip, so a key or an event may sit exactly at its length.
    if (time < 0 || time > clip.length) Fail(fmt::format("{} s lies outside the clip", text));
    return time;
  }

  float Number(std::string_view text) const {
    const auto numbers = ParseNumbers(text);
    if (!numbers || numbers->size() != 1) Fail(fmt::format("\"{}\" is not a number", text));
    return numbers->front();
  }

  int BoneIndex(std::string_view name) const {
    const auto found = std::ranges::find(skeleton.bones, name, &Bone::name);
    if (found == skeleton.bones.end()) Fail(fmt::format("no bone \"{}\"", name));
    return static_cast<int>(found - skeleton.bones.begin());
  }

  /// Makes `node` the element that is being read, and refuses whatever it should not have.
  void Visit(pugi::xml_node node, Names attributes, Names children = {}) {
    for (const auto child : node.children()) {
      // Set before the check, so that the failure points at the unexpected child and not at its
      // parent.
      element = child;
      if (std::ranges::count(children, child.name()) == 0) Fail(fmt::format("unexpected <{}>", child.name()));
    }
    element = node;
    for (const auto attribute : node.attributes()) {
      if (std::ranges::count(attributes, attribute.name()) == 0) {
        Fail(fmt::format("unknown attribute \"{}\"", attribute.name()));
      }
    }
  }

  bool Has(const char* attribute) const { return element.attribute(attribute); }

  // The view points into the parsed document, so whatever outlives the reader needs a copy.
  std::string_view Text(const char* attribute) const {
    if (!Has(attribute)) Fail(fmt::format("<{}> needs \"{}\"", element.name(), attribute));
    return element.attribute(attribute).value();
  }

  // Callers count on it not returning: `Number`, for one, reads its result right after the check.
  [[noreturn]] void Fail(const std::string& problem) const { xml.Fail(element, problem); }

  const XmlFile xml;
  Skeleton& skeleton;
  /// The reader of the file that names this one as its plan.
  const SkeletonReader* heir;
  // What `Has`, `Text` and `Fail` refer to. After a `Visit` it is the visited node, no longer its
  // parent.
  pugi::xml_node element;
};

}  // namespace

void ReadSkeleton(const AssetFile& file, Skeleton& skeleton) {
  SkeletonReader(file, skeleton, nullptr).Read();
}

}  // namespace qingya
