#pragma once

#include "Game.h"
#include "support/FakeDesktop.h"
#include "support/User.h"

#include <gtest/gtest.h>

#include <optional>

/// The whole program on its real widgets, with stepped timers and a settings file of its own.
class GameTest : public testing::Test {
protected:
    void TearDown() override { quit(); }

    /// Starts, or restarts, the program as far as its splash.
    void launch();
    /// Starts, or restarts, the program as far as its menu.
    void start();
    /// As start(), with these settings in the file.
    void startWith(const Settings& settings);
    void quit();

    /// Opens a match window from the menu, and makes it `window`.
    void open(Match match);
    /// As open(), then presses "JUGAR".
    void play(Match match);

    /// What the settings file holds now.
    [[nodiscard]] Settings saved() const;

    // These work on `window`.
    template <class Control = Label>
    [[nodiscard]] Control& get(const QString& name) const {
        return control<Control>(window, name);
    }
    [[nodiscard]] QString caption(const QString& name) const { return get(name).text(); }
    [[nodiscard]] Label& cell(Cell number) const { return get(indexedName("lblTTT", number)); }
    [[nodiscard]] CommandButton& cmdGame() const { return get<CommandButton>("cmdGame"); }
    [[nodiscard]] TextBox& txtEdit() const { return get<TextBox>("txtEdit"); }
    /// The nine cells' captions, such as "X...O...X".
    [[nodiscard]] QString board() const;
    void tick(const QString& timer, int times = 1) { time.tick(get<QTimer>(timer), times); }
    void toggleAutoPlay() const;

    FakeDesktop desktop;
    SteppedTime time;
    Form* window = nullptr;

private:
    std::optional<Game> game_;
};

/// The form of a match window, or null if it is not loaded.
Form* findMatch(Match match);
