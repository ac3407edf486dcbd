/*
 * Tests how Module1 reads and saves the settings file when something is wrong with its place. Each
 * case works in the folder of a fresh FakeDesktop, whose save counter shows whether reading wrote
 * anything.
 */
#include "startup/Module1.h"

#include "startup/SettingsFormat.h"
#include "support/FakeDesktop.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

TEST(SettingsFile, WhateverLiesInItsPlaceGivesTheDefaults) {
    // A careless read would block on the pipe, which has no writer, never reach the end of
    // /dev/zero, or load 8 GiB into memory. The link to itself cannot be resolved at all.
    const std::vector<std::function<void(const fs::path&)>> obstacles{
        [](const fs::path& /*missing*/) {},
        [](const fs::path& path) { fs::create_directory(path); },
        [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
        [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
        [](const fs::path& path) { fs::create_symlink(path, path); },
        [](const fs::path& path) {
            writeBytes(path, "");
            fs::resize_file(path, 8ULL << 30); // Sparse: it takes no room.
        },
    };
    for (const auto& putInPlace : obstacles) {
        FakeDesktop desktop;
        putInPlace(desktop.settingsPath());
        Module1 shared(desktop);
        // Shows that a failed read resets the settings instead of leaving old values in place.
        shared.settings.playerName1 = u"stale";
        shared.readConfig();
        EXPECT_EQ(shared.settings, Settings());
        // Reading must not replace the obstacle with a file of defaults.
        EXPECT_EQ(desktop.saves, 0);
    }
}

TEST(SettingsFile, ASaveMakesNoFolderAndALaterOneTriesAfresh) {
    FakeDesktop desktop;
    Module1 shared(desktop);
    shared.settings.playerName2 = u"Bea";

    fs::remove(desktop.configFolder());
    shared.iSaveConfig();
    EXPECT_FALSE(fs::exists(desktop.configFolder()));

    fs::create_directory(desktop.configFolder());
    // Nothing has changed in memory since the failed save, so that one must not have been taken as
    // done.
    shared.iSaveConfig();
    EXPECT_EQ(parseSettings(readBytes(desktop.settingsPath())).playerName2, u"Bea");
}

} // namespace
