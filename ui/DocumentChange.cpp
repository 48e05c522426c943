// The kinds of change a user makes to the document, each one step of the undo history.
#include "ui/DocumentChange.h"

// Each kind maps to its label for the undo list, the document parts its snapshots cover, and
// whether steps of the same kind in a row merge into one.
DocumentChangeTraits TraitsOf(DocumentChange change) {
  using namespace DocumentPart;
  switch (change) {
    // The three typed kinds merge, so a run of keystrokes in one box becomes a single step.
    case DocumentChange::TitleTyped: return {QStringLiteral("表書きの入力"), Frames, true};
    case DocumentChange::NamesTyped: return {QStringLiteral("お名前の入力"), Frames, true};
    case DocumentChange::FrameTextTyped: return {QStringLiteral("内容の入力"), Frames, true};
    case DocumentChange::FrameEdited: return {QStringLiteral("文字枠の編集"), Frames, false};
    // A move by dragging is one step each, while arrow nudges under the same label merge like
    // typing.
    case DocumentChange::FrameMoved: return {QStringLiteral("文字枠の移動"), Frames, false};
    case DocumentChange::FrameNudged: return {QStringLiteral("文字枠の移動"), Frames, true};
    case DocumentChange::AppliedToAll: return {QStringLiteral("全ての文字枠の変更"), Frames, false};
    case DocumentChange::InkChanged: return {QStringLiteral("墨色を変更"), Frames, false};
    case DocumentChange::BackgroundChanged: return {QStringLiteral("水引を変更"), Background, false};
    // A template replaces both frames and background, so both are kept before and after.
    case DocumentChange::TemplateChosen: return {QStringLiteral("テンプレートから作成"), Frames | Background, false};
    case DocumentChange::LayoutChanged: return {QStringLiteral("文字枠レイアウト設定"), Frames | Layout, false};
    case DocumentChange::AutoAdjusted: return {QStringLiteral("自動調整"), Frames, false};
    // A new sheet covers every part, so undoing it puts the whole previous document back.
    case DocumentChange::NewSheet: return {QStringLiteral("新規"), All, false};
    case DocumentChange::CsvLoaded: return {QStringLiteral("CSVファイル読込"), CsvTable | CsvColumns, false};
    case DocumentChange::CsvDropped:
      // Unlike CsvLoaded under the same label, a dropped file's step also covers the draw mode.
      return {QStringLiteral("CSVファイル読込"), CsvTable | CsvColumns | DrawMode, false};
    case DocumentChange::CsvCleared: return {QStringLiteral("CSVのクリア"), CsvTable | CsvColumns, false};
    case DocumentChange::CsvColumnsChosen: return {QStringLiteral("列の選択"), CsvColumns, false};
    case DocumentChange::ModeSwitched: return {QStringLiteral("モードの切り替え"), DrawMode, false};
    case DocumentChange::BrushFaceChosen: return {QStringLiteral("毛筆で書く"), Frames, false};
  }
  // Reached only for a value outside the enumerators: no label, every part, no merging.
  return {QString(), All, false};
}
