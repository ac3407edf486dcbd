/*
 * Places push buttons on a form and adds signals that Qt's own lack: one for a press with
 * whichever mouse button, and one for choosing an option, even again.
 */
#include "platform/Buttons.h"

#include <QMouseEvent>

CommandButton::CommandButton(QWidget* form, Place place, const QString& caption, const QFont& font)
    : QPushButton(caption, form) {
    setGeometry(toPixels(place));
    setFont(font);
}

void CommandButton::mousePressEvent(QMouseEvent* event) {
    QPushButton::mousePressEvent(event);
    emit mouseDown(event->button());
}

OptionButton::OptionButton(QWidget* form, Place place, const QString& caption, const QFont& font)
    : CommandButton(form, place, caption, font) {
    setCheckable(true);
    setAutoExclusive(true);
    setFocusPolicy(Qt::ClickFocus);

    // The arrow keys select without clicking, and a click on the selected option toggles nothing.
    connect(this, &QPushButton::toggled, this, [this](bool selected) {
        setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
        if (selected) {
            emit chosen();
        }
    });
    // The press comes before the toggle, so a click that selects leaves this false and only the
    // toggle emits chosen(). A click on the selected option leaves it true.
    connect(this, &QPushButton::pressed, this, [this] { pressedWhileSelected_ = isChecked(); });
    connect(this, &QPushButton::clicked, this, [this] {
        if (pressedWhileSelected_) {
            emit chosen();
        }
    });
}
