// The noshi document: everything that makes up one sheet and is saved in one document file.
#include "model/TThNoshiManager.h"

#include "model/FileIo.h"
#include "model/FileLimits.h"
#include "model/PictureRecord.h"
#include "model/StreamReader.h"
#include "model/StreamWriter.h"
#include "model/TThBackGroundImage.h"

#include "common/UnitConversion.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {
constexpr const char* DocumentHeader = "NOSHI_MANAGER";
constexpr std::size_t BytesPerPixel = 4;

// A damaged document file may hold any doubles as the paper's size (mm); only a positive finite
// size can be fitted to.
bool PaperHasSize(const TThPaperConfig& paper) {
  return std::isfinite(paper.PaperWidth) && std::isfinite(paper.PaperHeight) && paper.PaperWidth > 0 &&
         paper.PaperHeight > 0;
}

bool FrameContains(const TThStringFrame& frame, double x, double y) {
  return frame.Left < x && x < frame.Left + frame.Width && frame.Top < y && y < frame.Top + frame.Height;
}

bool HoldsItsPixels(const RasterImage& image) {
  return RasterImage::SizeAllowed(image.Width, image.Height) &&
         image.Pixels.size() == static_cast<std::size_t>(image.Width) * image.Height * BytesPerPixel;
}

// The width (pixels) that gives a picture height pixels high the paper's aspect ratio; 0 when no
// picture of that width could be held.
std::int64_t WidthForPaper(int height, const TThPaperConfig& paper) {
  const double exact = height * paper.PaperWidth / paper.PaperHeight;
  // Bounded before rounding, since converting a double beyond the integer range is undefined.
  if (!(exact <= static_cast<double>(RasterImage::MaxPixels))) return 0;
  return RoundHalfEven(exact);
}

// source drawn with its left edge at column x0 of a picture width pixels wide and as high as
// source; columns beside it repeat its edge columns, and a negative x0 crops it on the left.
RasterImage PlaceWithEdges(const RasterImage& source, int width, int x0) {
  RasterImage target;
  target.Width = width;
  target.Height = source.Height;
  target.Pixels.resize(static_cast<std::size_t>(width) * source.Height * BytesPerPixel);
  const int first = std::max(x0, 0);                   // first target column showing the source
  const int end = std::min(x0 + source.Width, width);  // one past the last such column
  const std::size_t sourceRow = static_cast<std::size_t>(source.Width) * BytesPerPixel;
  const std::size_t targetRow = static_cast<std::size_t>(width) * BytesPerPixel;
  for (int y = 0; y < source.Height; ++y) {
    const std::uint8_t* from = source.Pixels.data() + y * sourceRow;
    std::uint8_t* to = target.Pixels.data() + y * targetRow;
    std::memcpy(to + first * BytesPerPixel, from + (first - x0) * BytesPerPixel, (end - first) * BytesPerPixel);
    const std::uint8_t* rightmost = from + sourceRow - BytesPerPixel;
    for (int x = 0; x < first; ++x) std::memcpy(to + x * BytesPerPixel, from, BytesPerPixel);
    for (int x = end; x < width; ++x) std::memcpy(to + x * BytesPerPixel, rightmost, BytesPerPixel);
  }
  return target;
}
}  // namespace

TThNoshiManager::TThNoshiManager() = default;

bool TThNoshiManager::LoadFromStream(StreamReader& stream) {
  stream.ReadFileHeader();
  stream.ReadByte(DrawMode);
  stream.ReadInt32(BackGroundImageNo);
  ReadPicture(Picture, stream);
  StringFrames.LoadFromStream(stream);
  Layout.LoadFromStream(stream);
  PaperConfig.LoadFromStream(stream);
  CsvManager.LoadFromStream(stream);
  CsvManager.BackGroundImageNo = BackGroundImageNo;
  return !stream.Failed();
}

bool TThNoshiManager::SaveToStream(StreamWriter& stream) const {
  stream.WriteFileHeader(DocumentHeader);
  stream.WriteByte(DrawMode);
  stream.WriteInt32(BackGroundImageNo);
  WritePicture(Picture, stream);
  StringFrames.SaveToStream(stream);
  Layout.SaveToStream(stream);
  PaperConfig.SaveToStream(stream);
  CsvManager.SaveToStream(stream);
  return !stream.Failed();
}

bool TThNoshiManager::LoadFromFile(const LocalPath& path) {
  try {
    std::string data;
    if (!ReadWholeFile(path, data, m_lastError, MaxDocumentFileBytes)) return false;
    // Read into a fresh document, so that a damaged file changes nothing of the open one.
    TThNoshiManager loaded;
    StreamReader stream(data);
    if (!loaded.LoadFromStream(stream)) {
      // The header is not checked on a file that reads, as older files may rely on; one that
      // fails without it is another kind of file, whatever the reader stumbled on first.
      StreamWriter header;
      header.WriteString(DocumentHeader);
      m_lastError = data.starts_with(header.Buffer()) ? stream.Error() : Utf8Text("ケルヴァンの文書ではありません");
      return false;
    }
    TakeContentsOf(loaded);
    m_lastError.clear();
    return true;
  } catch (const std::bad_alloc&) {
    m_lastError = Utf8Text("メモリが足りないため読み込めません");
    return false;
  }
}

bool TThNoshiManager::SaveToFile(const LocalPath& path) {
  StreamWriter stream;
  if (!SaveToStream(stream)) {
    m_lastError = Utf8Text("文書が大きすぎて保存できません");
    return false;
  }
  if (!ReplaceFileContents(path, stream.Buffer(), m_lastError)) return false;
  m_lastError.clear();
  return true;
}

void TThNoshiManager::StartNewSheet() {
  CsvManager.Reset();
  DrawMode = DrawMode::Normal;
  for (int i = 0; i < StringFrames.Count(); ++i)
    if (StringFrames.Items(i)->FrameKind != FrameKind::Title) StringFrames.Items(i)->Content.clear();
}

PreviewFitResult TThNoshiManager::PreviewFit(int boxWidth, int boxHeight) const {
  if (!PaperHasSize(PaperConfig) || boxWidth <= 0 || boxHeight <= 0) return {};
  const double width = PaperConfig.PaperWidth;
  const double height = PaperConfig.PaperHeight;
  const BoxSize image = FitInBox(width, height, boxWidth, boxHeight);
  PreviewFitResult fit;
  fit.ImageWidth = image.Width;
  fit.ImageHeight = image.Height;
  fit.PixelsPerInch = image.Width > image.Height ? static_cast<double>(image.Width) / MmToInch(width)
                                                 : static_cast<double>(image.Height) / MmToInch(height);
  fit.Left = RoundHalfEven(static_cast<double>(boxWidth - fit.ImageWidth) / 2);
  fit.Top = RoundHalfEven(static_cast<double>(boxHeight - fit.ImageHeight) / 2);
  return fit;
}

TThStringFrame* TThNoshiManager::HitTestFrame(int x, int y, int boxWidth, int boxHeight) const {
  const PreviewFitResult fit = PreviewFit(boxWidth, boxHeight);
  if (!(fit.PixelsPerInch > 0)) return nullptr;
  const double xMm = PixelToMm(x - fit.Left, fit.PixelsPerInch);
  const double yMm = PixelToMm(y - fit.Top, fit.PixelsPerInch);
  for (int i = 0; i < StringFrames.Count(); ++i)
    if (FrameContains(*StringFrames.Items(i), xMm, yMm)) return StringFrames.Items(i);
  return nullptr;
}

void TThNoshiManager::SetBackground(const TThBackGroundImage& image) {
  BackGroundImageNo = image.Number;
  Picture = image.FullImage;
  CsvManager.BackGroundImageNo = image.Number;
  FitBackgroundToPaper();
}

void TThNoshiManager::FitBackgroundToPaper() {
  if (!PaperHasSize(PaperConfig)) return;
  const std::shared_ptr<const RasterImage> source = Picture.Image();
  if (!source || !HoldsItsPixels(*source)) return;
  const std::int64_t width = WidthForPaper(source->Height, PaperConfig);
  // Checked before the width × height × 4 bytes are allocated: a paper of extreme proportions
  // asks for any width.
  if (!RasterImage::SizeAllowed(width, source->Height)) return;
  const int x0 = static_cast<int>(width / 2) - source->Width / 2;
  TThPicture fitted;
  // Encoded aside, so that a failed encoding leaves the picture as it was.
  if (fitted.AssignImage(PlaceWithEdges(*source, static_cast<int>(width), x0))) Picture = std::move(fitted);
}

void TThNoshiManager::TakeContentsOf(TThNoshiManager& other) {
  DrawMode = other.DrawMode;
  BackGroundImageNo = other.BackGroundImageNo;
  Picture = std::move(other.Picture);
  StringFrames = std::move(other.StringFrames);
  Layout = other.Layout;
  PaperConfig = std::move(other.PaperConfig);
  CsvManager = std::move(other.CsvManager);
}
