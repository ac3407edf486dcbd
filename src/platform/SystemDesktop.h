#pragma once

#include "platform/Desktop.h"

#include <random>

struct ifaddrs;

/// The desktop that the program really runs on.
class SystemDesktop : public Desktop {
public:
    /// Finds the configuration folder, and makes it if it is missing.
    SystemDesktop();

    [[nodiscard]] std::filesystem::path configFolder() const override { return configFolder_; }
    void saveFile(const std::filesystem::path& path, std::string_view bytes) override;
    [[nodiscard]] bool IsNetworkAlive() const override;
    void ShellExecuteA(const std::string& address) override;
    void reseedRandom() override;
    float nextRandom() override;
    void endProgram() override;

private:
    std::filesystem::path configFolder_;
    std::mt19937 random_;
};

/// Whether the list has an interface other than loopback that is up with an Internet address.
bool anyInterfaceConnected(const ifaddrs* interfaces);
