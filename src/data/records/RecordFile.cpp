#include "data/records/RecordFile.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/system/Application.h"
#include "engine/system/Log.h"

namespace qingya::RecordFile {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

fs::path PathOf(std::string_view name, std::string_view suffix = "") {
  return fs::path(Application::Instance().DataFolder()) / fmt::format("{}.dat{}", name, suffix);
}

void RequireSuccess(bool succeeded) {
  if (!succeeded) throw std::system_error(errno, std::generic_category());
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

void SetAside(std::string_view name) {
  std::error_code error;
  fs::rename(PathOf(name), PathOf(name, ".bad"), error);
  if (error) Log::Error("{}存档备份失败:{}", name, error.message());
}

}  // namespace

bool Exists(std::string_view name) {
  std::error_code error;
  return fs::exists(PathOf(name), error);
}

bool Read(std::string_view name, const std::function<void(std::string_view text)>& decode) {
  try {
    const fs::path path = PathOf(name);
    if (!fs::exists(path)) return false;
    decode(ReadText(path));
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}存档读取错误，重置该存档:{}", name, error.what());
    SetAside(name);
    return false;
  }
}

bool Write(std::string_view name, std::string_view text) {
  try {
    const fs::path temporary = PathOf(name, ".tmp");
    fs::create_directories(temporary.parent_path());
    WriteThroughToDisk(temporary, text);
    fs::rename(temporary, PathOf(name));
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}存档写入失败:{}", name, error.what());
    return false;
  }
}

}  // namespace qingya::RecordFile
