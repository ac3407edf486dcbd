#pragma once

#include <QIcon>
#include <QString>

#include <functional>

class QWidget;

// Each box blocks all the program's windows until it is closed, but its function returns at once.
// With no nested event loop, no window can be destroyed under one of its own handlers.

void showInformation(QWidget& owner, const QString& title, const QString& text);

/// Yes is the default; closing the box counts as No.
void askYesNo(QWidget& owner, const QString& title, const QString& text,
              std::function<void()> onYes);

/// The About box.
void ShellAboutA(QWidget& owner, const QString& appName, const QString& furtherText,
                 const QIcon& icon);
