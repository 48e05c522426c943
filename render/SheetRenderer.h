// Composing a whole sheet into a metafile: frames sized and placed, background, boxes and texts.
#pragma once

#include "render/Metafile.h"
#include "render/TextMetrics.h"

class TThBasicConfig;
class TThNoshiManager;
class TThPrintConfig;
class TThStringFrame;

// Where the sheet is seen: the main window's preview, the print dialog's preview, the printed page.
enum class RenderMode { Preview = 0, PrintPreview = 1, Print = 2 };

// Renders document into metafile, sized to the sheet in sheet units. adjust places every frame
// afresh, forgetting hand moves. In CSV mode the frames show the current row while the sheet is
// drawn and get their typed texts back afterwards, also when the render ends early.
bool RenderSheet(TThNoshiManager& document, Metafile& metafile, TextMetrics& metrics, bool adjust,
                 const TThBasicConfig& basicConfig, const TThPrintConfig& printConfig, RenderMode mode);

// The light-yellow box of a frame, drawn in the preview only.
void DrawFrameBox(Metafile& surface, const TThStringFrame& frame, RenderMode mode);
