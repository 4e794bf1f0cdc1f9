#include "data/records/RecordFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/records/RecordHooks.h"
#include "data/records/RecordNames.h"
#include "engine/system/AsideCopies.h"
#include "engine/system/Log.h"
#include "engine/system/RunLocal.h"
#include "engine/system/SaveFolder.h"

namespace qingya::RecordFile {
namespace {

namespace fs = std::filesystem;

/// The published list of a batch's records, present only while its temporaries are being renamed.
constexpr std::string_view kBatchList = "batch.commit";
constexpr std::string_view kTemporary = ".tmp";

struct State {
  bool isPrepared = false;
  /// The folder is used without a lock, and the player has been told.
  bool isToldUnlocked = false;
  /// What was in the lock file's place has been set aside, and the player has been told.
  bool isToldLockSetAside = false;
  /// Records whose file this run could not read; they are never written over.
  std::set<std::string, std::less<>> held;
  /// Records whose place is taken by something that could not be moved; the player is told once.
  std::set<std::string, std::less<>> told;
  std::function<void(Step, const std::string&)> probe;
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// The folder that the run holds: every file here is reached through it, by its name.
SaveFolder& Saves() { return SaveFolder::OfRun(); }

std::string FileOf(std::string_view name, std::string_view suffix = "") {
  return fmt::format("{}.dat{}", name, suffix);
}

std::string TemporaryOf(std::string_view name) { return FileOf(name, kTemporary); }

/// A failure with no code of its own (a short read leaves `errno` as it was) is a failure of the disk: a code
/// of 0 would read as success.
std::error_code CodeOrFailure(int code) { return {code != 0 ? code : EIO, std::generic_category()}; }

/// Throws the cause of a failed call, which each call that can fail here leaves in `errno`.
void RequireSuccess(bool succeeded) {
  if (!succeeded) throw std::system_error(CodeOrFailure(errno));
}

void RequireSuccess(const std::error_code& failure) {
  if (failure) throw std::system_error(failure);
}

void Probe(Step step, const std::string& file) {
  const State& state = RunLocal<State>();
  if (state.probe) state.probe(step, file);
}

/// What a write off the game thread tells the player goes here, for the game thread to pass on.
thread_local std::vector<std::string>* toldOffThread = nullptr;

void TellPlayer(const std::string& text) {
  if (toldOffThread) return toldOffThread->push_back(text);
  RecordHooks::Instance().TellPlayer(text);
}

/// The game thread reads and writes the folder while a batch is written on a thread of its own: one at a
/// time. A call from inside another takes it again.
std::recursive_mutex& FolderGuard() {
  static std::recursive_mutex guard;
  return guard;
}

fs::file_type TypeAt(std::string_view file) { return Saves().TypeOf(file); }

/// Opens a regular file of the folder; anything else fails, as `SaveFolder::Open` tells.
File OpenFile(std::string_view name, int flags, const char* mode) {
  struct stat status {};
  std::error_code error;
  const int descriptor = Saves().Open(name, flags, status, error);
  if (descriptor == -1) throw std::system_error(error ? error : CodeOrFailure(0));
  File file(fdopen(descriptor, mode));
  if (!file) {
    const std::error_code cause = CodeOrFailure(errno);
    close(descriptor);
    throw std::system_error(cause);
  }
  return file;
}

/// The file's text; nothing when it is longer than `most` bytes, which are then not read.
std::optional<std::string> ReadText(std::string_view name, std::uintmax_t most) {
  const File file = OpenFile(name, O_RDONLY, "rb");
  struct stat status {};
  RequireSuccess(fstat(fileno(file.get()), &status) == 0);
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > most) return std::nullopt;
  std::string text(size, '\0');
  errno = 0;  // a file cut short while it is read sets none
  RequireSuccess(std::fread(text.data(), 1, text.size(), file.get()) == text.size());
  return text;
}

/// Writes a file that is not there yet: whatever was at the path has been cleared away.
void WriteThroughToDisk(std::string_view name, std::string_view text) {
  const File file = OpenFile(name, O_WRONLY | O_CREAT | O_EXCL, "wb");
  errno = 0;
  RequireSuccess(std::fwrite(text.data(), 1, text.size(), file.get()) == text.size());
  RequireSuccess(std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0);
}

void SyncFolder() { RequireSuccess(Saves().Sync()); }

/// Moves what is at `source` to a name no copy of `file` has had; see `AsideCopies`.
std::optional<std::string> SetAside(std::string_view file, std::string_view source) {
  std::error_code error;
  std::optional<std::string> copy = AsideCopies::MoveAside(Saves(), file, source, error);
  if (!copy) Log::Error("{}无法另存:{}", source, error.message());
  return copy;
}

/// Moves aside what is in the place of a file of the game and is not a file; false when it cannot be moved.
bool MoveOutOfTheWay(std::string_view file, std::string_view place, fs::file_type type,
                     std::string_view consequence) {
  const std::optional<std::string> copy = SetAside(file, place);
  if (!copy) return false;
  Log::Write(
      Log::Level::Warning,
      AsideCopies::NoteOfSetAside(Saves().PathOf(place), AsideCopies::Describe(type), Saves().PathOf(*copy)));
  TellPlayer(fmt::format("存档位置被一个{}占用：\n{}\n已将它移为 {}，\n{}\n（位于 {}）",
                         AsideCopies::Describe(type), place, *copy, consequence, Folder()));
  return true;
}

/// Sets aside a list that cannot be read as one; the records stay as they are.
void SetAsideList(std::string_view why) {
  const std::optional<std::string> copy = SetAside(kBatchList, kBatchList);
  if (!copy) throw std::runtime_error(fmt::format("the list {} cannot be set aside", why));
  Log::Warning("存档批次清单{}，已另存为 {}", why, Saves().PathOf(*copy));
  TellPlayer(fmt::format("存档批次清单 {} {}，\n已将它移为 {}，\n各存档保持原样。\n（位于 {}）", kBatchList,
                         why.substr(0, why.find("（")), *copy, Folder()));
}

/// The records named by the list, each once. A line that is not a record's name is no file of the game's:
/// it is never made into a path.
std::vector<std::string> ReadList(std::string_view text) {
  std::istringstream lines{std::string(text)};
  std::vector<std::string> names;
  for (std::string name; std::getline(lines, name);) {
    if (name.empty() || std::ranges::find(names, name) != names.end()) continue;
    if (IsRecordName(name)) {
      names.push_back(name);
    } else {
      Log::Warning("存档批次清单中的“{}”不是存档名，已跳过", Log::Escaped(name));
    }
  }
  return names;
}

/// Renames the temporaries of a published batch over their records; one already renamed is gone. A
/// temporary that is not a file is set aside, and its record stays as it was.
void RenameListed(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const std::string temporary = TemporaryOf(name);
    const fs::file_type type = TypeAt(temporary);
    if (type == fs::file_type::not_found) continue;
    if (type != fs::file_type::regular) {
      MoveOutOfTheWay(FileOf(name), temporary, type, fmt::format("{} 存档保持原样。", name));
      continue;
    }
    if (const fs::file_type record = TypeAt(FileOf(name));
        record != fs::file_type::regular && record != fs::file_type::not_found &&
        !MoveOutOfTheWay(FileOf(name), FileOf(name), record, "存档照常保存。")) {
      continue;
    }
    RequireSuccess(Saves().Rename(temporary, FileOf(name)));
    Probe(Step::Renamed, FileOf(name));
  }
  SyncFolder();
}

/// Finishes a batch whose list was published and left; a list that is not one is set aside. A list that
/// names no record finishes nothing: it is removed, and `isNamingNothing` set.
void FinishPublishedBatch(bool& isNamingNothing) {
  const fs::file_type type = TypeAt(kBatchList);
  if (type == fs::file_type::not_found) return;
  if (type != fs::file_type::regular)
    return SetAsideList(fmt::format("是一个{}", AsideCopies::Describe(type)));
  std::optional<std::string> text;
  try {
    text = ReadText(kBatchList, LongestList());
  } catch (const std::exception& failure) {
    return SetAsideList(fmt::format("无法读取（{}）", failure.what()));
  }
  if (!text) return SetAsideList("过长");
  // The game writes a list whole before it publishes it: one cut short is no list of its own.
  if (!text->empty() && !text->ends_with('\n')) return SetAsideList("不完整");
  const std::vector<std::string> names = ReadList(*text);
  RenameListed(names);
  if (const std::error_code left = Saves().Remove(kBatchList)) {
    // Every record is in place: only the list is in the way of the next batch.
    SetAsideList(fmt::format("无法删除（{}）", left.message()));
  }
  Probe(Step::RemovedList, std::string(kBatchList));
  isNamingNothing = names.empty();
  if (!isNamingNothing) Log::Warning("上次中断的存档已补写完成");
}

/// Says in one line that a list named no record, and so published no batch, and which temporaries went with
/// it.
void LogListNamingNothing(std::string_view dropped) {
  constexpr std::string_view kRemoved = "存档批次清单没有列出存档，已删除";
  if (dropped.empty()) return Log::Warning("{}，各存档保持原样", kRemoved);
  Log::Warning("{}，未写完的一批存档已放弃，各存档保持之前的内容:{}", kRemoved, dropped);
}

/// Whether the entry is one of the game's own temporaries.
bool IsTemporary(const std::string& file) {
  if (file == fmt::format("{}{}", kBatchList, kTemporary)) return true;
  const std::string_view suffix = ".dat.tmp";
  return file.ends_with(suffix) &&
         IsRecordName(std::string_view(file).substr(0, file.size() - suffix.size()));
}

/// Ends what a kill interrupted: a published batch is finished, and every other temporary is dropped.
void FinishInterruptedWork() {
  if (!Saves().IsOpen()) return;
  bool isListNamingNothing = false;
  try {
    FinishPublishedBatch(isListNamingNothing);
  } catch (const std::exception& failure) {
    // The temporaries are the batch's only copy of its records: they stay for the next launch.
    return Log::Error("上次中断的存档无法补写:{}", failure.what());
  }
  std::string dropped;
  std::string stuck;
  std::error_code unlisted;
  for (const std::string& file : Saves().Names(unlisted)) {
    // A link is dropped itself; a folder of that name waits for its record's next write, which moves it.
    if (!IsTemporary(file) || TypeAt(file) == fs::file_type::directory) continue;
    (Saves().Remove(file) ? stuck : dropped) += fmt::format(" {}", file);
  }
  // Harmless: the next write of each record clears its place first.
  if (unlisted) Log::Info("存档文件夹无法列出，留下的临时文件待各存档下次写入时清除:{}", unlisted.message());
  // A warning, so that the log file tells a player who misses the last moments of play why.
  if (isListNamingNothing) {
    LogListNamingNothing(dropped);
  } else if (!dropped.empty()) {
    Log::Warning("上次保存时游戏中断，未写完的一批存档已放弃，各存档保持之前的内容:{}", dropped);
  }
  // Harmless: the next write of each record clears its place first.
  if (!stuck.empty()) Log::Warning("上次中断留下的临时文件无法删除:{}", stuck);
}

std::string Cause(const std::error_code& cause) {
  if (cause == SaveFolder::NotARegularFile()) return "存档位置被其他文件占用";
  if (cause.category() != std::generic_category() && cause.category() != std::system_category())
    return "磁盘读写出错";
  switch (cause.value()) {
    case ENOSPC:
    case EDQUOT: return "磁盘空间不足";
    case EACCES:
    case EPERM:
    case EROFS: return "没有读写权限";
    case ENOTDIR:
    case EEXIST:
    case EISDIR:
    case ELOOP: return "存档位置被其他文件占用";
    case EWOULDBLOCK: return "另一个游戏正在使用存档";
    case ENOLCK: return "所在磁盘不支持文件锁";
    case ENOENT: return "存档文件夹已不存在";
    default: return "磁盘读写出错";
  }
}

/// Tells, once a run, that it uses the folder without a lock, and what it set aside from the lock file's
/// place: the log file is open by then to keep it.
void TellOfTheLock(State& state) {
  if (const auto& setAside = Saves().LockSetAside();
      setAside && !std::exchange(state.isToldLockSetAside, true)) {
    const std::string_view what = AsideCopies::Describe(setAside->type);
    Log::Write(Log::Level::Warning, AsideCopies::NoteOfSetAside(Saves().PathOf(SaveFolder::kLockFile), what,
                                                                Saves().PathOf(setAside->copy)));
    TellPlayer(fmt::format("存档位置被一个{}占用：\n{}\n已将它移为 {}，\n存档照常保存。\n（位于 {}）", what,
                           SaveFolder::kLockFile, setAside->copy, Folder()));
  }
  const std::error_code cause = Saves().UnlockedCause();
  if (!cause || std::exchange(state.isToldUnlocked, true)) return;
  Log::Warning("存档文件夹无法加锁，照常使用:{}", cause.message());
  TellPlayer(
      fmt::format("存档文件夹无法加锁（{}"
                  "）。\n游戏照常保存，但请不要同时打开两个游戏，\n否则存档会互相覆盖。\n（位于 {}）",
                  Cause(cause), Folder()));
}

State& Prepared() {
  State& state = RunLocal<State>();
  if (!state.isPrepared) {
    state.isPrepared = true;
    if (!Saves().Claim()) return state;
    TellOfTheLock(state);
    FinishInterruptedWork();
  }
  return state;
}

std::error_code CodeOf(const std::exception& failure) {
  if (const auto* system = dynamic_cast<const std::system_error*>(&failure); system && system->code())
    return system->code();
  return std::make_error_code(std::errc::io_error);
}

void Hold(std::string_view name, const std::string& cause) {
  Prepared().held.emplace(name);
  TellPlayer(fmt::format(
      "存档 {}.dat 无法读取（{}），已原样保留。\n本次游戏不会写入这份存档，其中的进度也不会保存。", name,
      cause));
}

std::string LostText(std::string_view name) {
  return fmt::format("该存档已重置，\n失去了{}。", LostWith(name));
}

/// Clears the places of the record and its temporary: a leftover temporary goes, and a folder, link or other
/// thing that is not a file is moved aside. False when something stays in the way; the player is told once.
bool ClearPlaces(State& state, std::string_view name) {
  for (const std::string& place : {TemporaryOf(name), FileOf(name)}) {
    const fs::file_type type = TypeAt(place);
    if (type == fs::file_type::not_found) continue;
    if (type == fs::file_type::regular) {
      if (place == TemporaryOf(name)) (void)Saves().Remove(place);  // what a failed batch of this run left
      continue;
    }
    if (MoveOutOfTheWay(FileOf(name), place, type, "存档照常保存。")) continue;
    if (state.told.emplace(name).second) {
      TellPlayer(fmt::format(
          "存档位置被一个{}占用，且无法移开：\n{}\n这份存档无法保存，其他存档照常保存。\n请检查存档位置 {}",
          AsideCopies::Describe(type), place, Folder()));
    }
    return false;
  }
  return true;
}

}  // namespace

bool ClaimFolder() {
  const std::scoped_lock guard(FolderGuard());
  // Only the lock: what a kill left is finished on first use, once the log file is open to hear of it.
  return Saves().Claim();
}

bool Exists(std::string_view name) {
  const std::scoped_lock guard(FolderGuard());
  Prepared();
  return TypeAt(FileOf(name)) != fs::file_type::not_found;
}

Found Read(std::string_view name, const std::function<void(std::string_view text)>& decode) {
  const std::scoped_lock guard(FolderGuard());
  Prepared();
  if (Saves().IsLockedOut()) return Found::Unreachable;
  const std::string path = FileOf(name);
  std::optional<std::string> text;
  const fs::file_type type = TypeAt(path);
  if (type == fs::file_type::not_found) return Found::Nothing;
  if (type != fs::file_type::regular && type != fs::file_type::none) {
    if (MoveOutOfTheWay(FileOf(name), path, type, LostText(name))) return Found::Damage;
    Hold(name, fmt::format("位置被一个{}占用", AsideCopies::Describe(type)));
    return Found::Unreachable;
  }
  try {
    Probe(Step::ReadBytes, path);
    text = ReadText(path, kLargestRecordBytes);
  } catch (const std::exception& failure) {
    Log::Error("{}存档无法打开，原文件保留不动，本次不写入:{}", name, failure.what());
    Hold(name, Cause(CodeOf(failure)));
    return Found::Unreachable;
  }
  try {
    if (!text) throw std::length_error(fmt::format("file longer than {} bytes", kLargestRecordBytes));
    decode(*text);
    return Found::Record;
  } catch (const std::exception& failure) {
    Log::Error("{}存档读取错误，重置该存档:{}", name, failure.what());
  }
  const std::optional<std::string> copy = SetAside(FileOf(name), path);
  if (!copy) {
    Hold(name, "无法另存原文件");
    return Found::Unreachable;
  }
  Log::Warning("{}存档的原文件另存为 {}", name, Saves().PathOf(*copy));
  TellPlayer(fmt::format("{}.dat 读取错误，已重置。\n失去了{}。\n原文件已另存为 {}\n（位于 {}）", name,
                         LostWith(name), *copy, Folder()));
  return Found::Damage;
}

std::error_code Write(const std::vector<Text>& batch) {
  const std::scoped_lock guard(FolderGuard());
  State& state = Prepared();
  std::vector<const Text*> records;
  for (const Text& record : batch) {
    if (!state.held.contains(record.name)) records.push_back(&record);
  }
  if (records.empty()) return {};

  std::string_view current = records.front()->name;
  std::vector<std::string> temporaries;
  bool isPublished = false;
  bool needsList = false;
  if (!Saves().Claim()) return std::make_error_code(std::errc::resource_unavailable_try_again);
  TellOfTheLock(state);
  try {
    bool isListNamingNothing = false;
    FinishPublishedBatch(isListNamingNothing);  // one whose renames failed earlier in the run
    if (isListNamingNothing) LogListNamingNothing("");
    // One record that can never be written holds back none of the others.
    std::erase_if(records, [&](const Text* record) { return !ClearPlaces(state, record->name); });
    if (records.empty()) return {};
    needsList = records.size() > 1;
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
      const std::string draft = fmt::format("{}{}", kBatchList, kTemporary);
      if (TypeAt(draft) != fs::file_type::not_found) SetAside(kBatchList, draft);
      temporaries.push_back(draft);
      WriteThroughToDisk(draft, names);
      RequireSuccess(Saves().Rename(draft, kBatchList));
      SyncFolder();
      isPublished = true;
      Probe(Step::PublishedList, std::string(kBatchList));
    }
    for (const Text* record : records) {
      current = record->name;
      RequireSuccess(Saves().Rename(TemporaryOf(record->name), FileOf(record->name)));
      Probe(Step::Renamed, FileOf(record->name));
    }
    SyncFolder();
  } catch (const std::exception& failure) {
    const std::error_code cause = CodeOf(failure);
    const bool isFull = cause.value() == ENOSPC || cause.value() == EDQUOT;
    const Log::Level level = isFull ? Log::Level::Warning : Log::Level::Error;
    if (isPublished) {
      Log::Write(level, fmt::format("{}存档写入未完成，稍后补写:{}", current, failure.what()));
    } else {
      Log::Write(level, fmt::format("{}存档写入失败，同批{}个存档都未写入:{}", current, records.size(),
                                    failure.what()));
      for (const std::string& temporary : temporaries) {
        if (TypeAt(temporary) == fs::file_type::regular) (void)Saves().Remove(temporary);
      }
    }
    return cause;
  }
  if (needsList) {
    // Every record is written: a list left behind is finished, harmlessly, by the next batch or launch.
    if (const std::error_code left = Saves().Remove(kBatchList)) {
      Log::Warning("存档已写入，批次清单未能删除:{}", left.message());
    } else {
      Probe(Step::RemovedList, std::string(kBatchList));
    }
  }
  return {};
}

std::string Folder() {
  const std::scoped_lock guard(FolderGuard());
  return Saves().Path();
}

std::error_code WriteOffThread(const std::vector<Text>& batch, Said& said) {
  Log::Keeper keeper;
  struct Telling {
    explicit Telling(std::vector<std::string>& told) { toldOffThread = &told; }
    ~Telling() { toldOffThread = nullptr; }
    Telling(const Telling&) = delete;
    Telling& operator=(const Telling&) = delete;
  } const telling(said.told);
  const std::error_code failure = Write(batch);
  said.lines = keeper.Take();
  return failure;
}

void PassOn(Said& said) {
  for (Log::Keeper::Line& line : std::exchange(said.lines, {})) Log::Write(line.level, line.text);
  for (const std::string& text : std::exchange(said.told, {})) TellPlayer(text);
}

bool IsFolderDeleted() {
  const std::scoped_lock guard(FolderGuard());
  return Saves().IsDeleted();
}

std::string DescribeCause(const std::error_code& cause) { return Cause(cause); }

std::size_t LongestList() {
  const std::scoped_lock guard(FolderGuard());
  const auto names = RecordNames();
  return std::accumulate(
      names.begin(), names.end(), std::size_t{0},
      [](std::size_t total, const RecordName& record) { return total + record.name.size() + 1; });
}

void SetStepProbe(std::function<void(Step, const std::string& file)> probe) {
  const std::scoped_lock guard(FolderGuard());
  RunLocal<State>().probe = std::move(probe);
}

}  // namespace qingya::RecordFile
