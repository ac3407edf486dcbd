#include "platform/Label.h"

#include "platform/Strokes.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

/// More than any label can show, and few enough to measure at once however long the caption.
constexpr int longestShownCaption = 200;

constexpr Rgb disabledText = grey(140);

} // namespace

Label::Label(QWidget* form, Place place, const QString& caption, const QFont& font) : QLabel(form) {
    setGeometry(toPixels(place));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFont(font);
    setText(caption);
    setMouseTracking(true);
}

void Label::setForeColor(Rgb color) {
    foreColor_ = color;
    update();
}

void Label::setBackColor(Rgb color) {
    backColor_ = color;
    update();
}

void Label::fill(Rgb color) {
    opaque_ = true;
    setBackColor(color);
}

void Label::letGo() {
    held_ = false;
    update();
}

void Label::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (opaque_ || (held_ && pressedLook_ == PressedLook::borderAndBack)) {
        painter.fillRect(rect(), toQColor(backColor_));
    }
    if (!text().isEmpty()) {
        paintCaption(painter);
    }
    if (looksPressed()) {
        // Light and dark, to show on any colour; set in, to clear a frame drawn over the label.
        strokeOutline(painter, rect() - (QMargins() + 1), white);
        strokeOutline(painter, rect() - (QMargins() + 2), black);
    }
}

void Label::paintCaption(QPainter& painter) const {
    const QFontMetricsF metrics(font());
    const QString shown =
        metrics.elidedText(text().left(longestShownCaption), Qt::ElideRight, width());
    const double spare = width() - metrics.horizontalAdvance(shown);
    const double left = alignment().testFlag(Qt::AlignHCenter) ? spare / 2 : 0;
    // Centred on the capitals: stand-in fonts differ widely in the room they keep around them.
    const double baseline = (height() + metrics.capHeight()) / 2;
    painter.setPen(toQColor(isEnabled() ? foreColor_ : disabledText));
    painter.drawText(QPointF(left, baseline).toPoint(), shown);
}

void Label::mousePressEvent(QMouseEvent* event) {
    held_ = true;
    update();
    emit mouseDown(event->button());
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasHeld = held_;
    letGo();
    if (wasHeld && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void Label::mouseMoveEvent(QMouseEvent* /*event*/) {
    emit mouseMove();
}

void Label::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        letGo();
    }
    QLabel::changeEvent(event);
}
