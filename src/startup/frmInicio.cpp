/*
 * Builds a borderless splash window and animates it with three timers. The first two run side by
 * side, one darkening the title and one growing two bars; when the vertical bar is full, growBars
 * starts the third, which opens the menu and closes this window. The settings are read before the
 * timers start.
 */
#include "startup/frmInicio.h"

#include "platform/Picture.h"
#include "startup/Product.h"

using namespace std::chrono_literals;

namespace {

constexpr Place clientArea{0, 0, 7815, 4455};
constexpr Twips fullBarHeight = 4815;

} // namespace

frmInicio::frmInicio(Module1& shared, Navigator& navigator)
    : Form("frmInicio", appTitle, clientArea, Frame::none) {
    centreOnScreen();
    add<Picture>("Image1", Place{1200, 480, 1815, 1815}, ":/splash.svg");

    lblWord = add<Label>("lblWord", Place{1200, 2400, 5685, 735}, appTitle,
                         makeFont(Typeface::comicSans, 26.25));
    lblWord->setAlignment(Qt::AlignLeft);
    lblWord->setForeColor(white);

    Shape2 = add<Shape>("Shape2", Place{480, 0, 495, 15}, Shape::Style::filled);
    Shape1 = add<Shape>("Shape1", Place{7800, 3240, 15, 495}, Shape::Style::filled);
    Shape3 = add<Shape>("Shape3", Place{960, 3240, 15, 495}, Shape::Style::filled);
    for (Shape* shape : {Shape1, Shape2, Shape3}) {
        shape->setColor(grey(64));
    }
    Shape3->hide();
    add<Shape>("Shape4", clientArea);

    Timer1 = add<Timer>("Timer1", 30ms);
    Timer2 = add<Timer>("Timer2", 30ms);
    Timer3 = add<Timer>("Timer3", 500ms);
    connect(Timer1, &Timer::timeout, this, &frmInicio::fadeTitle);
    connect(Timer2, &Timer::timeout, this, &frmInicio::growBars);
    // The navigator is held by reference until the handover, so it must outlive this window.
    connect(Timer3, &Timer::timeout, this, [this, &navigator] {
        navigator.showMenu(); // First, so that the program is never without a window.
        close();
    });

    shared.readConfig();
    Timer1->start();
    Timer2->start();
}

void frmInicio::fadeTitle() {
    // From 250 in steps of 10, the level reaches 0 on tick 25, and tick 26 stops the timer.
    if (fadeLevel_ <= 0) {
        Timer1->stop();
        return;
    }
    fadeLevel_ -= 10;
    lblWord->setForeColor(grey(fadeLevel_));
}

void frmInicio::growBars() {
    Place vertical = Shape2->place();
    if (vertical.height >= fullBarHeight) {
        Timer2->stop();
        Timer3->start();
        return;
    }
    vertical.height += 120;
    Shape2->setPlace(vertical);

    Place horizontal = Shape1->place();
    // Moving left and widening by the same 200 holds the right end in place.
    horizontal.left -= 200;
    horizontal.width += 200;
    Shape1->setPlace(horizontal);

    // The range is wider than two steps of 200, so the bar can't jump over it; a repeated call
    // sets the same values again.
    if (horizontal.left >= 480 && horizontal.left <= 960) {
        markCrossing();
    }
}

void frmInicio::markCrossing() {
    Place crossing = Shape3->place();
    crossing.left = Shape2->place().left;
    crossing.width = Shape2->place().width;
    Shape3->setPlace(crossing);
    Shape3->show();
    Shape3->setColor(black);
    Shape2->setColor(grey(20));
    Shape1->setColor(grey(20));
}
