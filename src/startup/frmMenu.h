#pragma once

#include "platform/Desktop.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "startup/Navigator.h"

#include <array>

/// The main menu. It stays open for the whole run; closing it ends the program, after a question.
class frmMenu : public Form {
public:
    frmMenu(Desktop& desktop, Navigator& navigator);

private:
    struct Option;

    void addOption(std::size_t index, const Option& option);
    Label* addLabel(const QString& name, Place place, const QString& caption, double points);
    void onMouseMove() override;
    bool onUnload() override;
    /// Takes the highlight from every option but the one under the mouse.
    void Fall();
    void showAbout();
    void openHelp();

    Desktop& desktop_;
    Navigator& navigator_;

    std::array<Label*, 4> cmdOption{};
    Label* lblLeyend;

    /// One more than the index of the highlighted option, or 0 for none.
    std::size_t hoverOption_ = 0;
};
