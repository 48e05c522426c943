// The icons of the command buttons, drawn as vector shapes.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// Every picture a command button can show.
enum class ButtonIcon {
  New,
  Open,
  Save,
  PenColor,
  BackGround,
  Adjust,
  Layout,
  BasicConfig,
  TemplateConfig,
  Manual,
  SelectTemplate,
  CsvMode,
  NormalMode,
  LoadCsv,
  ClearCsv,
  PrevLine,
  NextLine,
  FirstLine,
  LastLine,
  Print,
  PdfSave,
  BrushFont,
  Cancel
};

// Draws the button icons with QPainter paths, so they stay sharp at every size and pixel ratio.
class ButtonArt {
 public:
  // Draws icon centred in the largest square that fits box (device-independent pixels), in ink with
  // a vermilion or gold accent where one helps. The painter's state is left as it was given.
  static void paintIcon(QPainter& painter, ButtonIcon icon, const QRectF& box, const QColor& ink);
};
