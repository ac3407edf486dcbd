#pragma once

#include <QIcon>
#include <QString>

#include <string>

inline constexpr const char* appTitle = "Tic Tac Toe Velmora";

QIcon appIcon();

/// The maker, and the product with its version.
QString aboutText();

std::string helpAddress();
