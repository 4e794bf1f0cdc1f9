#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "support/GameTest.h"

namespace qingya {

/// For tests that write their own small layouts.
class LayoutTest : public GameTest {
 protected:
  static void Provide(const std::string& key, const std::string& xml) {
    Assets::Instance().Provide(AssetKind::Layout, key, xml);
  }

  /// Puts the layout on the canvas and runs a frame; null when it is faulty.
  Node* Build(const std::string& xml) {
    const std::string key = fmt::format("layout{}", ++built);
    Provide(key, xml);
    Node* root = Layout::Instantiate(key, Scene::Instance().Root());
    Step();
    return root;
  }

  template <class T>
  static T& Get(std::string_view path) {
    return *Ref(Player::Find(path).GetComponent<T>());
  }

 private:
  int built = 0;
};

}  // namespace qingya
