// The document the print tests print: three CSV rows on A4 landscape over a small background.
#include "PrintTestSheet.h"

#include "SjisLiteral.h"

#include "model/TThNoshiManager.h"
#include "render/SheetLayout.h"

#include <string>

std::unique_ptr<TThNoshiManager> makePrintTestDocument() {
  auto document = std::make_unique<TThNoshiManager>();
  document->PaperConfig.PaperName = Cp932Text("A4");
  document->PaperConfig.PaperWidth = 297;
  document->PaperConfig.PaperHeight = 210;
  // Runs before the Title lookup on the next line, which uses the found frame without checking it.
  EnsureAllFrameKinds(*document);
  document->StringFrames.FindByKind(FrameKind::Title)->Content = Sjis("寿");

  RasterImage background;
  background.Width = 40;
  background.Height = 28;
  // Each of the 40 × 28 = 1120 pixels appends four values, the three background channels and then
  // 255, so Pixels ends with 4480 entries.
  for (int pixel = 0; pixel < background.Width * background.Height; ++pixel)
    background.Pixels.insert(background.Pixels.end(), {BackgroundRed, BackgroundGreen, BackgroundBlue, 255});
  document->Picture.AssignImage(background);

  std::string lines;
  // Each row becomes "name,title\r\n", which is why the title is column 1 and the name column 0
  // below.
  for (const PrintTestRow& row : PrintTestRows) lines += std::string(row.Name) + "," + row.Title + "\r\n";
  TThNoshiCsvManager& table = document->CsvManager;
  table.Lines.SetTextStr(SjisBytes(lines));
  table.SetColumnTitle(1);
  table.SetColumnName(0);
  // Row index 1, the second row; the print tests check it is unchanged after a job.
  table.CurrentLine = 1;
  document->DrawMode = DrawMode::Csv;
  return document;
}
