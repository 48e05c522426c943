// Sizing the seven frames of a sheet to their texts and placing them from the layout percentages.
#pragma once

#include "render/TextMetrics.h"

#include <cstdint>

class TThNoshiManager;
class TThStringFrame;

// Adds, with construction values, each of the seven frame kinds the document lacks (only a damaged
// or foreign file lacks one), so that sizing, placing and drawing always find all seven.
void EnsureAllFrameKinds(TThNoshiManager& document);

// The height a centre frame needs: the sheet height at startPercentage, or as many whole percent
// more as its tallest column needs at full size as it is drawn (useConvertHan2Zen: in full width),
// at most 40 %. A start above 40 gives its own height.
std::int64_t FitFrameHeight(const TThNoshiManager& document, const TThStringFrame& frame, int startPercentage,
                            TextMetrics& metrics, bool useConvertHan2Zen);  // sheet units
double FitFrameHeightMm(const TThNoshiManager& document, const TThStringFrame& frame, int startPercentage,
                        TextMetrics& metrics, bool useConvertHan2Zen);

// Sets Width and Height of the seven frames, measuring their texts as they are drawn.
void SizeFrames(TThNoshiManager& document, TextMetrics& metrics, bool useConvertHan2Zen);

// Sets Left and Top of every frame not moved by hand; adjust first forgets every hand move.
void PlaceFrames(TThNoshiManager& document, bool adjust);
