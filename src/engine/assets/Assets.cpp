/*
 * Indexes the asset files once per program and answers lookups from that index, overlaid with what
 * has been put in or taken out in memory. `FilesOf` holds what `Scan` found and stays as it is
 * after its first use, while `provided` and `withdrawn` lie over it. Content in `provided` goes
 * before a file with the same key. `withdrawn` hides only files, so a key in both can still be
 * read.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/system/Application.h"

namespace qingya {
namespace {

namespace fs = std::filesystem;
using PathsByKey = std::map<std::string, std::string, std::less<>>;

struct Shelf {
  const char* folder;
  const char* extension;
};

// In the order of `AssetKind`.
constexpr std::array<Shelf, 5> kShelves{
    {{"tables", ".csv"}, {"layouts", ".xml"}, {"sprites", ".svg"}, {"skeletons", ".xml"}, {"audio", ".wav"}}};

// Climbs from the program's folder and takes the nearest `assets`. From /home/a/build it tries
// that folder, /home/a and /home, then stops, as the root has no relative path.
std::string FindAssetsFolder() {
  std::error_code ignored;
  for (fs::path folder = Application::ProgramFolder(); folder.has_relative_path();
       folder = folder.parent_path()) {
    if (fs::is_directory(folder / "assets", ignored)) return (folder / "assets").string();
  }
  return {};
}

PathsByKey Scan(AssetKind kind) {
  const Shelf& shelf = kShelves[static_cast<int>(kind)];
  // Sounds are rendered from their scores by the build, so they lie beside the program.
  const fs::path root = kind == AssetKind::Sound ? Application::ProgramFolder() : Assets::Folder();
  PathsByKey paths;
  std::error_code ignored;
  // With the error code, a folder that cannot be opened gives no entries instead of an exception.
  for (const auto& entry : fs::recursive_directory_iterator(root / shelf.folder, ignored)) {
    if (entry.path().extension() != shelf.extension) continue;
    // Subfolders are not part of the key, and `emplace` keeps the entry already there, so of two
    // files with one key the one met first stays. Folders are walked in no particular order.
    const auto [first, isNew] = paths.emplace(entry.path().stem().string(), entry.path().string());
    if (!isNew) Log::Error("{} has the same key as {}", entry.path().string(), first->second);
  }
  return paths;
}

// The first call, for whichever kind, scans them all. The scans stand in the order of `AssetKind`,
// because the kind is the index.
const PathsByKey& FilesOf(AssetKind kind) {
  static const std::array<PathsByKey, kShelves.size()> files{
      Scan(AssetKind::Table), Scan(AssetKind::Layout), Scan(AssetKind::Sprite), Scan(AssetKind::Skeleton),
      Scan(AssetKind::Sound)};
  return files[static_cast<int>(kind)];
}

}  // namespace

int AssetFile::LineAt(std::size_t offset) const {
  const auto before = std::string_view(content).substr(0, offset);
  return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}

Assets& Assets::Instance() { return RunLocal<Assets>(); }

const std::string& Assets::Folder() {
  static const std::string folder = FindAssetsFolder();
  return folder;
}

bool Assets::Has(AssetKind kind, std::string_view key) const {
  return !PathOf(kind, key).empty() || (provided.contains(kind) && provided.at(kind).contains(key));
}

std::vector<std::string> Assets::Keys(AssetKind kind) const {
  std::set<std::string> keys;
  for (const auto& [key, path] : FilesOf(kind)) {
    if (!IsWithdrawn(kind, key)) keys.insert(key);
  }
  if (provided.contains(kind)) {
    for (const auto& [key, content] : provided.at(kind)) keys.insert(key);
  }
  return {keys.begin(), keys.end()};
}

std::string Assets::PathOf(AssetKind kind, std::string_view key) const {
  const auto found = FilesOf(kind).find(key);
  return found == FilesOf(kind).end() || IsWithdrawn(kind, key) ? std::string() : found->second;
}

std::optional<AssetFile> Assets::Read(AssetKind kind, std::string_view key) const {
  if (const auto shelf = provided.find(kind); shelf != provided.end()) {
    if (const auto found = shelf->second.find(key); found != shelf->second.end()) {
      return AssetFile{found->first, found->first + kShelves[static_cast<int>(kind)].extension,
                       found->second};
    }
  }
  // A missing asset has an empty path, which `ReadFile` cannot open, so missing and unreadable
  // files both end as nothing.
  std::string path = PathOf(kind, key);
  auto content = ReadFile(path);
  if (!content) return std::nullopt;
  return AssetFile{std::string(key), std::move(path), std::move(*content)};
}

std::string Assets::ShownPath(AssetKind kind, std::string_view key) const {
  const Shelf& shelf = kShelves[static_cast<int>(kind)];
  const std::string path = PathOf(kind, key);
  // An asset that exists only in memory has no path either and is named this way.
  if (path.empty() || Folder().empty()) return fmt::format("{}/{}{}", shelf.folder, key, shelf.extension);
  return fs::path(path).lexically_relative(Folder()).generic_string();
}

// Does not touch what `Get` has already parsed and cached, so it has to come before the first
// `Get` of that key.
void Assets::Provide(AssetKind kind, const std::string& key, std::string content) {
  provided[kind][key] = std::move(content);
}

void Assets::Withdraw(AssetKind kind, const std::string& key) { withdrawn[kind].insert(key); }

bool Assets::IsWithdrawn(AssetKind kind, std::string_view key) const {
  const auto shelf = withdrawn.find(kind);
  return shelf != withdrawn.end() && shelf->second.contains(key);
}

void Assets::ReportMissing(AssetKind kind, std::string_view key) {
  Log::Error("no asset \"{}\" among the {}", key, kShelves[static_cast<int>(kind)].folder);
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string content;
  std::array<char, 16384> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file)) {
    content.append(block.data(), count);
  }
  // `fread` gives 0 both at the end and on an error; only this tells them apart, and it must be
  // asked before the file is closed.
  const bool hasFailed = std::ferror(file);
  std::fclose(file);
  if (hasFailed) return std::nullopt;
  return content;
}

}  // namespace qingya
