/*
 * Reads and writes the settings through one path, fixed at construction; the byte past the limit
 * lets parseSettings notice an overlong file.
 */
#include "startup/Module1.h"

#include "platform/Files.h"
#include "startup/SettingsFormat.h"

Module1::Module1(Desktop& host)
    : desktop(host), settingsPath_(host.configFolder() / "TicTacToe.txt") {}

void Module1::readConfig() {
    const auto bytes = readFileStart(settingsPath_, settingsSizeLimit + 1);
    settings = bytes ? parseSettings(*bytes) : Settings();
}

void Module1::iSaveConfig() {
    desktop.saveFile(settingsPath_, formatSettings(settings));
}
