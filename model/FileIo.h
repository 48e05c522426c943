// Reading a whole file and replacing a file without ever leaving it half written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// True when path names an existing regular file.
bool FileExists(const std::string& path);
// True when anything is at path: a file, a folder, a pipe, a device, a link (even a broken one).
bool PathExists(const std::string& path);

// True when both paths name one existing file, through links or other names.
bool SameFile(const std::string& first, const std::string& second);

// Paths are the file system's own bytes. Only a regular file of at most maxBytes is read: a pipe
// or a device is refused without waiting on it, and a file too large for its kind, or for the
// memory left, fails before it is read. On failure error holds a reason for the user (UTF-8).
bool ReadWholeFile(const std::string& path, std::string& data, std::string& error, std::uint64_t maxBytes);

// Writes data to a temporary file in the target's folder, flushes it to disk and renames it over
// path (see OutputFile). On any failure the previous file stays as it was and the temporary file
// is removed.
bool ReplaceFileContents(const std::string& path, std::string_view data, std::string& error);
