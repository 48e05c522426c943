// The noshi document: everything that makes up one sheet and is saved in one document file.
#pragma once

#include "common/LocalPath.h"
#include "common/Utf8Text.h"
#include "model/TThNoshiCsvManager.h"
#include "model/TThNoshiLayout.h"
#include "model/TThPaperConfig.h"
#include "model/TThPicture.h"
#include "model/TThStringFrameList.h"

#include <cstdint>
#include <string>

class StreamReader;
class StreamWriter;
class TThBackGroundImage;

namespace DrawMode {
enum : std::uint8_t { Normal = 0, Csv = 1 };
}

// The size of the sheet shown fitted into a preview box, and its scale there.
struct PreviewFitResult {
  std::int64_t ImageWidth = 0;   // whole pixels
  std::int64_t ImageHeight = 0;  // whole pixels
  double PixelsPerInch = 0;      // 0 when the paper or the box has no size
  std::int64_t Left = 0;         // the centred sheet's top-left corner in the box, whole pixels
  std::int64_t Top = 0;
};

class TThNoshiManager {
 public:
  TThNoshiManager();
  TThNoshiManager(const TThNoshiManager&) = delete;
  TThNoshiManager& operator=(const TThNoshiManager&) = delete;

  // Reads a document file. All or nothing: the document changes only when the whole file was read;
  // otherwise it stays as it was and LastError tells why.
  bool LoadFromFile(const LocalPath& path);
  // Writes the document file without ever destroying the previous one: a failed save keeps it.
  bool SaveToFile(const LocalPath& path);
  // The document file's contents, read into this document in place and written from it.
  bool LoadFromStream(StreamReader& stream);
  bool SaveToStream(StreamWriter& stream) const;
  // Empties the document for a new sheet: the Title's text, fonts, background, layout and paper stay.
  void StartNewSheet();

  // The sheet fitted into a preview box of boxWidth × boxHeight pixels, its aspect ratio kept, and
  // centred there (halves to even).
  PreviewFitResult PreviewFit(int boxWidth, int boxHeight) const;
  // The first frame in list order strictly inside which the point (x, y) lies, in pixels of a
  // box of boxWidth × boxHeight in which the sheet is shown fitted and centred; null for none.
  TThStringFrame* HitTestFrame(int x, int y, int boxWidth, int boxHeight) const;
  // Takes the image's number and a copy of its full-size picture, then fits the picture to the paper.
  void SetBackground(const TThBackGroundImage& image);
  // Widens Picture to the paper's aspect ratio at its own height by repeating its edge columns, or
  // crops it about equally on both sides when it is wider; stored as PNG. A picture without pixels, a
  // paper without a size or a result too large to hold leaves Picture as it is.
  void FitBackgroundToPaper();

  // Why the last LoadFromFile or SaveToFile failed, for a message to the user.
  const Utf8Text& LastError() const { return m_lastError; }

  std::uint8_t DrawMode = DrawMode::Normal;
  std::int32_t BackGroundImageNo = 0;
  TThPicture Picture;
  TThStringFrameList StringFrames;
  TThNoshiLayout Layout;
  TThPaperConfig PaperConfig;
  TThNoshiCsvManager CsvManager;

 private:
  void TakeContentsOf(TThNoshiManager& other);

  Utf8Text m_lastError;
};
