#pragma once

#include "platform/TextBox.h"
#include "startup/Module1.h"

#include <QObject>

#include <string>
#include <string_view>

/// Edits one player's name in a text box, and saves the settings at each change.
class NameEditor : public QObject {
    Q_OBJECT

public:
    NameEditor(TextBox& box, Module1& shared);

    /// Opens the editor on `name`, a field of the settings; it writes no other until it is opened
    /// again. `defaultName` makes way for typing, and comes back if the editor is left empty.
    void open(std::u16string& name, std::u16string_view defaultName);
    /// Does nothing if it is not open.
    void close();

signals:
    void renamed(const std::u16string* name);
    void closed();

private:
    void storeName();

    TextBox& txtEdit;
    Module1& shared_;
    std::u16string* name_ = nullptr;
    QString defaultName_;
};
