#pragma once

#include "platform/Look.h"
#include "platform/Twips.h"

#include <QLabel>

/// One line of plain text, centred and transparent unless told otherwise, that can serve as a
/// button. It never takes the focus.
class Label : public QLabel {
    Q_OBJECT

public:
    /// What the label shows while a mouse button is held on it.
    enum class PressedLook { none, border, borderAndBack };

    Label(QWidget* form, Place place, const QString& caption = {}, const QFont& font = {});

    [[nodiscard]] Rgb foreColor() const { return foreColor_; }
    [[nodiscard]] Rgb backColor() const { return backColor_; }
    void setForeColor(Rgb color);
    /// Shows only while the label is opaque.
    void setBackColor(Rgb color);
    /// Makes the label opaque, in that colour.
    void fill(Rgb color);

    void setPressedLook(PressedLook look) { pressedLook_ = look; }
    [[nodiscard]] bool looksPressed() const { return held_ && pressedLook_ != PressedLook::none; }
    /// Ends a press whose release will not reach the label.
    void letGo();

signals:
    void mouseDown(Qt::MouseButton button);
    void mouseMove();
    /// The left button was pressed and released on the label.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintCaption(QPainter& painter) const;

    Rgb foreColor_ = buttonText;
    Rgb backColor_ = buttonFace;
    bool opaque_ = false;
    PressedLook pressedLook_ = PressedLook::none;
    bool held_ = false;
};
