#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace qingya {

class Image;

/// One owner's asset requests. Each finishes in a later frame, in request order, unless the loader has been
/// cleared or freed by then.
class LoaderBase {
 public:
  /// Builds the layout `key` under `parent`. The instance lives until someone destroys it. `done` is not
  /// called when the layout cannot be built or the parent is gone.
  void LoadObject(const std::string& key, NodeArg parent, const Callback<Node&>& done);
  template <class T>
  void LoadObject(const std::string& key, NodeArg parent, Callback<T&> done) {
    LoadObject(key, parent, WithComponent<T>(std::move(done)));
  }

  /// As `LoadObject`, but the instance belongs to this loader, and `done` gets null on failure.
  void InstantiateObjectAsync(const std::string& key, NodeArg parent, const Callback<Node*>& done);
  template <class T>
  void InstantiateObjectAsync(const std::string& key, NodeArg parent, Callback<T&> done) {
    InstantiateObjectAsync(key, parent, [found = WithComponent<T>(std::move(done))](Node* instance) {
      if (instance) found(*instance);
    });
  }

  /// As `InstantiateObjectAsync`, but the instance is built once the sprites that it shows are made, so that
  /// its first frame is drawn whole. A copy is built first, never shown, to find them; without a window
  /// there is nothing to wait for.
  void InstantiatePreparedAsync(const std::string& key, NodeArg parent, const Callback<Node*>& done);
  /// Has the sprites of the layout `key` made ahead, and keeps them for as long as `owner` lives, so that
  /// the layout asked for later need not wait for them.
  static void PrepareAhead(const std::string& key, Node& parent, const Object& owner);

  /// Passes the parsed asset, or null when it is missing or malformed.
  template <class T>
  void Load(const std::string& key, Callback<std::shared_ptr<const T>> done) {
    Request([key, done] { done(Assets::Get<T>(key)); });
  }

  /// Passes the file of every asset of a kind, or runs `fail` when there is none or one cannot be read.
  void LoadLabel(AssetKind label, const Callback<const std::vector<AssetFile>&>& done, const Action& fail);

  /// Blanks `image` and shows the sprite `key` in it once that has loaded. The last request for an image
  /// wins.
  void SetImageIcon(const Ref<Image>& image, const std::string& key, const Action& done = {});

  /// Destroys an instance of this loader's.
  void Release(Node& instance);
  /// Destroys the oldest of its instances of the layout `path`.
  void Clear(std::string_view path);
  /// Drops the unfinished requests and destroys the instances that belong to this loader.
  void Clear();

  /// Turns a callback for a component into one for the node that carries it.
  template <class T>
  static Callback<Node&> WithComponent(Callback<T&> done) {
    return [done = std::move(done)](Node& instance) {
      if (T* component = instance.GetComponent<T>()) return done(*component);
      Log::Error("the layout {} lacks the component that was asked for", instance.name);
    };
  }

 private:
  void Request(Action completion);
  void Instantiate(const std::string& key, const Ref<Node>& parent, const Callback<Node*>& done);
  /// Builds a copy of the layout under an inactive holder of its own, which shows only which sprites it
  /// needs, passes it to `use` and destroys it; false when the layout cannot be built.
  static bool WithSpriteCopy(const std::string& key, Node& parent, const Callback<Node&>& use);

  /// The owner of the unfinished requests.
  std::unique_ptr<Object> ticket = std::make_unique<Object>();
  std::vector<Ref<Node>> instances;
};

}  // namespace qingya
