#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/system/Color.h"

namespace qingya {

struct LayoutElement;

/// What a component's `Load` reads its element with. Every failure names the layout's file and line.
class LayoutReader {
 public:
  explicit LayoutReader(LayoutElement& read) : element(read) {}

  // Each returns false, and leaves the value alone, when the element has no such attribute.
  bool Read(std::string_view attribute, std::string& value);
  bool Read(std::string_view attribute, bool& value);
  bool Read(std::string_view attribute, int& value);
  bool Read(std::string_view attribute, float& value);
  bool Read(std::string_view attribute, Color& value);
  /// "x,y", or one number for both.
  bool Read(std::string_view attribute, Vec2& value);
  /// "left,top,right,bottom", or "x,y", or one number for all sides.
  bool Read(std::string_view attribute, Insets& value);
  bool Read(std::string_view attribute, std::vector<float>& values);
  /// Words between blanks.
  bool Read(std::string_view attribute, std::vector<std::string>& words);
  /// A point of a rectangle as fractions: "center", "left", "top-right" or "x,y".
  bool ReadPlace(std::string_view attribute, Vec2& fractions);

  template <class T>
  bool Choose(std::string_view attribute, T& value,
              std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) {
    std::string word;
    if (!Read(attribute, word)) return false;
    for (const auto& [name, choice] : choices) {
      if (name != word) continue;
      value = choice;
      return true;
    }
    FailValue(attribute, word);
  }

  /// Takes the node of that name below this one, or its component. Names in this file win over those inside
  /// included layouts.
  template <class T>
  void Find(std::string_view name, Ref<T>& target) {
    target = PartOf<T>(*Required(name).front());
  }
  /// Takes every node of that name, in order; there must be at least one.
  template <class T>
  void Find(std::string_view name, std::vector<Ref<T>>& targets) {
    for (Node* node : Required(name)) targets.emplace_back(PartOf<T>(*node));
  }
  template <class T>
  void FindOptional(std::string_view name, T& target) {
    if (!NodesNamed(name).empty()) Find(name, target);
  }
  /// See `QINGYA_FIND`.
  template <class... Targets>
  void FindEach(std::string_view names, Targets&... targets) {
    (Find(TakeName(names), targets), ...);
  }

  [[noreturn]] void Fail(const std::string& problem) const;
  /// Logs a problem with the file and line, and lets the layout be built without what is at fault.
  void Report(const std::string& problem) const;

 private:
  template <class T>
  T& PartOf(Node& node) const {
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      T* component = node.GetComponent<T>();
      if (!component) FailComponent(node, typeid(T));
      return *component;
    }
  }

  static std::string_view TakeName(std::string_view& names);
  std::vector<Node*> NodesNamed(std::string_view name) const;
  std::vector<Node*> Required(std::string_view name) const;
  /// Empty without the attribute; fails unless the count is one of `counts`.
  std::vector<float> Numbers(std::string_view attribute, std::initializer_list<std::size_t> counts);
  [[noreturn]] void FailValue(std::string_view attribute, std::string_view value) const;
  [[noreturn]] void FailComponent(const Node& node, const std::type_info& type) const;

  LayoutElement& element;
};

/// `QINGYA_FIND(in, title, close, slots)` fills each field with the node or nodes of the same name.
#define QINGYA_FIND(reader, ...) (reader).FindEach(#__VA_ARGS__, __VA_ARGS__)

}  // namespace qingya
