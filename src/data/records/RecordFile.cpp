#include "data/records/RecordFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "data/records/RecordHooks.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/RunLocal.h"

namespace qingya::RecordFile {
namespace {

namespace fs = std::filesystem;

/// The published list of a batch's records, present only while its temporaries are being renamed.
constexpr std::string_view kBatchList = "batch.commit";
constexpr std::string_view kTemporary = ".tmp";

struct State {
  bool isPrepared = false;
  /// Records whose file this run could not read; they are never written over.
  std::set<std::string, std::less<>> held;
  std::function<void(Step, const std::string&)> probe;
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

fs::path FolderPath() { return Application::Instance().DataFolder(); }

fs::path PathOf(std::string_view name, std::string_view suffix = "") {
  return FolderPath() / fmt::format("{}.dat{}", name, suffix);
}

fs::path TemporaryOf(std::string_view name) { return PathOf(name, kTemporary); }

void RequireSuccess(bool succeeded) {
  if (!succeeded) throw std::system_error(errno, std::generic_category());
}

void Probe(Step step, const fs::path& file) {
  const State& state = RunLocal<State>();
  if (state.probe) state.probe(step, file.string());
}

File Open(const fs::path& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode));
  RequireSuccess(file != nullptr);
  return file;
}

std::string ReadText(const fs::path& path) {
  std::string text(fs::file_size(path), '\0');
  const File file = Open(path, "rb");
  RequireSuccess(std::fread(text.data(), 1, text.size(), file.get()) == text.size());
  return text;
}

void WriteThroughToDisk(const fs::path& path, std::string_view text) {
  const File file = Open(path, "wb");
  RequireSuccess(std::fwrite(text.data(), 1, text.size(), file.get()) == text.size());
  RequireSuccess(std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0);
}

/// Makes the folder's own entries (new names, renames) last through a power cut.
void SyncFolder() {
  const int folder = open(FolderPath().c_str(), O_RDONLY | O_DIRECTORY);
  RequireSuccess(folder != -1);
  const bool isSynced = fsync(folder) == 0;
  const int cause = errno;
  close(folder);
  errno = cause;
  RequireSuccess(isSynced);
}

std::vector<std::string> ReadList(const fs::path& path) {
  std::istringstream lines(ReadText(path));
  std::vector<std::string> names;
  for (std::string name; std::getline(lines, name);) {
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

/// Renames the temporaries of a published batch over their records; one already renamed is gone.
void RenameListed(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    std::error_code missing;
    if (!fs::exists(TemporaryOf(name), missing)) continue;
    fs::rename(TemporaryOf(name), PathOf(name));
    Probe(Step::Renamed, PathOf(name));
  }
  SyncFolder();
  fs::remove(FolderPath() / kBatchList);
  Probe(Step::RemovedList, FolderPath() / kBatchList);
}

void FinishPublishedBatch() {
  const fs::path list = FolderPath() / kBatchList;
  std::error_code missing;
  if (!fs::exists(list, missing)) return;
  RenameListed(ReadList(list));
  Log::Warning("上次中断的存档已补写完成");
}

/// Ends what a kill interrupted: a published batch is finished, and every other temporary is dropped.
void FinishInterruptedWork() {
  std::error_code error;
  if (!fs::is_directory(FolderPath(), error)) return;
  try {
    FinishPublishedBatch();
  } catch (const std::exception& failure) {
    // The temporaries are the batch's only copy of its records: they stay for the next launch.
    return Log::Error("上次中断的存档无法补写:{}", failure.what());
  }
  std::string dropped;
  for (const fs::directory_entry& entry : fs::directory_iterator(FolderPath(), error)) {
    if (entry.path().extension() != kTemporary) continue;
    fs::remove(entry.path(), error);
    dropped += fmt::format(" {}", entry.path().filename().string());
  }
  // A warning, so that the log file tells a player who misses the last moments of play why.
  if (!dropped.empty())
    Log::Warning("上次保存时游戏中断，未写完的一批存档已放弃，各存档保持之前的内容:{}", dropped);
}

State& Prepared() {
  State& state = RunLocal<State>();
  if (!state.isPrepared) {
    state.isPrepared = true;
    FinishInterruptedWork();
  }
  return state;
}

void TellPlayer(const std::string& text) { RecordHooks::Instance().TellPlayer(text); }

std::string Cause(const std::error_code& cause) {
  switch (cause.value()) {
    case ENOSPC:
    case EDQUOT: return "磁盘空间不足";
    case EACCES:
    case EPERM:
    case EROFS: return "没有读写权限";
    case ENOTDIR:
    case EEXIST:
    case EISDIR: return "存档位置被其他文件占用";
    default: return "磁盘读写出错";
  }
}

std::error_code CodeOf(const std::exception& failure) {
  if (const auto* system = dynamic_cast<const std::system_error*>(&failure)) return system->code();
  return std::make_error_code(std::errc::io_error);
}

/// The counters of the record's set-aside copies `<name>.dat.<counter>.bad`, oldest first.
std::vector<int> CopyCounters(std::string_view name) {
  const std::string prefix = fmt::format("{}.dat.", name);
  constexpr std::string_view kSuffix = ".bad";
  std::vector<int> counters;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(FolderPath(), error)) {
    const std::string file = entry.path().filename().string();
    if (!file.starts_with(prefix) || !file.ends_with(kSuffix)) continue;
    const char* first = file.data() + prefix.size();
    const char* last = file.data() + file.size() - kSuffix.size();
    int counter = 0;
    if (first < last && std::from_chars(first, last, counter).ptr == last) counters.push_back(counter);
  }
  std::ranges::sort(counters);
  return counters;
}

fs::path CopyPath(std::string_view name, int counter) {
  return PathOf(name, fmt::format(".{}.bad", counter));
}

/// Moves the damaged file to a name no copy has had, and drops the oldest copies past `kKeptCopies`.
std::optional<fs::path> SetAside(std::string_view name) {
  std::vector<int> counters = CopyCounters(name);
  const fs::path copy = CopyPath(name, counters.empty() ? 1 : counters.back() + 1);
  std::error_code error;
  fs::rename(PathOf(name), copy, error);
  if (error) {
    Log::Error("{}存档备份失败:{}", name, error.message());
    return std::nullopt;
  }
  const auto excess = std::ssize(counters) + 1 - kKeptCopies;
  for (auto oldest = counters.begin(); oldest < counters.begin() + std::max<std::ptrdiff_t>(excess, 0);
       ++oldest) {
    fs::remove(CopyPath(name, *oldest), error);
  }
  return copy;
}

void Hold(std::string_view name, const std::string& cause) {
  Prepared().held.emplace(name);
  TellPlayer(fmt::format(
      "存档 {}.dat 无法读取（{}），已原样保留。\n本次游戏不会写入这份存档，其中的进度也不会保存。", name,
      cause));
}

}  // namespace

bool Exists(std::string_view name) {
  Prepared();
  std::error_code error;
  return fs::exists(PathOf(name), error);
}

Found Read(std::string_view name, const std::function<void(std::string_view text)>& decode) {
  Prepared();
  const fs::path path = PathOf(name);
  std::string text;
  std::uintmax_t size = 0;
  try {
    if (!fs::exists(path)) return Found::Nothing;
    Probe(Step::ReadBytes, path);
    size = fs::file_size(path);
    if (size <= kLargestRecordBytes) text = ReadText(path);
  } catch (const std::exception& failure) {
    Log::Error("{}存档无法打开，原文件保留不动，本次不写入:{}", name, failure.what());
    Hold(name, Cause(CodeOf(failure)));
    return Found::Unreachable;
  }
  try {
    if (size > kLargestRecordBytes) throw std::length_error(fmt::format("file of {} bytes", size));
    decode(text);
    return Found::Record;
  } catch (const std::exception& failure) {
    Log::Error("{}存档读取错误，重置该存档:{}", name, failure.what());
  }
  const std::optional<fs::path> copy = SetAside(name);
  if (!copy) {
    Hold(name, "无法另存原文件");
    return Found::Unreachable;
  }
  Log::Warning("{}存档的原文件另存为 {}", name, copy->string());
  TellPlayer(fmt::format("{}.dat 读取错误，已重置该存档。\n原文件已另存为 {}\n（位于 {}）", name,
                         copy->filename().string(), Folder()));
  return Found::Damage;
}

std::error_code Write(const std::vector<Text>& batch) {
  const State& state = Prepared();
  std::vector<const Text*> records;
  for (const Text& record : batch) {
    if (!state.held.contains(record.name)) records.push_back(&record);
  }
  if (records.empty()) return {};

  const bool needsList = records.size() > 1;
  const fs::path list = FolderPath() / kBatchList;
  std::string_view current = records.front()->name;
  std::vector<fs::path> temporaries;
  bool isPublished = false;
  try {
    fs::create_directories(FolderPath());
    FinishPublishedBatch();  // one whose renames failed earlier in the run
    std::string names;
    for (const Text* record : records) {
      current = record->name;
      temporaries.push_back(TemporaryOf(record->name));
      WriteThroughToDisk(temporaries.back(), record->text);
      Probe(Step::WroteTemporary, temporaries.back());
      names += fmt::format("{}\n", record->name);
    }
    if (needsList) {
      current = kBatchList;
      fs::path draft = list;
      draft += kTemporary;
      temporaries.push_back(draft);
      WriteThroughToDisk(draft, names);
      fs::rename(draft, list);
      SyncFolder();
      isPublished = true;
      Probe(Step::PublishedList, list);
    }
    for (const Text* record : records) {
      current = record->name;
      fs::rename(TemporaryOf(record->name), PathOf(record->name));
      Probe(Step::Renamed, PathOf(record->name));
    }
    SyncFolder();
    if (needsList) {
      fs::remove(list);
      Probe(Step::RemovedList, list);
    }
    return {};
  } catch (const std::exception& failure) {
    if (isPublished) {
      Log::Error("{}存档写入未完成，稍后补写:{}", current, failure.what());
    } else {
      Log::Error("{}存档写入失败，同批{}个存档都未写入:{}", current, records.size(), failure.what());
      std::error_code ignored;
      for (const fs::path& temporary : temporaries) {
        if (fs::is_regular_file(temporary, ignored)) fs::remove(temporary, ignored);
      }
    }
    return CodeOf(failure);
  }
}

std::string Folder() { return FolderPath().string(); }

std::string DescribeCause(const std::error_code& cause) { return Cause(cause); }

void SetStepProbe(std::function<void(Step, const std::string& file)> probe) {
  RunLocal<State>().probe = std::move(probe);
}

}  // namespace qingya::RecordFile
