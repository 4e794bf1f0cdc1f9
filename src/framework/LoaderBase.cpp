/*
 * Queues asset work and ties each piece to the `ticket` object, so that replacing the ticket drops
 * what is unfinished. Layout requests hold their parent by a reference that may have turned empty,
 * and test it when they run, not when they are made. What `Instantiate` builds is listed in
 * `instances`, from which `Release` and both forms of `Clear` destroy it; what `LoadObject` builds
 * is not listed.
 */
#include "framework/LoaderBase.h"

#include <algorithm>

#include "engine/render/SpriteRasteriser.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace qingya {

void LoaderBase::Request(Action completion) {
  Assets::Instance().CompleteLater(Bind(ticket.get(), std::move(completion)));
}

void LoaderBase::LoadObject(const std::string& key, NodeArg parent, const Callback<Node&>& done) {
  Request([key, parent = Ref<Node>(*parent), done] {
    if (Node* instance = parent ? Layout::Instantiate(key, *parent) : nullptr) done(*instance);
  });
}

void LoaderBase::InstantiateObjectAsync(const std::string& key, NodeArg parent, const Callback<Node*>& done) {
  Request([this, key, parent = Ref<Node>(*parent), done] { Instantiate(key, parent, done); });
}

void LoaderBase::InstantiatePreparedAsync(const std::string& key, NodeArg parent,
                                          const Callback<Node*>& done) {
  SpriteRasteriser& sprites = SpriteRasteriser::Instance();
  // Captures by value, since it runs after this call has returned; `prepare` may capture by
  // reference because `WithSpriteCopy` uses it before returning.
  const auto build = [this, key, parent = Ref<Node>(*parent), done] { Instantiate(key, parent, done); };
  // While a window draws, the sprites are begun at once; the panel is built in a later frame, once they are
  // made.
  const auto prepare = [&](Node& copy) { sprites.Prepare(copy, Bind(ticket.get(), build)); };
  // The plain request also covers a copy that cannot be built: `build` then fails in the same way,
  // and `done` gets its null.
  if (!sprites.IsDrawing() || !WithSpriteCopy(key, *parent, prepare)) Request(build);
}

void LoaderBase::PrepareAhead(const std::string& key, Node& parent, const Object& owner) {
  SpriteRasteriser& sprites = SpriteRasteriser::Instance();
  if (sprites.IsDrawing()) WithSpriteCopy(key, parent, [&](Node& copy) { sprites.Reserve(copy, owner); });
}

bool LoaderBase::WithSpriteCopy(const std::string& key, Node& parent, const Callback<Node&>& use) {
  // Under an inactive holder the copy's components are never created: it does nothing but show its sprites.
  Node& holder = parent.AddChild("sprites of " + key);
  holder.SetActive(false);
  holder.SetAnchors({0, 0}, {1, 1});
  Node* const copy = Layout::Instantiate(key, holder);
  if (copy) use(*copy);
  // The copy goes with its holder, so `use` must not keep the node. Below, only the pointer's
  // value is compared.
  holder.Destroy();
  return copy != nullptr;
}

void LoaderBase::Instantiate(const std::string& key, const Ref<Node>& parent, const Callback<Node*>& done) {
  Node* instance = parent ? Layout::Instantiate(key, *parent) : nullptr;
  // Drops references to instances destroyed elsewhere, so that the list does not keep growing.
  std::erase(instances, Ref<Node>());
  if (instance) instances.emplace_back(instance);
  done(instance);
}

void LoaderBase::SetImageIcon(const Ref<Image>& image, const std::string& key, const Action& done) {
  if (!image) return Log::Error("sprite == null");
  if (key.empty()) return done();
  if (image->SpriteName() == key) {
    // The picture may be blanked for a request that this one overtakes.
    if (!image->awaitedSprite.empty()) image->SetSprite(image->GetSprite());
    return done();
  }
  image->SetEnabled(false);
  // Marks the latest request. If A is asked for and then B, the load of A finds B here and leaves
  // the image alone.
  image->awaitedSprite = key;
  Load<Sprite>(key, [image, key, done](SpritePtr sprite) {
    if (!image || !sprite) return;
    if (image->awaitedSprite == key) image->SetSprite(std::move(sprite));
    // Tested apart from the line above, so that a request whose sprite is already in place by now
    // still reports.
    if (image->SpriteName() == key) done();
  });
}

void LoaderBase::LoadLabel(AssetKind label, const Callback<const std::vector<AssetFile>&>& done,
                           const Action& fail) {
  Request([label, done, fail] {
    std::vector<AssetFile> files;
    // All files are gathered before `done` runs, so one unreadable file means that none are passed
    // on.
    for (const std::string& key : Assets::Instance().Keys(label)) {
      auto file = Assets::Instance().Read(label, key);
      if (!file) return fail();
      files.push_back(std::move(*file));
    }
    if (files.empty()) return fail();
    done(files);
  });
}

void LoaderBase::Release(Node& instance) {
  instance.Destroy();
  std::erase(instances, Ref<Node>(instance));
}

void LoaderBase::Clear(std::string_view path) {
  const auto isOfPath = [path](const Ref<Node>& instance) { return instance && instance->name == path; };
  if (const auto first = std::ranges::find_if(instances, isOfPath); first != instances.end())
    Release(**first);
}

void LoaderBase::Clear() {
  ticket = std::make_unique<Object>();
  // The list is emptied before the loop, so that a destroy leading back to this loader could not
  // change the vector being walked.
  for (const Ref<Node>& instance : std::exchange(instances, {})) {
    if (instance) instance->Destroy();
  }
}

}  // namespace qingya
