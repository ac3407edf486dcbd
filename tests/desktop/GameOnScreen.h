#pragma once

#include "desktop/VirtualDesktop.h"

#include <QColor>

#include <algorithm>

inline constexpr QColor defaultInk(10, 10, 10);

// Where the game's windows and controls lie on a VirtualDesktop, in pixels.

inline constexpr QRect splashArea{379, 651, 521, 297};
inline constexpr QRect menuArea{471, 707, 337, 185};
inline constexpr QRect soloArea{388, 165, 305, 449};
inline constexpr QRect mateArea{725, 165, 305, 449};
inline constexpr QRect coloresArea{220, 163, 337, 249};

constexpr QRect compact(QRect match) {
    return {match.topLeft(), QSize(305, 185)};
}

/// The menu's "1" or "2".
constexpr QPoint menuOptionFor(QRect match) {
    return menuArea.topLeft() + QPoint(match == soloArea ? 84 : 196, 76);
}

// These are within a match window.
inline constexpr QPoint background{301, 100};
inline constexpr QPoint title{152, 32};
inline constexpr QPoint jugar{152, 80};
inline constexpr QPoint nuevaPartida{152, 328};
inline constexpr QPoint firstCommand{80, 360};
inline constexpr QPoint coloresCommand{224, 360};

constexpr QPoint cellCentre(int cell) {
    return {56 + 96 * ((cell - 1) % 3), 104 + 80 * ((cell - 1) / 3)};
}

/// A swatch of the palette's first row, on the screen.
constexpr QPoint swatchCentre(int index) {
    return coloresArea.topLeft() + QPoint(24 + 32 * index, 160);
}

inline bool isShown(const XDisplay& display, QRect area) {
    return std::ranges::count(display.windows(), area, &XWindow::area) > 0;
}

/// Waits until the window that has the keyboard has exactly that client area.
inline void waitForActive(const XDisplay& display, QRect area, const std::string& what) {
    waitUntil(what, [&] {
        return std::ranges::any_of(display.windows(), [&](const XWindow& window) {
            return window.active && window.area == area;
        });
    });
}

/// Opens a match window from the menu and presses "JUGAR", clicking with `click`.
inline void startMatch(const XDisplay& display, QRect match,
                       const std::function<void(QPoint)>& click) {
    click(menuOptionFor(match));
    waitForActive(display, compact(match), "the compact match window");
    click(match.topLeft() + jugar);
    waitForActive(display, match, "the full match window");
    waitUntil("the grid",
              [&] { return display.pixel(match.topLeft() + QPoint(104, 290)) == defaultInk; });
}
