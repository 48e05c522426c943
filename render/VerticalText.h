// Vertical text in a frame: measuring its columns and drawing them into a metafile.
//
// Each line of a frame's Content is one column; characters run downwards and the columns are laid
// from right to left, the first line rightmost. All results are sheet units (1/100 inch) unless a
// name ends in Mm.
#pragma once

#include "model/TThStringFrame.h"
#include "render/FontDescription.h"
#include "render/Metafile.h"
#include "render/TextMetrics.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Font sizes are converted at a fixed 96 pixels per inch, whatever the screen, so that a printout
// never depends on the monitor's scaling: 20 points are 27 units.
int PointsToSheetUnits(int points);

// The frame's vertical font at size points; a size below 0 means the frame's FontSize. Sizes are
// kept between 1 and MaxFontSize.
inline constexpr int MaxFontSize = 1000;
FontDescription CreateVerticalFont(const TThStringFrame& frame, int size = -1);

// Extra gap between neighbouring columns; negative values let columns overlap.
std::int64_t ColumnGap(const TThStringFrame& frame, TextMetrics& metrics);

// Number of characters of line times the text height of font.
std::int64_t ColumnHeight(TextMetrics& metrics, const FontDescription& font, std::string_view line);
double ColumnHeightMm(TextMetrics& metrics, const FontDescription& font, std::string_view line);

// The two marks of Content, each in its half-width or full-width form; the small-line mark also as
// ￥, which Japanese full-width input gives for the key of "\".
bool IsMergeMark(std::string_view character);
bool IsSmallLineMark(std::string_view character);

// The frame's text as it is drawn: in full width when useConvertHan2Zen is set.
Cp932Text DrawnContent(const TThStringFrame& frame, bool useConvertHan2Zen);
// The height of one line's column as it is drawn at size points: without the small-line mark, a
// small line at its reduced size.
std::int64_t DrawnColumnHeight(const TThStringFrame& frame, TextMetrics& metrics, std::string_view line, int size);

// True when a line of Content starts with the small-line mark "\".
bool HasSmallLine(const TThStringFrame& frame);
// True when Content holds the merge mark "#".
bool HasMergeMark(const TThStringFrame& frame);

// The width the frame needs for all its columns, with 5 units of margin on each side.
std::int64_t FrameWidth(const TThStringFrame& frame, TextMetrics& metrics);
double FrameWidthMm(const TThStringFrame& frame, TextMetrics& metrics);

// The lines of MergeString set horizontally, one under the other, in the frame's face without "@";
// stretched later into each "#" cell. Empty when there is nothing to show.
std::shared_ptr<const Metafile> BuildMergePicture(const TThStringFrame& frame, TextMetrics& metrics);

// Draws the frame's text into surface, shrinking each column on its own until it fits the frame's
// height. useConvertHan2Zen draws half-width characters in their full-width form.
void DrawFrameText(const TThStringFrame& frame, TextMetrics& metrics, Metafile& surface, bool useConvertHan2Zen);
