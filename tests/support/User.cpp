/*
 * Turns a test's gestures into Qt events. Mouse input is mapped from widget to window coordinates
 * and sent to the top-level QWindow, while keys go to whichever window has the focus. The input
 * helpers settle before they return, so a test can check the outcome at once. SteppedTime holds
 * back the forms' timers, which would otherwise also fire while events are being processed.
 */
#include "support/User.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QWindow>

namespace {

QWindow* windowOf(const QWidget& widget) {
    return widget.window()->windowHandle();
}

QPoint inWindow(const QWidget& widget, std::optional<QPoint> at) {
    return widget.mapTo(widget.window(), at.value_or(widget.rect().center()));
}

void sendMouse(QTest::MouseAction action, QWidget& widget, Qt::MouseButton button,
               std::optional<QPoint> at) {
    QTest::mouseEvent(action, windowOf(widget), button, {}, inWindow(widget, at));
    settle();
}

void sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // With no focused window the key is dropped, as there is nobody to receive it.
    if (QWindow* window = QGuiApplication::focusWindow()) {
        QTest::sendKeyEvent(QTest::Click, window, key, text, modifiers);
    }
    settle();
}

/// Clicks in a menu or a box, then gives the keyboard back to its owner, as a desktop would.
void clickToDismiss(QWidget& widget, std::optional<QPoint> at = {}) {
    // Fetched before the click, which may close or delete the widget's window. That window must
    // have a parent.
    QWidget& owner = *widget.window()->parentWidget();
    click(widget, Qt::LeftButton, at);
    activate(owner);
}

} // namespace

Form* findForm(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name) {
            return qobject_cast<Form*>(window);
        }
    }
    return nullptr;
}

QMessageBox* openBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

QString focusedName() {
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName() : QString();
}

Rgb pixelAt(QWidget& form, QPoint point) {
    // Renders a single pixel of the form, child widgets included.
    const QColor color = form.grab({point, QSize(1, 1)}).toImage().pixelColor(0, 0);
    return {color.red(), color.green(), color.blue()};
}

void settle() {
    // Twice, because a window's activation is itself reported by an event.
    for (int round = 0; round < 2; ++round) {
        QApplication::processEvents();
        // Objects given to deleteLater() need this explicit call, since processEvents() alone can
        // leave them waiting.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void activate(QWidget& widget) {
    // A widget inside the box itself is not blocked. An open pop-up also prevents activation, but
    // the callers still send their input.
    const bool blocked = openBox() != nullptr && openBox() != widget.window();
    if (!blocked && QApplication::activePopupWidget() == nullptr) {
        widget.activateWindow();
        settle();
    }
}

void click(QWidget& widget, Qt::MouseButton button, std::optional<QPoint> at) {
    activate(widget);
    sendMouse(QTest::MouseClick, widget, button, at);
}

void doubleClick(QWidget& widget, std::optional<QPoint> at) {
    activate(widget);
    sendMouse(QTest::MouseDClick, widget, Qt::LeftButton, at);
}

void mouseDown(QWidget& widget, Qt::MouseButton button, std::optional<QPoint> at) {
    activate(widget);
    sendMouse(QTest::MousePress, widget, button, at);
}

void mouseUp(QWidget& widget, Qt::MouseButton button, std::optional<QPoint> at) {
    // Unlike mouseDown(), does not activate first, so nothing comes between a press and its
    // release.
    sendMouse(QTest::MouseRelease, widget, button, at);
}

void hover(QWidget& widget, std::optional<QPoint> at) {
    sendMouse(QTest::MouseMove, widget, Qt::NoButton, at);
}

void wheelDown(QWidget& widget) {
    const QPoint point = inWindow(widget, {});
    // The angle is in eighths of a degree: 120 is 15 degrees, and the minus sign means towards the
    // user.
    QWheelEvent event(point, widget.window()->mapToGlobal(point), {}, {0, -120}, {}, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(windowOf(widget), &event);
    settle();
}

void clickBackground(Form& form) {
    click(form, Qt::LeftButton, QPoint(3, 3));
}

void closeWindow(QWidget& window) {
    windowOf(window)->close();
    settle();
}

void choose(const QString& caption) {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* item : menu->actions()) {
            // Drops the mnemonic marks and the shortcut after a tab, so "&Nuevo\tF2" matches
            // "Nuevo".
            if (item->text().remove('&').section('\t', 0, 0) == caption) {
                hover(*menu, menu->actionGeometry(item).center());
                clickToDismiss(*menu, menu->actionGeometry(item).center());
                return;
            }
        }
    }
    // Reached when no menu is open, too, so a wrong step fails here and not later.
    throw std::invalid_argument("no menu item " + caption.toStdString());
}

void answer(const QString& caption) {
    if (const QMessageBox* box = openBox()) {
        for (QAbstractButton* button : box->buttons()) {
            if (button->text().remove('&') == caption) {
                clickToDismiss(*button);
                return;
            }
        }
    }
    throw std::invalid_argument("no button " + caption.toStdString());
}

void type(const QString& text) {
    for (const QChar character : text) {
        // Qt's codes for letter keys are those of the capitals: "a" is sent as Key_A, with "a" as
        // its text.
        sendKey(static_cast<Qt::Key>(character.toUpper().unicode()), character, {});
    }
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Key codes below Key_Escape stand for characters, so Key_V carries the text "v"; keys such as
    // Enter carry none.
    sendKey(key, key < Qt::Key_Escape ? QChar(key).toLower() : QString(), modifiers);
}

void paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    press(Qt::Key_V, Qt::ControlModifier);
}

SteppedTime::SteppedTime() {
    // Installed on the application, the filter sees events for all objects of the main thread
    // before they do.
    qApp->installEventFilter(this);
}

void SteppedTime::tick(QTimer& timer, int times) {
    // Checked before each tick, because a handler may stop its own timer; the remaining ticks are
    // then skipped.
    for (int count = 0; count < times && timer.isActive(); ++count) {
        QTimerEvent event(timer.timerId());
        // Marks this event by its address, which is how eventFilter() tells it from a real
        // timeout. It is cleared afterwards because the event lives only for this round.
        steppedTick_ = &event;
        QApplication::sendEvent(&timer, &event);
        steppedTick_ = nullptr;
    }
    settle();
}

bool SteppedTime::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the event. That happens only to real timeouts of a QTimer whose
    // direct parent is a Form; other timers keep running.
    return event->type() == QEvent::Timer && event != steppedTick_ && watched->inherits("QTimer") &&
           qobject_cast<Form*>(watched->parent()) != nullptr;
}
