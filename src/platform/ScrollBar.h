#pragma once

#include "platform/Twips.h"

#include <QScrollBar>

/// A horizontal scroll bar that steps by 1 and reports a drag once, when it ends. It takes the
/// focus before any gesture changes its value.
class ScrollBar : public QScrollBar {
    Q_OBJECT

public:
    /// Its range starts at 0.
    ScrollBar(QWidget* form, Place place, int maximum, int value);

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void takeFocus();
};
