#pragma once

#include "startup/Settings.h"

#include <cstddef>
#include <string>
#include <string_view>

/// How far into a file its nine lines may reach, so that a huge one can't stall the start.
inline constexpr std::size_t settingsSizeLimit = 16 << 20;

/// All nine values of a settings file, or else all nine defaults. Of a file longer than
/// `settingsSizeLimit`, one byte more than the limit is enough.
Settings parseSettings(std::string_view bytes);

/// The nine lines, each ended by CR LF.
std::string formatSettings(const Settings& settings);
