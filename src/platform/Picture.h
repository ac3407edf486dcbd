#pragma once

#include "platform/Twips.h"

#include <QIcon>
#include <QSvgRenderer>
#include <QWidget>

/// An SVG drawing stretched to its box. It takes no clicks.
class Picture : public QWidget {
    Q_OBJECT

public:
    Picture(QWidget* form, Place place, const QString& svgPath);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer drawing_;
};

/// A square SVG drawing in the sizes that a desktop asks of an icon.
QIcon loadIcon(const QString& svgPath);
