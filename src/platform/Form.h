#pragma once

#include "platform/Rgb.h"
#include "platform/Twips.h"

#include <QPointer>
#include <QWidget>

#include <utility>

/// A window of fixed size that owns its controls. Constructing one loads it, hidden; closing it
/// unloads it (see FormSlot).
///
/// The keyboard focus goes to the first control that can take it, and to the form itself only
/// when none can.
class Form : public QWidget {
    Q_OBJECT

public:
    enum class Frame { fixedSingle, none };

    /// `client` is the client area's place on the screen.
    Form(const QString& name, const QString& caption, Place client,
         Frame frame = Frame::fixedSingle);
    ~Form() override;

    /// Makes a control that this form owns, in front of the earlier ones and after them in the
    /// tab order.
    template <class Control, class... Args>
    Control* add(const QString& name, Args&&... args) {
        auto* control = new Control(this, std::forward<Args>(args)...);
        adopt(*control, name);
        return control;
    }

    /// Opens the form modeless, or brings it to the front.
    void Show();

    [[nodiscard]] Rgb backColor() const { return backColor_; }
    void setBackColor(Rgb color);

signals:
    /// The form has closed, and none of its handlers will run again.
    void unloaded();

protected:
    void centreOnScreen();

    /// A left click on the bare background.
    virtual void onClick() {}
    /// A move of the mouse over the bare background.
    virtual void onMouseMove() {}
    /// The form itself has gained the focus. Runs only in the active window.
    virtual void onGotFocus() {}
    /// A character typed outside a text box. Returns whether it was consumed.
    virtual bool onKeyPress(QChar /*character*/) { return false; }
    /// A request to close. Returns whether to grant it.
    virtual bool onUnload() { return true; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void adopt(QObject& control, const QString& name);
    [[nodiscard]] bool canTakeFocus(const QWidget* control) const;
    void settleFocus();
    void silenceControls();

    Rgb backColor_ = white;
    QPointer<QObject> lastPressed_;
};

/// The object name of one member of a control array, such as "lblNum(3)".
QString indexedName(const QString& family, std::size_t index);

/// The object name of one of a row of numbered controls, such as "Line3".
QString numberedName(const QString& family, std::size_t number);
