// Reading a whole file and replacing a file without ever leaving it half written.
#pragma once

#include <string>
#include <string_view>

// True when path names an existing regular file.
bool FileExists(const std::string& path);

// Paths are the file system's own bytes. On failure error holds a reason for the user (UTF-8).
bool ReadWholeFile(const std::string& path, std::string& data, std::string& error);

// Writes data to a temporary file in the target's folder, flushes it to disk and renames it over
// path. On any failure the previous file stays as it was and the temporary file is removed.
bool ReplaceFileContents(const std::string& path, std::string_view data, std::string& error);
