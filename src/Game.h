/*
 * Answers each request for a window by loading its slot and showing the form, so the windows reach
 * one another through Navigator alone. Game's constructor gives each slot the factory for its
 * form.
 */
#pragma once

#include "board/frmMate.h"
#include "colors/frmColores.h"
#include "platform/Desktop.h"
#include "platform/FormSlot.h"
#include "solo/frmSolo.h"
#include "startup/Module1.h"
#include "startup/Navigator.h"
#include "startup/frmInicio.h"
#include "startup/frmMenu.h"

/// The whole program: the shared state and the five windows, joined.
class Game : public Navigator {
public:
    /// Reads the settings and shows the splash.
    explicit Game(Desktop& desktop);

private:
    void showMenu() override { menu_.load().Show(); }
    void showSolo() override { solo_.load().Show(); }
    void showMate() override { mate_.load().Show(); }
    void showColores() override { colores_.load().Show(); }
    // Loads without Show(), so a match window that takes the focus doesn't bring up the colour
    // window.
    void iLoadColor() override { colores_.load().iLoadColor(); }
    void endProgram() override;

    MatchWindow& loadMatch(Match match);

    // Declared before the slots, so it outlives the windows that refer to it.
    Module1 shared_;
    bool editByText_ = false;

    FormSlot<frmInicio> inicio_;
    FormSlot<frmMenu> menu_;
    FormSlot<frmSolo> solo_;
    FormSlot<frmMate> mate_;
    FormSlot<frmColores> colores_;
};
