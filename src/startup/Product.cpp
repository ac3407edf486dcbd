/*
 * Builds the product's icon, about text and help address from constants fixed at build time.
 */
#include "startup/Product.h"

#include "platform/Picture.h"

QIcon appIcon() {
    return loadIcon(":/icon.svg");
}

QString aboutText() {
    return QString("Velmora\n%1 %2").arg(appTitle, TICTACTOE_VERSION);
}

std::string helpAddress() {
    return "https://" TICTACTOE_HELP_HOST "/tic-tac-toe-help.html";
}
