#include "platform/Dialogs.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {

QMessageBox* makeBox(QWidget& owner, QMessageBox::Icon icon, const QString& title,
                     const QString& text, QMessageBox::StandardButtons buttons) {
    // A desktop hides the box of a minimised window, which would leave the program blocked.
    owner.setWindowState(owner.windowState() & ~Qt::WindowMinimized);

    auto* box = new QMessageBox(icon, title, text, buttons, &owner);
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

} // namespace

void showInformation(QWidget& owner, const QString& title, const QString& text) {
    makeBox(owner, QMessageBox::Information, title, text, QMessageBox::Ok)->show();
}

void askYesNo(QWidget& owner, const QString& title, const QString& text,
              std::function<void()> onYes) {
    QMessageBox* box =
        makeBox(owner, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    QObject::connect(box->button(QMessageBox::Yes), &QPushButton::clicked, box, std::move(onYes));
    box->show();
}

void ShellAboutA(QWidget& owner, const QString& appName, const QString& furtherText,
                 const QIcon& icon) {
    QMessageBox* box = makeBox(owner, QMessageBox::NoIcon, appName,
                               "<h3>" + appName.toHtmlEscaped() + "</h3>", QMessageBox::Ok);
    box->setInformativeText(furtherText);
    box->setIconPixmap(icon.pixmap(QSize(64, 64), owner.devicePixelRatio()));
    box->show();
}
