#pragma once

#include "platform/Form.h"
#include "platform/Label.h"
#include "support/Printers.h"

#include <QMessageBox>
#include <QTimer>

#include <optional>
#include <ostream>
#include <stdexcept>

// What a user sees of the real windows and does to them. Input goes in through the window, as it
// would from a desktop, so that it meets the same stacking, focus and modality.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

/// The loaded form of that name, or null.
Form* findForm(const QString& name);

template <class Control = Label>
Control& control(const QWidget* form, const QString& name) {
    auto* found = form != nullptr ? form->findChild<Control*>(name) : nullptr;
    if (found == nullptr) {
        throw std::invalid_argument("no control named " + name.toStdString());
    }
    return *found;
}

/// The message box that is open, or null.
QMessageBox* openBox();

/// The object name of what has the keyboard focus.
QString focusedName();

/// The colour that is really drawn at one point of a form.
Rgb pixelAt(QWidget& form, QPoint point);

/// Handles all pending events and deletions.
void settle();

/// Makes the widget's window the active one, unless a message box blocks it.
void activate(QWidget& widget);

// These act on the middle of the widget, or else at `at` within it.
void click(QWidget& widget, Qt::MouseButton button = Qt::LeftButton, std::optional<QPoint> at = {});
void doubleClick(QWidget& widget, std::optional<QPoint> at = {});
void mouseDown(QWidget& widget, Qt::MouseButton button = Qt::LeftButton,
               std::optional<QPoint> at = {});
void mouseUp(QWidget& widget, Qt::MouseButton button = Qt::LeftButton,
             std::optional<QPoint> at = {});
void hover(QWidget& widget, std::optional<QPoint> at = {});
/// Turns the wheel one notch towards the user, without activating the window.
void wheelDown(QWidget& widget);

void clickBackground(Form& form);
void closeWindow(QWidget& window);
/// Clicks the item with that caption in the pop-up menu that is open.
void choose(const QString& caption);
/// Clicks the button with that caption in the message box that is open.
void answer(const QString& caption);

// These go to the active window.
void type(const QString& text);
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void paste(const QString& text);

/// While one of these exists, the forms' timers tick only when told to.
class SteppedTime : public QObject {
public:
    SteppedTime();

    /// A stopped timer does not tick.
    void tick(QTimer& timer, int times = 1);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QEvent* steppedTick_ = nullptr;
};
