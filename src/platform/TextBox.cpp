#include "platform/TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <limits>
#include <utility>

TextBox::TextBox(QWidget* form, Place place, const QFont& font, const QString& text)
    : QLineEdit(text, form), reportedText_(text) {
    setGeometry(toPixels(place));
    setFont(font);
    setAlignment(Qt::AlignCenter);
    setMaxLength(std::numeric_limits<int>::max());
    setAcceptDrops(false); // A drop would change the text without giving the box the focus.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (admitted_) {
            enforceTypingLimit();
        }
        reportChange();
    });
    connect(qApp, &QApplication::focusChanged, this,
            [this](const QWidget* /*previous*/, const QWidget* holder) { followFocus(holder); });
}

TextBox::~TextBox() {
    qApp->disconnect(this); // QWidget's destructor gives up the focus, too late for followFocus.
}

void TextBox::limitTyping(int longest, CharacterTest admitted) {
    longestTyped_ = longest;
    admitted_ = std::move(admitted);
}

void TextBox::assign(const QString& newText) {
    if (newText != text()) {
        setText(newText);
        reportChange();
    }
}

void TextBox::reportChange() {
    if (std::exchange(reportedText_, text()) != text()) {
        emit changed();
    }
}

void TextBox::enforceTypingLimit() {
    // An edit leaves the caret behind what it inserted, and what follows the caret as it was.
    const QString edited = text();
    const QString after = edited.mid(cursorPosition());
    const QChar* caret = edited.cbegin() + cursorPosition();
    const QChar* keptEnd = reportedText_.cend() - std::min(after.size(), reportedText_.size());
    const QChar* inserted =
        std::mismatch(edited.cbegin(), caret, reportedText_.cbegin(), keptEnd).first;

    QString before(edited.cbegin(), inserted - edited.cbegin());
    for (const QChar character : QStringView(inserted, caret)) {
        if (before.size() + after.size() < longestTyped_ && admitted_(character.unicode())) {
            before += character;
        }
    }
    if (before + after != edited) {
        setText(before + after);
        setCursorPosition(static_cast<int>(before.size()));
    }
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
    } else {
        QLineEdit::keyPressEvent(event);
    }
    event->accept();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
}

void TextBox::followFocus(const QWidget* holder) {
    // Not focusOutEvent: that also comes for a pop-up menu, and not again if the focus moves on.
    if (holder == this) {
        holdsFocus_ = true;
        emit gotFocus();
    } else if (holder != nullptr && !holder->window()->isModal()) {
        reportLostFocus();
    }
}

void TextBox::hideEvent(QHideEvent* /*event*/) {
    // Its context menu could go on editing a box that is no longer there.
    for (QMenu* menu : findChildren<QMenu*>()) {
        menu->close();
    }
    reportLostFocus();
}

void TextBox::reportLostFocus() {
    if (std::exchange(holdsFocus_, false)) {
        emit lostFocus();
    }
}
