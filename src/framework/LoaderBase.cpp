#include "framework/LoaderBase.h"

namespace qingya {

void LoaderBase::Request(Action completion) {
  Assets::Instance().CompleteLater(Bind(ticket.get(), std::move(completion)));
}

void LoaderBase::LoadLabel(AssetKind label, Callback<const std::vector<AssetFile>&> done, Action fail) {
  Request([label, done, fail] {
    std::vector<AssetFile> files;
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

void LoaderBase::Clear() {
  ticket = std::make_unique<Object>();
  for (const Ref<Node>& instance : std::exchange(instances, {})) {
    if (instance) instance->Destroy();
  }
}

}  // namespace qingya
