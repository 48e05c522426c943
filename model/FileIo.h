// Reading a whole file and replacing a file without ever leaving it half written.
#pragma once

#include "common/LocalPath.h"
#include "common/Utf8Text.h"

#include <cstdint>
#include <string>
#include <string_view>

// True when path names an existing regular file.
bool FileExists(const LocalPath& path);
// True when anything is at path: a file, a folder, a pipe, a device, a link (even a broken one).
bool PathExists(const LocalPath& path);

// True when both paths name one existing file, through links or other names.
bool SameFile(const LocalPath& first, const LocalPath& second);

// Only a regular file of at most maxBytes is read: a pipe or a device is refused without waiting
// on it, and a file too large for its kind, or for the memory left, fails before it is read. On
// failure error holds a reason for the user.
bool ReadWholeFile(const LocalPath& path, std::string& data, Utf8Text& error, std::uint64_t maxBytes);

// Writes data to a temporary file in the target's folder, flushes it to disk and renames it over
// path (see OutputFile). On any failure the previous file stays as it was and the temporary file
// is removed.
bool ReplaceFileContents(const LocalPath& path, std::string_view data, Utf8Text& error);
