#include "platform/ScrollBar.h"

ScrollBar::ScrollBar(QWidget* form, Place place, int maximum, int value)
    : QScrollBar(Qt::Horizontal, form) {
    setGeometry(toPixels(place));
    setRange(0, maximum);
    setPageStep(1);
    setValue(value);
    setTracking(false);
    setInvertedControls(false); // Or the Left key would move the thumb to the right.
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);      // Qt runs that menu in a nested event loop.
    setAttribute(Qt::WA_OpaquePaintEvent, false); // The style leaves the corners unpainted.
    connect(this, &QScrollBar::actionTriggered, this, &ScrollBar::takeFocus);
}

void ScrollBar::focusInEvent(QFocusEvent* event) {
    QScrollBar::focusInEvent(event);
    emit gotFocus();
}

void ScrollBar::takeFocus() {
    setFocus();
    // The wheel also reaches a window that is not active, where Qt sends no focus event.
    if (!hasFocus()) {
        emit gotFocus();
    }
}
