// A sheet of sample frames, shown until documents can be opened.
#pragma once

#include "model/TThStringFrameList.h"
#include "render/Metafile.h"
#include "render/TextMetrics.h"

// Seven frames on an A4 landscape sheet (297 × 210 mm) with a title, two names and side texts.
void FillSampleFrames(TThStringFrameList& frames);

// The frames drawn on a white sheet with their light-yellow boxes, in sheet units.
Metafile RenderSampleSheet(const TThStringFrameList& frames, TextMetrics& metrics);
