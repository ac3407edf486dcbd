#pragma once

#include "startup/ColorText.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The values are the codes in the settings file, which may also hold one that is none of these.
enum class NivelDificultad : std::int16_t {
    nivPrincipiante = 1,
    nivFacil = 2,
    nivIntermedio = 3,
    nivDificil = 4,
    nivExperto = 0,
};

/// The two match windows: against the computer, and for two players.
enum class Match { solo, mate };

/// What can be coloured in a match window: the background; the grid, frames and texts; and the
/// winning line.
enum class ColorElement { elemFondo, elemJuego, elemLinea };

inline constexpr std::array colorElements{ColorElement::elemFondo, ColorElement::elemJuego,
                                          ColorElement::elemLinea};

inline constexpr std::u16string_view defaultName1 = u"Jugador 1";
inline constexpr std::u16string_view defaultName2 = u"Jugador 2";
inline constexpr std::u16string_view defaultNameSolo = u"Jugador";

/// The nine values that outlast a run, with their defaults, in the order of the file's lines.
struct Settings {
    ColorText colorFondoSolo = "250-250-250";
    ColorText colorFondoMate = "250-250-250";
    ColorText colorJuegoSolo = "10-10-10";
    ColorText colorJuegoMate = "10-10-10";
    ColorText colorLineaSolo = "237-28-36";
    ColorText colorLineaMate = "237-28-36";
    std::u16string playerName1{defaultName1};
    std::u16string playerName2{defaultName2};
    NivelDificultad nivel = NivelDificultad::nivIntermedio;

    friend bool operator==(const Settings&, const Settings&) = default;
};

using ColorField = ColorText Settings::*;

/// In the order of the file's lines.
inline constexpr std::array<ColorField, 6> colorFields{
    &Settings::colorFondoSolo, &Settings::colorFondoMate, &Settings::colorJuegoSolo,
    &Settings::colorJuegoMate, &Settings::colorLineaSolo, &Settings::colorLineaMate};

ColorField colorField(Match match, ColorElement element);

/// The element's stored text, or its default if that is damaged: always a well-formed colour.
ColorText storedColorText(const Settings& settings, Match match, ColorElement element);

Rgb storedColor(const Settings& settings, Match match, ColorElement element);
