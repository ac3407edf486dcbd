#pragma once

#include "platform/Rgb.h"

#include <array>

/// The ready colours of the colour window, in two rows of ten.
inline constexpr std::array<Rgb, 20> paletteColors{{
    {0, 0, 0},       {127, 127, 127}, {136, 0, 21},    {237, 28, 36},   {255, 128, 0},
    {255, 242, 0},   {34, 177, 76},   {0, 128, 255},   {0, 62, 232},    {163, 73, 164},
    {255, 255, 255}, {195, 195, 195}, {185, 122, 87},  {255, 174, 201}, {255, 201, 14},
    {239, 228, 176}, {181, 230, 29},  {153, 217, 234}, {112, 146, 190}, {200, 191, 231},
}};
