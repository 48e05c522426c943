// The kinds of change a user makes to the document, each one step of the undo history.
#pragma once

#include "model/DocumentPart.h"

#include <QString>

enum class DocumentChange {
  TitleTyped,
  NamesTyped,
  FrameTextTyped,
  FrameEdited,
  FrameMoved,
  FrameNudged,
  AppliedToAll,
  InkChanged,
  BackgroundChanged,
  TemplateChosen,
  LayoutChanged,
  AutoAdjusted,
  NewSheet,
  CsvLoaded,
  CsvDropped,
  CsvCleared,
  CsvColumnsChosen,
  ModeSwitched,
  BrushFaceChosen,
};

struct DocumentChangeTraits {
  QString Label;          // what 元に戻す undoes, as the user calls it
  DocumentParts Parts;    // what the change can touch
  bool MergesIntoBurst;  // keystrokes and arrow steps in a row make one step
};

DocumentChangeTraits TraitsOf(DocumentChange change);
