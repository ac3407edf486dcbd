#pragma once

#include <QCursor>
#include <QMenu>

/// A menu that is only ever popped up. As with a message box, nothing waits for it to close.
class PopupMenu : public QMenu {
public:
    PopupMenu(QWidget* form, const QString& caption) : QMenu(caption, form) {}

    QAction* addItem(const QString& name, const QString& caption) {
        QAction* item = addAction(caption);
        item->setObjectName(name);
        return item;
    }

    void popUpAtMouse() { popup(QCursor::pos()); }
};
