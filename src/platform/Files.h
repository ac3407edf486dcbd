#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The first `limit` bytes of a file, or all of a shorter one. Nothing if it can't be read or is
/// not a regular file.
std::optional<std::string> readFileStart(const std::filesystem::path& path, std::size_t limit);

/// Replaces the file in one step: whatever happens, it holds either its old bytes or the new ones.
/// Makes no folder. Returns whether it succeeded.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes);
