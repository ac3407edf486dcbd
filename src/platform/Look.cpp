/*
 * Turns the program's typefaces and colours into Qt's, and sets the style, palette and translation
 * of the whole application, whose object has to exist before applyLook runs.
 */
#include "platform/Look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

namespace {

/// The wanted family, then its stand-in.
QStringList families(Typeface typeface) {
    switch (typeface) {
    case Typeface::arial:
        return {"Arial", "Liberation Sans"};
    case Typeface::arialRounded:
        return {"Arial Rounded MT Bold", "Quicksand"};
    case Typeface::calibri:
        return {"Calibri", "Carlito"};
    case Typeface::centuryGothic:
        return {"Century Gothic", "URW Gothic"};
    case Typeface::comicSans:
        return {"Comic Sans MS", "Comic Neue"};
    }
    return {};
}

} // namespace

QFont makeFont(Typeface typeface, double points) {
    QFont font(families(typeface));
    // Set in pixels, the size ignores the screen's DPI: 12 points give 16 pixels, and 10 points
    // give 13.33, rounded to 13.
    font.setPixelSize(qRound(points * 4 / 3));
    font.setBold(typeface == Typeface::arialRounded);
    return font;
}

QColor toQColor(Rgb color) {
    return {color.red, color.green, color.blue};
}

void setPaletteColor(QWidget& widget, QPalette::ColorRole role, Rgb color) {
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(color));
    widget.setPalette(palette);
}

void applyLook() {
    // The windows have colours of their own, on which a dark theme's white text would vanish.
    QApplication::setStyle("Fusion");
    // Qt works out the remaining palette colours from these two, the button's and the window's.
    QApplication::setPalette(QPalette(toQColor(buttonFace), toQColor(buttonFace)));

    auto* spanish = new QTranslator(qApp);
    // If the load fails, the toolkit's texts stay untranslated, and the idle translator lives on
    // as a child of qApp.
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(spanish);
    }
}
