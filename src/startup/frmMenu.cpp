/*
 * Shows four options with a legend below them and runs the command of the one that is clicked.
 * addOption wires each label: mouse movement sets the legend and hoverOption_, then Fall darkens
 * the other options, and a click runs the stored command. Moving off the options resets all of
 * this through onMouseMove. The commands reach other windows through the navigator, and the help
 * page through the desktop.
 */
#include "startup/frmMenu.h"

#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "startup/Product.h"

#include <exception>
#include <functional>

struct frmMenu::Option {
    Place place;
    const char* caption;
    double points;
    const char* legend;
    std::function<void()> command;
};

frmMenu::frmMenu(Desktop& desktop, Navigator& navigator)
    : Form("frmMenu", QString("Menú - ") + appTitle, {0, 0, 5055, 2775}), desktop_(desktop),
      navigator_(navigator) {
    centreOnScreen();
    setBackColor(black);
    add<Picture>("background", Place{0, 0, 5055, 3000}, ":/menu.svg");

    const auto playAlone = [this] { navigator_.showSolo(); };
    const auto playWithFriend = [this] { navigator_.showMate(); };
    addOption(0, {{480, 360, 1575, 1575}, "1", 65.25, "Juega Solo.", playAlone});
    addOption(1, {{2160, 360, 1575, 1575}, "2", 65.25, "Juega con un amigo.", playWithFriend});
    addOption(2, {{3840, 360, 735, 735}, "!", 30, "Acerca del juego.", [this] { showAbout(); }});
    addOption(3, {{3840, 1200, 735, 735}, "?", 30, "Consultar Ayuda.", [this] { openHelp(); }});

    lblLeyend = addLabel("lblLeyend", {480, 2040, 4095, 375}, "Juega con 1 amigo.", 14.25);
    connect(lblLeyend, &Label::mouseMove, this, &frmMenu::onMouseMove);
}

void frmMenu::addOption(std::size_t index, const Option& option) {
    Label* label =
        addLabel(indexedName("cmdOption", index), option.place, option.caption, option.points);
    cmdOption.at(index) = label;
    label->setPressedLook(Label::PressedLook::border);

    // The legend may be kept as a pointer because it points to a string literal. lblLeyend is
    // created after the options, so it is read through this, when the mouse moves.
    connect(label, &Label::mouseMove, this, [this, index, legend = option.legend] {
        lblLeyend->setText(legend);
        // Must be set before Fall, which would otherwise spare the option that was highlighted
        // before.
        hoverOption_ = index + 1;
        Fall();
        cmdOption.at(index)->setBackColor(grey(64));
    });
    // The command is copied, since the Option ends with the statement that built it.
    connect(label, &Label::clicked, this, [command = option.command] {
        try {
            command();
        } catch (const std::exception&) {
            // A command that fails ends quietly, and the menu stays usable.
        }
    });
}

Label* frmMenu::addLabel(const QString& name, Place place, const QString& caption, double points) {
    auto* label = add<Label>(name, place, caption, makeFont(Typeface::arialRounded, points));
    label->fill(black);
    label->setForeColor(white);
    return label;
}

void frmMenu::onMouseMove() {
    // No index + 1 equals 0, so Fall now clears all four.
    hoverOption_ = 0;
    Fall();
    lblLeyend->setText("BIENVENIDO");
}

bool frmMenu::onUnload() {
    // The program ends only through the callback, as the return value is false whatever the
    // answer. endProgram runs no closing handlers, so the question isn't asked a second time.
    askYesNo(*this, appTitle, "¿Está seguro de cerrar el juego?",
             [this] { navigator_.endProgram(); });
    return false;
}

void frmMenu::Fall() {
    for (std::size_t index = 0; index < cmdOption.size(); ++index) {
        if (hoverOption_ != index + 1) {
            cmdOption.at(index)->setBackColor(black);
        }
    }
}

void frmMenu::showAbout() {
    ShellAboutA(*this, appTitle, aboutText(), windowIcon());
}

void frmMenu::openHelp() {
    if (desktop_.IsNetworkAlive()) {
        desktop_.ShellExecuteA(helpAddress());
    } else {
        showInformation(*this, appTitle, "Se requiere una conexión a Internet, intente más tarde.");
    }
}
