/*
 * Builds a tree of nodes from an XML layout in three passes. Expand resolves includes, parameters,
 * repeats and styles into LayoutElements, Build makes a node with its components for each, and
 * LoadComponents lets the components read their attributes. Loading comes last because components
 * look up other nodes by name, so the whole tree must exist by then. A fault in any pass ends up
 * in Instantiate, which logs it and drops the unfinished tree.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {
namespace {

using Attributes = LayoutElement::Attributes;
using Source = LayoutElement::Source;

constexpr std::string_view kStylesKey = "styles";
constexpr int kDeepestInclude = 12;

/// One use of one file.
struct Scope {
  const XmlFile& file;
  Attributes parameters;
  int includeDepth = 0;
  /// Of the nearest `repeat`, from 1.
  int repetition = 0;
};

const XmlFile& Open(std::string_view key, const Source& user) {
  const auto layout = Assets::Get<Layout>(key);
  if (!layout) user.Fail(fmt::format("cannot use the layout \"{}\"", key));
  return layout->Xml();
}

// Searches the raw text of the file for a double-quoted value that starts with the parameter. The
// closing quote or bar keeps "$title" from matching "$titleColor".
bool HasParameter(const XmlFile& file, const std::string& name) {
  const std::string& content = file.File().content;
  return content.find("\"$" + name + "\"") != content.npos ||
         content.find("\"$" + name + "|") != content.npos;
}

/// Nothing for a parameter that was not passed and has no default.
std::optional<std::string> Substitute(std::string value, const Scope& scope) {
  // Done before the parameter is looked up, so "$label{i}" asks for `label2` in the second
  // repetition. Only the first "{i}" is replaced.
  if (const std::size_t at = value.find("{i}"); at != value.npos)
    value.replace(at, 3, std::to_string(scope.repetition));
  if (!value.starts_with('$')) return value;
  const std::size_t bar = value.find('|');
  // For "$color|red" the bar is at 6, so the name is the 5 characters from 1, "color", and the
  // default is "red". Without a bar the name runs to the end.
  const auto passed = scope.parameters.find(value.substr(1, bar == value.npos ? bar : bar - 1));
  if (passed != scope.parameters.end()) return passed->second.value;
  if (bar == value.npos) return std::nullopt;
  return value.substr(bar + 1);
}

Attributes AttributesOf(const Source& source, const Scope& scope) {
  Attributes attributes;
  for (const pugi::xml_attribute attribute : source.xml.attributes()) {
    // An attribute without a value is left out altogether, so whoever reads it keeps its own
    // default.
    if (auto value = Substitute(attribute.value(), scope))
      attributes[attribute.name()] = {std::move(*value), source};
  }
  // Taken out of the map, so that it is not later reported as an attribute that no one read.
  if (const auto style = attributes.extract("style")) {
    const pugi::xml_node rule = Open(kStylesKey, source).Root().child(style.mapped().value.c_str());
    if (!rule) source.Fail("there is no style \"" + style.mapped().value + "\"");
    for (const pugi::xml_attribute attribute : rule.attributes()) {
      // `emplace` keeps what is already there, so the element's own attributes win over the style.
      // The source is the element that uses the style, which is where a bad value will be
      // reported.
      attributes.emplace(attribute.name(), LayoutElement::Attribute{attribute.value(), source});
    }
  }
  return attributes;
}

LayoutElement Expand(pugi::xml_node xml, Scope& scope);

/// Attributes that the included file names as parameters go there; the rest override those of its root.
LayoutElement Include(const Source& source, Attributes& attributes, const Scope& outer) {
  // Stops endless recursion; a chain of different layouts that reaches this depth fails as well.
  if (outer.includeDepth == kDeepestInclude) source.Fail("the layout includes itself");
  Scope inner{Open(source.xml.name(), source), {}, outer.includeDepth + 1};
  for (auto next = attributes.begin(); next != attributes.end();) {
    // Step on first, because extracting the element invalidates the iterator to it.
    const auto attribute = next++;
    if (HasParameter(inner.file, attribute->first)) inner.parameters.insert(attributes.extract(attribute));
  }
  // What was not extracted stays in `attributes`, and the caller lays it over the root that comes
  // back.
  return Expand(inner.file.Root(), inner);
}

void ExpandChildren(pugi::xml_node xml, Scope& scope, LayoutElement& parent) {
  const int outerRepetition = scope.repetition;
  for (const pugi::xml_node child : xml.children()) {
    if (child.type() != pugi::node_element) scope.file.Fail(xml, "text belongs in a text attribute");
    // The count may itself be a parameter. One that was not passed and has no default gives a
    // single child without a repetition of its own; 0, or text that does not start with a number,
    // gives none.
    const auto repeat =
        child.attribute("repeat") ? Substitute(child.attribute("repeat").value(), scope) : std::nullopt;
    const int count = repeat ? std::atoi(repeat->c_str()) : 1;
    for (int i = 1; i <= count; ++i) {
      // A child without `repeat` still sees the number of the repeat around it.
      scope.repetition = repeat ? i : outerRepetition;
      parent.children.push_back(Expand(child, scope));
    }
  }
  // A nested repeat must not leave its last number behind for the siblings of its parent.
  scope.repetition = outerRepetition;
}

LayoutElement Expand(pugi::xml_node xml, Scope& scope) {
  const Source source{&scope.file, xml};
  const std::string_view tag = xml.name();
  Attributes attributes = AttributesOf(source, scope);
  // ExpandChildren has already used it; left here, it would count as unread.
  attributes.erase("repeat");

  // Inside its own file a layout's name means the component class. This lets a layout share its
  // name with the component at its root instead of including itself.
  const bool isInclude = tag != scope.file.File().key && Assets::Instance().Has(AssetKind::Layout, tag);
  LayoutElement element =
      isInclude ? Include(source, attributes, scope) : LayoutElement{.className = std::string(tag)};
  // For an include these replace the inner file's values: the root belongs to the file that placed
  // it, while its children keep the greater depth. Lookup by name relies on this.
  element.source = source;
  element.includeDepth = scope.includeDepth;
  if (const auto replacement = attributes.extract("class")) element.className = replacement.mapped().value;
  // Each attribute brings its own source along, so a fault points to the file that wrote the
  // winning value.
  for (auto& [name, attribute] : attributes) element.attributes[name] = std::move(attribute);
  // Children written inside an include tag come after those that the included root already has.
  ExpandChildren(xml, scope, element);
  return element;
}

void ReadRectangle(LayoutReader& in, Node& node) {
  Vec2 anchor{0.5f, 0.5f};
  in.ReadPlace("anchor", anchor);
  // A node anchored "top-left" thus puts its own top left corner there, unless a pivot is given.
  Vec2 pivot = anchor;
  in.ReadPlace("pivot", pivot);
  Vec2 position, size, stretch;
  in.Read("pos", position);
  in.Read("size", size);
  if (in.Choose("stretch", stretch, {{"x", {1, 0}}, {"y", {0, 1}}, {"both", {1, 1}}})) {
    Insets margin;
    in.Read("margin", margin);
    // On a stretched axis the given size cancels out and minus the margins remains: 100 with
    // margins of 10 and 20 becomes -30, which makes 370 in a parent of 400.
    size = size - (size + margin.Total()) * stretch;
    // With those margins and a pivot of 0.5 the shift is 10 - 15 = -5. The pivot lands at 195
    // instead of 200, and the node runs from 10 to 380.
    position = position + (Vec2{margin.left, margin.bottom} - margin.Total() * pivot) * stretch;
  }
  node.SetPivot(pivot);
  node.SetPosition(position);
  // Before the anchors, so that on a stretched axis this is what is added to the parent's size.
  node.SetSize(size);
  // A stretched axis spans 0 to 1 and the other keeps both anchors at one point: (0.5, 1)
  // stretched along x gives (0, 1) and (1, 1).
  const Vec2 anchorMin = anchor - anchor * stretch;
  node.SetAnchors(anchorMin, anchorMin + stretch);
}

void ReadNode(LayoutReader& in, Node& node) {
  ReadRectangle(in, node);
  in.Read("name", node.name);
  if (Vec2 scale; in.Read("scale", scale)) node.SetScale(scale);
  if (float degrees; in.Read("rotation", degrees)) node.SetRotation(degrees);
  if (float alpha; in.Read("alpha", alpha)) node.SetAlpha(alpha);
  if (bool isActive; in.Read("active", isActive)) node.SetActive(isActive);
  in.Read("blocks", node.blocksPointer);
  in.Read("clip", node.clipsChildren);
  in.Read("float", node.isFloating);
  in.Choose(
      "input", node.inputMode,
      {{"normal", InputMode::Normal}, {"inert", InputMode::Inert}, {"transparent", InputMode::Transparent}});
}

std::vector<std::unique_ptr<Component>> MakeComponents(LayoutElement& element) {
  LayoutReader in(element);
  std::vector<std::string> classes;
  in.Read("with", classes);
  // The tag's own class comes before those in `with`. A plain "Node" brings no component.
  if (element.className != "Node") classes.insert(classes.begin(), element.className);

  std::vector<std::unique_ptr<Component>> components;
  // A `sprite` asks for an Image, unless one of the listed components is a Graphic already.
  bool needsImage = element.attributes.contains("sprite");
  for (const std::string& name : classes) {
    const ComponentRegistry::Factory factory = ComponentRegistry::Find(name);
    if (!factory) in.Fail("there is no component or layout \"" + name + "\"");
    if (dynamic_cast<Graphic*>(components.emplace_back(factory()).get())) needsImage = false;
  }
  // First, so that it is drawn behind whatever the others draw.
  if (needsImage) components.insert(components.begin(), std::make_unique<Image>());
  return components;
}

std::unique_ptr<Node> Build(LayoutElement& element) {
  auto node = std::make_unique<Node>();
  // The element only borrows the node. The address stays valid when the owning pointer moves into
  // the parent.
  element.node = node.get();
  LayoutReader in(element);
  ReadNode(in, *node);
  for (auto& component : MakeComponents(element)) node->AddComponent(std::move(component));
  for (LayoutElement& child : element.children) node->AddChild(Build(child));
  return node;
}

void LoadComponents(LayoutElement& element) {
  // Children first, so that a component finds the nodes below it already loaded.
  for (LayoutElement& child : element.children) LoadComponents(child);
  LayoutReader in(element);
  const auto& components = element.node->Components();
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->Load(in);
  for (const auto& [name, attribute] : element.attributes) {
    // The marks belong to the element, so what Build read for the node counts here too.
    if (!attribute.isRead)
      attribute.source.Fail(fmt::format("{} has no attribute \"{}\"", element.className, name));
  }
}

}  // namespace

Layout::Layout(AssetFile file) : xml(std::make_unique<XmlFile>(std::move(file))) {}

Layout::~Layout() = default;

Node* Layout::Instantiate(std::string_view key, Node& parent) {
  const auto layout = Assets::Get<Layout>(key);
  if (!layout) return nullptr;
  std::unique_ptr<Node> root;
  try {
    Scope scope{layout->Xml()};
    LayoutElement element = Expand(scope.file.Root(), scope);
    // Not yet attached to `parent`, so a fault while loading leaves the scene as it was.
    root = Build(element);
    LoadComponents(element);
  } catch (const std::exception& fault) {
    Log::Error("{}", fault.what());
    return nullptr;
  }
  // Overrides any `name` that the layout gives its root.
  root->name = key;
  return &parent.AddChild(std::move(root));
}

}  // namespace qingya
