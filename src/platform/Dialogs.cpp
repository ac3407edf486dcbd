/*
 * Builds message boxes on one shared base, makeBox(), and shows them without waiting for an
 * answer. What should follow an answer is therefore passed in as a callback, and each box deletes
 * itself once closed.
 */
#include "platform/Dialogs.h"

#include "platform/FixedSize.h"
#include "platform/Picture.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {

constexpr QSize symbolSize{40, 40};
constexpr QSize appIconSize{64, 64};

/// Uses none of Qt's own pictures, which are small bitmaps that blur when scaled.
QMessageBox* makeBox(QWidget& owner, const QString& title, const QString& text, const QIcon& icon,
                     QSize iconSize, QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    // A desktop hides the box of a minimised window, which would leave the program blocked.
    owner.setWindowState(owner.windowState() & ~Qt::WindowMinimized);

    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, buttons, &owner);
    // The size is in logical pixels: at a ratio of 2, a symbol of 40 by 40 is drawn with 80 by 80
    // pixels.
    box->setIconPixmap(icon.pixmap(iconSize, owner.devicePixelRatio()));
    for (QAbstractButton* button : box->buttons()) {
        button->setIcon({});
    }
    // Set before the box is shown, since a modality given to a visible window has no effect until
    // it is shown again.
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

} // namespace

void showInformation(QWidget& owner, const QString& title, const QString& text) {
    showAtFixedSize(*makeBox(owner, title, text, loadIcon(":/information.svg"), symbolSize));
}

void askYesNo(QWidget& owner, const QString& title, const QString& text,
              std::function<void()> onYes) {
    QMessageBox* box = makeBox(owner, title, text, loadIcon(":/question.svg"), symbolSize,
                               QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    // The box is the context object, so the connection and its callback go when the box does.
    QObject::connect(box->button(QMessageBox::Yes), &QPushButton::clicked, box, std::move(onYes));
    showAtFixedSize(*box);
}

void ShellAboutA(QWidget& owner, const QString& appName, const QString& furtherText,
                 const QIcon& icon) {
    // The heading is HTML, so a "<" or "&" in the name must be escaped to appear as itself.
    const QString heading = "<h3>" + appName.toHtmlEscaped() + "</h3>";
    QMessageBox* box = makeBox(owner, appName, heading, icon, appIconSize);
    box->setInformativeText(furtherText);
    showAtFixedSize(*box);
}
