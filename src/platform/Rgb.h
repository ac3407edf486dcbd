#pragma once

/// A colour; each component is from 0 to 255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb grey(int level) {
    return {level, level, level};
}

inline constexpr Rgb black = grey(0);
inline constexpr Rgb white = grey(255);
