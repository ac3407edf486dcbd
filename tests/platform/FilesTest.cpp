/*
 * Checks that replaceFile keeps the old contents when a save fails or the process dies during it.
 * Each save runs in the child process of a death test, under a file size limit of 10 bytes against
 * 93 to write, and the parent then inspects the folder.
 */
#include "platform/Files.h"

#include "support/TextFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

class FilesDeathTest : public testing::Test {
protected:
    FilesDeathTest() { writeBytes(path_, "old"); }

    /// Saves with room for only part of the bytes, and exits with 0 if that was reported.
    [[noreturn]] void saveWithoutRoom(void (*whenFull)(int)) const {
        const rlimit tenBytes{10, 10};
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        // Passing the limit raises SIGXFSZ. Ignored, it turns into a failed write that replaceFile
        // can report; handled, it lets the test kill the process at that very moment.
        std::signal(SIGXFSZ, whenFull);
        // Skips destructors, or the child would delete the temporary folder that the parent still
        // has to inspect.
        std::_Exit(replaceFile(path_, std::string(93, 'n')) ? 1 : 0);
    }

    QTemporaryDir folder_;
    // Must follow folder_, from which it is initialised.
    fs::path path_ = folder_.filePath("file").toStdString();
};

TEST_F(FilesDeathTest, ASaveThatRunsOutOfSpaceLeavesTheOldFileAndNoOther) {
    EXPECT_EXIT(saveWithoutRoom(SIG_IGN), testing::ExitedWithCode(0), "");
    EXPECT_EQ(readBytes(path_), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(path_.parent_path()), {}), 1);
}

TEST_F(FilesDeathTest, ASaveThatIsKilledHalfWayLeavesTheOldFile) {
    // SIGKILL cannot be caught, so no cleanup code runs; the test therefore checks only the old
    // file, not for leftovers.
    const auto die = [](int /*signal*/) { std::raise(SIGKILL); };
    EXPECT_EXIT(saveWithoutRoom(die), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(readBytes(path_), "old");
}

} // namespace
