// Composing a whole sheet into a metafile: frames sized and placed, background, boxes and texts.
#include "render/SheetRenderer.h"

#include "common/UnitConversion.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "render/SheetLayout.h"
#include "render/VerticalText.h"

namespace {

// The colour reads as 0x00BBGGRR, so red sits in the low byte; the high byte stays zero.
constexpr std::uint32_t FrameBoxColor = 0xC0FFFF;  // light yellow, 0x00BBGGRR
constexpr std::uint32_t White = 0xFFFFFF;

// Narrows the converted sheet-unit value to int, the coordinate type every metafile command here
// takes, so all rectangles are built from the same rounding of millimetres.
int Units(double mm) { return static_cast<int>(MmToSheetUnits(mm)); }

// Shows the current CSV row in the six CSV-fed frames for as long as it lives.
class CsvRowShown {
 public:
  // m_active is fixed once, at construction, so the destructor restores texts only when a row was
  // actually applied, even if DrawMode changes while the sheet is drawn.
  explicit CsvRowShown(TThNoshiManager& document) : m_document(document), m_active(document.DrawMode == DrawMode::Csv) {
    // The row's values replace the texts of the CSV-fed frames, and the texts they replace are
    // kept in m_saved for the destructor.
    if (m_active) m_document.StringFrames.ApplyCsvRow(m_document.CsvManager.CurrentRow(), &m_saved);
  }
  ~CsvRowShown() {
    // Gives the typed texts back; nullptr asks for nothing to be saved this time, so m_saved is
    // read but never overwritten here.
    if (m_active) m_document.StringFrames.ApplyCsvRow(m_saved, nullptr);
  }
  CsvRowShown(const CsvRowShown&) = delete;
  CsvRowShown& operator=(const CsvRowShown&) = delete;

 private:
  TThNoshiManager& m_document;
  bool m_active;
  TThNoshiCsv m_saved;
};

}  // namespace

bool RenderSheet(TThNoshiManager& document, Metafile& metafile, TextMetrics& metrics, bool adjust,
                 const TThBasicConfig& basicConfig, const TThPrintConfig& printConfig, RenderMode mode) {
  const int width = Units(document.PaperConfig.PaperWidth);
  const int height = Units(document.PaperConfig.PaperHeight);
  metafile.SetSize(width, height);
  // Declared before sizing, so the CSV row's texts are what get sized, placed and drawn; the
  // destructor restores them on every return from RenderSheet.
  const CsvRowShown row(document);

  // Sizing comes before placing, so positions are worked out only after this render's texts have
  // set Width and Height.
  SizeFrames(document, metrics, basicConfig.UseConvertHan2Zen);
  PlaceFrames(document, adjust);

  const SheetRect sheet{0, 0, width, height};
  // Preview always gets the picture. Print and PrintPreview get it only when ContainBGImage is
  // set; otherwise PrintPreview gets a white sheet and Print gets no background at all.
  if (printConfig.ContainBGImage || mode == RenderMode::Preview) {
    if (mode == RenderMode::Print) {
      // Printing decodes the picture only if its output must.
      if (auto picture = document.Picture.Data()) metafile.Add(StretchPictureCommand{nullptr, sheet, std::move(picture)});
    } else if (auto image = document.Picture.Image()) {
      metafile.Add(StretchPictureCommand{std::move(image), sheet, document.Picture.Data()});
    }
  } else if (mode == RenderMode::PrintPreview) {
    metafile.Add(FillRectCommand{sheet, White});
  }
  // Each frame's box is added before its text, so the text lies over the box, and later frames lie
  // over earlier ones.
  for (int i = 0; i < document.StringFrames.Count(); ++i) {
    const TThStringFrame& frame = *document.StringFrames.Items(i);
    DrawFrameBox(metafile, frame, mode);
    DrawFrameText(frame, metrics, metafile, basicConfig.UseConvertHan2Zen);
  }
  return true;
}

void DrawFrameBox(Metafile& surface, const TThStringFrame& frame, RenderMode mode) {
  // Boxes belong to the main window's preview only; PrintPreview and Print show the sheet without
  // them.
  if (mode != RenderMode::Preview) return;
  const int left = Units(frame.Left);
  const int top = Units(frame.Top);
  surface.Add(FillRectCommand{{left, top, left + Units(frame.Width), top + Units(frame.Height)}, FrameBoxColor});
}
