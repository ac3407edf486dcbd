/*
 * Writes each change in the text box straight into the name that open() was given, announces it
 * and saves the settings. There is no cancel: closing only fills in an empty name and hides the
 * box.
 */
#include "board/NameEditor.h"

#include "startup/CodePage.h"

namespace {

constexpr int longestTypedName = 15;

} // namespace

NameEditor::NameEditor(TextBox& box, Module1& shared) : txtEdit(box), shared_(shared) {
    // A line break would shift the lines of the settings file, and lose all of them.
    txtEdit.limitTyping(longestTypedName, isStorableCharacter);

    connect(&txtEdit, &TextBox::changed, this, &NameEditor::storeName);
    connect(&txtEdit, &TextBox::enterPressed, this, &NameEditor::close);
    connect(&txtEdit, &TextBox::doubleClicked, this, [this] { txtEdit.assign(""); });
    connect(&txtEdit, &TextBox::lostFocus, this, &NameEditor::close);
}

void NameEditor::open(std::u16string& name, std::u16string_view defaultName) {
    // Set before the first assign(), so that a change reported by it goes to the new name.
    name_ = &name;
    defaultName_ = QStringView(defaultName).toString();
    txtEdit.assign(QString::fromStdU16String(name));
    txtEdit.show();
    txtEdit.setFocus();
    if (txtEdit.text() == defaultName_) {
        txtEdit.assign("");
    }
    txtEdit.end(false);
}

void NameEditor::close() {
    // Hiding the focused box can bring lostFocus back here; this check keeps closed() to one
    // signal per opening.
    if (txtEdit.isHidden()) {
        return;
    }
    if (txtEdit.text().isEmpty()) {
        txtEdit.assign(defaultName_);
    }
    txtEdit.hide();
    emit closed();
}

void NameEditor::storeName() {
    *name_ = txtEdit.text().toStdU16String();
    emit renamed(name_);
    shared_.iSaveConfig();
}
