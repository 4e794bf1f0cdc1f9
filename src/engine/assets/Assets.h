#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Callback.h"
#include "engine/system/Log.h"
#include "engine/system/RunLocal.h"

namespace qingya {

/// Each kind has its own folder and its own keys.
enum class AssetKind { Table, Layout, Sprite, Skeleton, Sound };

/// A malformed asset; the message starts with its file and line.
struct AssetError : std::runtime_error {
  AssetError(const std::string& file, int line, const std::string& problem)
      : std::runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}
};

struct AssetFile {
  std::string key;
  std::string path;
  std::string content;

  /// The line on which the byte at `offset` stands.
  int LineAt(std::size_t offset) const;
};

/// The catalogue of asset files by kind and key, and the queue that makes every load finish in a later frame.
/// A key is a file's name without its folder and extension.
class Assets {
 public:
  static Assets& Instance();

  /// The `assets` folder beside or above the program; empty when there is none.
  static const std::string& Folder();

  bool Has(AssetKind kind, std::string_view key) const;
  /// Every key of a kind, sorted.
  std::vector<std::string> Keys(AssetKind kind) const;
  /// Empty when there is no such asset.
  std::string PathOf(AssetKind kind, std::string_view key) const;
  /// The file of an asset within the assets folder, as a player would look for it:
  /// "layouts/home/UIMainPanel.xml". One that is not there is named as it would be at the top of its folder.
  std::string ShownPath(AssetKind kind, std::string_view key) const;
  std::optional<AssetFile> Read(AssetKind kind, std::string_view key) const;

  /// Puts an asset into this run's catalogue from memory, in place of any file with that key.
  void Provide(AssetKind kind, const std::string& key, std::string content);
  /// Takes a file out of this run's catalogue, as if it had been deleted.
  void Withdraw(AssetKind kind, const std::string& key);

  /// The parsed asset, kept for the run; null (and an error in the log) when it is missing or malformed.
  /// `T` has `static constexpr AssetKind kKind` and a constructor from `AssetFile` that throws `AssetError`.
  template <class T>
  static std::shared_ptr<const T> Get(std::string_view key) {
    auto& cache = RunLocal<Cache<T>>().byKey;
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    std::shared_ptr<const T> asset;
    if (auto file = Instance().Read(T::kKind, key)) {
      Log::Guard("", [&] { asset = cache[std::string(key)] = std::make_shared<const T>(std::move(*file)); });
    } else {
      ReportMissing(T::kKind, key);
    }
    return asset;
  }

  /// Runs `completion` in the next frame, after those that were queued before it.
  void CompleteLater(Action completion) { pending.push_back(std::move(completion)); }
  bool IsLoading() const { return !pending.empty(); }
  /// Hands the queue to the frame that is beginning.
  std::vector<Action> TakeCompletions() { return std::exchange(pending, {}); }

 private:
  template <class T>
  struct Cache {
    std::map<std::string, std::shared_ptr<const T>, std::less<>> byKey;
  };

  static void ReportMissing(AssetKind kind, std::string_view key);

  bool IsWithdrawn(AssetKind kind, std::string_view key) const;

  std::map<AssetKind, std::map<std::string, std::string, std::less<>>> provided;
  std::map<AssetKind, std::set<std::string, std::less<>>> withdrawn;
  std::vector<Action> pending;
};

/// The whole content of a file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace qingya
