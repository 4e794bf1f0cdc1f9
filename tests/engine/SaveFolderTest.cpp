/*
 * Checks on a real temporary folder how the save folder renames a damaged file out of the way and
 * how it refuses to open what is not a plain file. Each test fills the folder first, points the
 * application at it and then claims it, and works through the claimed folder from there on.
 */
#include "engine/system/SaveFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/system/Application.h"
#include "engine/system/AsideCopies.h"
#include "support/RefusedRename.h"
#include "support/TemporaryFolder.h"

namespace qingya {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(SaveFolder, ACopyIsSetAsideOntoAFreeNameWhereTheSystemCannotRenameSoByItself) {
  // Both causes must lead to the same result, so each runs the whole case again in a fresh folder.
  const std::pair<const char*, int> cases[] = {{"a filesystem that takes no such flag", EINVAL},
                                               {"a kernel or a filter without the call", ENOSYS}};
  for (const auto& [name, cause] : cases) {
    SCOPED_TRACE(name);
    const std::string path = MakeTemporaryFolder();
    std::ofstream(path + "/GameData.dat") << "damaged";
    std::ofstream(path + "/GameData.dat.1.bad") << "an older copy";
    std::ofstream(path + "/notes.txt") << "the player's";
    Application::Instance().SetDataFolder(path);
    SaveFolder folder;
    ASSERT_TRUE(folder.Claim());
    RefuseRenamesWithFlags(cause);
    std::error_code error;
    // The number 1 is taken by the older copy, so the damaged file goes to 2 and the older copy
    // keeps its content.
    EXPECT_EQ(AsideCopies::MoveAside(folder, "GameData.dat", "GameData.dat", error), "GameData.dat.2.bad");
    EXPECT_FALSE(error) << error.message();
    // The name was free a moment ago and is now in use, so a second rename onto it must fail with
    // EEXIST rather than replace the copy.
    EXPECT_EQ(folder.RenameOntoFree("notes.txt", "GameData.dat.2.bad").value(), EEXIST);
    RefuseRenamesWithFlags(0);
    EXPECT_EQ(ReadAll(path + "/GameData.dat.1.bad"), "an older copy");
    EXPECT_EQ(ReadAll(path + "/GameData.dat.2.bad"), "damaged");
    EXPECT_EQ(ReadAll(path + "/notes.txt"), "the player's");
    fs::remove_all(path);
  }
}

TEST(SaveFolder, WhatIsNotARegularFileFailsToOpenAsWhatItIs) {
  const std::string path = MakeTemporaryFolder();
  ASSERT_EQ(mkfifo((path + "/pipe").c_str(), 0644), 0);
  // The link's target does not exist, so following it would give "no such file" instead of the
  // link error expected below.
  fs::create_symlink("/nowhere", path + "/link");
  fs::create_directory(path + "/folder");
  Application::Instance().SetDataFolder(path);
  SaveFolder folder;
  ASSERT_TRUE(folder.Claim());
  const std::pair<const char*, std::error_code> cases[] = {
      {"pipe", SaveFolder::NotARegularFile()},
      {"link", std::make_error_code(std::errc::too_many_symbolic_link_levels)},
      {"folder", std::make_error_code(std::errc::is_a_directory)},
  };
  for (const auto& [name, cause] : cases) {
    SCOPED_TRACE(name);
    struct stat status {};
    std::error_code error;
    // A plain blocking open of a pipe for reading waits for a writer, and none ever comes here, so
    // the call must also return.
    EXPECT_EQ(folder.Open(name, O_RDONLY, status, error), -1);
    EXPECT_EQ(error, cause) << error.message();
  }
  EXPECT_EQ(SaveFolder::NotARegularFile().message(), "not a regular file");
  fs::remove_all(path);
}

}  // namespace
}  // namespace qingya
