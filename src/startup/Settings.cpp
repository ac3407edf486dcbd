/*
 * Finds the stored colour for a match window and an element, falling back to that field's own
 * default.
 */
#include "startup/Settings.h"

ColorField colorField(Match match, ColorElement element) {
    // For mate and elemLinea, 2 * 2 + 1 = 5, which is colorLineaMate.
    return colorFields.at(2 * static_cast<std::size_t>(element) + (match == Match::mate ? 1 : 0));
}

ColorText storedColorText(const Settings& settings, Match match, ColorElement element) {
    const ColorField field = colorField(match, element);
    return parseColorText(settings.*field) ? settings.*field : Settings().*field;
}

Rgb storedColor(const Settings& settings, Match match, ColorElement element) {
    return parseColorText(storedColorText(settings, match, element)).value();
}
