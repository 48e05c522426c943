// The parts of a document that one change can touch, as a set of flags.
#pragma once

namespace DocumentPart {
enum : unsigned {
  Frames = 1u << 0,      // the string frames: texts, fonts, ink, places
  DrawMode = 1u << 1,    // normal or CSV mode
  Background = 1u << 2,  // the background picture and its number
  Layout = 1u << 3,      // the layout percentages and the paper
  CsvColumns = 1u << 4,  // the column chosen for each CSV-fed frame, and the current row
  CsvTable = 1u << 5,    // the CSV lines
  All = (1u << 6) - 1,
};
}  // namespace DocumentPart

using DocumentParts = unsigned;
