#include "platform/Form.h"

#include "platform/FixedSize.h"
#include "platform/Look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

Qt::WindowFlags windowFlagsFor(Form::Frame frame) {
    if (frame == Form::Frame::none) {
        return Qt::SplashScreen | Qt::FramelessWindowHint;
    }
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

/// Moves `area` up and left as far as a small screen needs to show all of it.
QRect keptOnScreen(QRect area, const QScreen& screen) {
    const QRect room = screen.availableGeometry();
    area.moveRight(std::min(area.right(), room.right()));
    area.moveBottom(std::min(area.bottom(), room.bottom()));
    return area;
}

} // namespace

Form::Form(const QString& name, const QString& caption, Place client, Frame frame)
    : QWidget(nullptr, windowFlagsFor(frame)) {
    setObjectName(name);
    setWindowTitle(caption);
    setMouseTracking(true);
    const QRect area = toPixels(client).translated(screen()->geometry().topLeft());
    setFixedSize(area.size());
    setGeometry(keptOnScreen(area, *screen()));
}

Form::~Form() {
    // The controls outlive the derived class whose handlers they call.
    silenceControls();
}

void Form::Show() {
    showAtFixedSize(*this);
    settleFocus();
    raise();
    activateWindow();
}

void Form::setBackColor(Rgb color) {
    backColor_ = color;
    update();
}

void Form::centreOnScreen() {
    QRect area = geometry();
    area.moveCenter(screen()->geometry().center());
    setGeometry(area);
}

void Form::adopt(QObject& control, const QString& name) {
    control.setObjectName(name);
    if (auto* widget = qobject_cast<QWidget*>(&control)) {
        // A click on a control, even an idle or disabled one, is not a click on the background.
        widget->setAttribute(Qt::WA_NoMousePropagation);
        widget->installEventFilter(this);
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        lastPressed_ = watched;
        break;
    case QEvent::MouseButtonDblClick:
        // When a first click uncovers another control, the second was not meant for that one.
        return watched != lastPressed_;
    case QEvent::EnabledChange:
    case QEvent::HideToParent: {
        // Qt leaves the focus nowhere, or on a hidden control, if no other control can take it.
        const auto* control = qobject_cast<QWidget*>(watched);
        if (control->focusPolicy() != Qt::NoFocus && !canTakeFocus(control)) {
            settleFocus();
        }
        break;
    }
    default:
        break;
    }
    return false;
}

bool Form::canTakeFocus(const QWidget* control) const {
    return control != nullptr && !control->isWindow() && control->isEnabled() &&
           control->isVisibleTo(this) && control->focusPolicy() != Qt::NoFocus;
}

void Form::settleFocus() {
    if (!isVisible() || canTakeFocus(focusWidget())) {
        return;
    }
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (canTakeFocus(next)) {
            next->setFocus();
            return;
        }
    }
    if (hasFocus()) {
        onGotFocus();
    } else {
        setFocus(); // Comes back here through focusInEvent, now or once the window is active.
    }
}

void Form::focusInEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason) {
        settleFocus();
    }
}

void Form::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).fillRect(rect(), toQColor(backColor_));
}

void Form::mousePressEvent(QMouseEvent* /*event*/) {
    lastPressed_ = this;
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && lastPressed_ == this &&
        rect().contains(event->position().toPoint())) {
        onClick();
    }
}

void Form::mouseMoveEvent(QMouseEvent* /*event*/) {
    onMouseMove();
}

void Form::keyPressEvent(QKeyEvent* event) {
    const bool shortcut =
        event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString text = event->text();
    event->setAccepted(!shortcut && text.size() == 1 && onKeyPress(text.front()));
}

void Form::closeEvent(QCloseEvent* event) {
    if (isHidden()) {
        return; // A second request, queued behind the one that unloaded the form.
    }
    const bool blocked = QApplication::activeModalWidget() != nullptr;
    if (blocked || !onUnload()) {
        event->ignore();
        return;
    }
    hide(); // First, so that a text box with the focus can still report losing it.
    silenceControls();
    emit unloaded();
}

void Form::silenceControls() {
    for (QObject* control : children()) {
        control->blockSignals(true);
    }
}

QString indexedName(const QString& family, std::size_t index) {
    return QString("%1(%2)").arg(family).arg(index);
}

QString numberedName(const QString& family, std::size_t number) {
    return family + QString::number(number);
}
