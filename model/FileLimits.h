// The largest file of each kind the program reads, in bytes.
#pragma once

#include <cstdint>

// Each bound lies far beyond anything the program writes or a user's data needs, and keeps what is
// made from the file in memory within reach of an ordinary desktop.
inline constexpr std::uint64_t MaxSettingsFileBytes = std::uint64_t{1} << 20;      // basic.dat, print.dat
inline constexpr std::uint64_t MaxTemplateListFileBytes = std::uint64_t{1} << 20;  // forty titles
inline constexpr std::uint64_t MaxPictureFileBytes = std::uint64_t{64} << 20;      // a background image
inline constexpr std::uint64_t MaxDocumentFileBytes = std::uint64_t{512} << 20;    // with its picture and CSV lines
inline constexpr std::uint64_t MaxCsvFileBytes = std::uint64_t{512} << 20;
