#pragma once

#include "platform/Twips.h"

#include <QPushButton>

/// A push button. The characters typed while it has the focus go on to its form.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    CommandButton(QWidget* form, Place place, const QString& caption, const QFont& font);

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

/// A push-style option. Those of one form make one group, which is one stop in the tab order.
class OptionButton : public CommandButton {
    Q_OBJECT

public:
    OptionButton(QWidget* form, Place place, const QString& caption, const QFont& font);

signals:
    /// It was selected, by mouse or key, or was clicked while selected already.
    void chosen();

private:
    bool pressedWhileSelected_ = false;
};
