#pragma once

#include "platform/Desktop.h"
#include "startup/Settings.h"

#include <filesystem>

/// What all the windows share, for the whole run.
class Module1 {
public:
    explicit Module1(Desktop& host);

    /// Fills `settings` from the file, or with the defaults. Never writes.
    void readConfig();
    /// Rewrites the file from `settings`. A failure is silent and leaves the old file whole.
    void iSaveConfig();

    [[nodiscard]] Match colorTarget() const { return colorTargetMate ? Match::mate : Match::solo; }

    Desktop& desktop;
    Settings settings;
    /// Which match window the colour window edits. Not stored.
    bool colorTargetMate = false;

private:
    std::filesystem::path settingsPath_;
};
