/*
 * Stands in for the desktop in tests. Settings are really written, into a temporary folder that is
 * removed with the object, while opened addresses, reseeds and the request to end are only noted
 * in public fields. Tests steer the program the other way, through two replaceable functions and a
 * fixed random number.
 */
#pragma once

#include "platform/Desktop.h"
#include "platform/Files.h"

#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

/// A desktop with a configuration folder of its own, that records what is asked of it.
class FakeDesktop : public Desktop {
public:
    [[nodiscard]] std::filesystem::path configFolder() const override {
        return folder_.path().toStdString();
    }
    [[nodiscard]] std::filesystem::path settingsPath() const {
        return configFolder() / "TicTacToe.txt";
    }
    void saveFile(const std::filesystem::path& path, std::string_view bytes) override {
        replaceFile(path, bytes);
        ++saves;
        // Comes last, so the hook finds the file replaced and the save counted.
        afterSave();
    }
    [[nodiscard]] bool IsNetworkAlive() const override { return networkAlive(); }
    void ShellExecuteA(const std::string& address) override { addresses.push_back(address); }
    void reseedRandom() override { ++reseeds; }
    float nextRandom() override { return random; }
    void endProgram() override { ended = true; }

    std::function<void()> afterSave = [] {};
    std::function<bool()> networkAlive = [] { return true; };
    float random = 0;

    int saves = 0;
    int reseeds = 0;
    std::vector<std::string> addresses;
    bool ended = false;

private:
    QTemporaryDir folder_;
};
