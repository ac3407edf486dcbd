#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// What the game asks of the world outside its windows.
class Desktop {
public:
    Desktop() = default;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    virtual ~Desktop() = default;

    /// Where the user's programs keep their settings.
    [[nodiscard]] virtual std::filesystem::path configFolder() const = 0;
    /// Replaces a file whole, or silently leaves it as it was.
    virtual void saveFile(const std::filesystem::path& path, std::string_view bytes) = 0;

    [[nodiscard]] virtual bool IsNetworkAlive() const = 0;
    /// Hands a web address to the user's browser, and does not wait for it.
    virtual void ShellExecuteA(const std::string& address) = 0;

    /// Reseeds the random source from the clock.
    virtual void reseedRandom() = 0;
    /// Uniform, at least 0 and less than 1.
    virtual float nextRandom() = 0;

    /// Ends the program with status 0, without running any window's closing handler.
    virtual void endProgram() = 0;
};
