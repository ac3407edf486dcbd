#pragma once

#include "platform/Figures.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "startup/Module1.h"
#include "startup/Navigator.h"

/// The splash. Its load reads the settings; after its animation it hands over to the menu.
class frmInicio : public Form {
public:
    frmInicio(Module1& shared, Navigator& navigator);

private:
    void fadeTitle();
    void growBars();
    void markCrossing();

    Label* lblWord;
    Shape* Shape1; ///< The horizontal bar.
    Shape* Shape2; ///< The vertical bar.
    Shape* Shape3; ///< The square where they cross.
    Timer* Timer1; ///< Fades the title in.
    Timer* Timer2; ///< Grows the bars.
    Timer* Timer3; ///< Hands over.

    int fadeLevel_ = 250;
};
