// A failing disk for the files of one folder, as a test fault.
#pragma once

#include <string>
#include <utility>
#include <vector>

// While it lives, the at-th write, flush or close (counted from 1) of a regular file under folder
// fails: with ENOSPC, EIO or EFBIG, or, as ShortWrite, by writing only half of what was asked,
// after which the disk is full. Other files, and operations before the at-th, are left alone.
// Works in this process; a child process gets the same fault through environment().
class WriteFault {
 public:
  enum class Kind { NoSpace, InputOutput, TooLarge, ShortWrite };

  WriteFault(const std::string& folder, long at, Kind kind);
  ~WriteFault();
  WriteFault(const WriteFault&) = delete;
  WriteFault& operator=(const WriteFault&) = delete;

  // True once the fault has struck in this process.
  static bool fired();

  // The environment variables that put the same fault on a child process: LD_PRELOAD of the
  // library that holds it, and the fault's description. The child appends a line to logPath when
  // the fault strikes.
  static std::vector<std::pair<std::string, std::string>> environment(const std::string& folder, long at, Kind kind,
                                                                      const std::string& logPath);
};
