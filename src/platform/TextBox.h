#pragma once

#include "platform/Twips.h"

#include <QLineEdit>

#include <functional>

/// One line of centred, editable text, of any length unless limitTyping() is called.
///
/// It keeps its keys to itself. It loses the focus when it is hidden, or when another control or
/// form takes it; a pop-up menu, a message box or another program only borrows it.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    using CharacterTest = std::function<bool(char16_t)>;

    TextBox(QWidget* form, Place place, const QFont& font, const QString& text = {});
    ~TextBox() override;

    /// Of what the user types or pastes, lets in only `admitted` characters, and only up to a text
    /// of `longest`. What the program assigns is not limited.
    void limitTyping(int longest, CharacterTest admitted);

    /// Sets the text; if it differs, changed() has been handled when this returns.
    void assign(const QString& newText);

signals:
    void changed();
    void gotFocus();
    void lostFocus();
    void enterPressed();
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void reportChange();
    void followFocus(const QWidget* holder);
    void reportLostFocus();
    void enforceTypingLimit();

    QString reportedText_;
    bool holdsFocus_ = false;
    int longestTyped_ = 0;
    CharacterTest admitted_;
};
