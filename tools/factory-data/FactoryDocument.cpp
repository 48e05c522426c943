// FactoryDocument.cpp — default.dat: the sheet a user starts from, with background 0 and 御祝.
#include "FactoryDocument.h"

#include "model/FileIo.h"
#include "model/FileLimits.h"
#include "model/TThNoshiManager.h"
#include "platform/Cp932QString.h"
#include "platform/FontResolver.h"
#include "platform/LocalPathQString.h"
#include "platform/QtTextMetrics.h"
#include "platform/Utf8QString.h"
#include "render/SheetLayout.h"

#include <QDir>

namespace {

// How each frame is set, as a print shop sets a noshi: the title large and compact in the middle of
// its area, whatever its length; the names as columns half an em apart ending on one line, so that
// a couple's given names stand side by side; the post small just above the name; side frames from
// the top, but the lower left one, which holds 外一同, from the bottom.
struct FrameSetting {
  std::uint8_t kind;
  std::int32_t fontSize;  // points
  std::uint8_t fontLayout;
  std::int32_t lineSpace;  // percent of the column width
};

constexpr FrameSetting FrameSettings[] = {
    {FrameKind::Title, 54, FontLayout::Center, 0},     {FrameKind::TitleLeft, 20, FontLayout::Top, 50},
    {FrameKind::TitleRight, 20, FontLayout::Top, 50},  {FrameKind::Name, 36, FontLayout::Bottom, 50},
    {FrameKind::NameLeft, 20, FontLayout::Bottom, 50}, {FrameKind::NameRight, 20, FontLayout::Top, 50},
    {FrameKind::Post, 16, FontLayout::Bottom, 50},
};

constexpr std::int32_t StartBackground = 0;

}  // namespace

bool FactoryDocument::write(const QString& folder) {
  const QDir target(folder);
  const QString backgroundPath = target.filePath(QStringLiteral("bg/%1.png").arg(StartBackground));
  TThNoshiManager document;
  std::string background;
  Utf8Text reason;
  // The factory background already has the sheet's proportions, so it is taken as it is.
  if (!ReadWholeFile(QStringToLocalPath(backgroundPath), background, reason, MaxPictureFileBytes) ||
      !document.Picture.Assign(PictureKind::Png, std::move(background))) {
    m_error = QStringLiteral("cannot read %1: %2").arg(backgroundPath, Utf8ToQString(reason));
    return false;
  }
  document.BackGroundImageNo = StartBackground;
  document.CsvManager.BackGroundImageNo = StartBackground;
  document.PaperConfig.PaperName = Cp932Text("A4");
  document.PaperConfig.PaperWidth = 297;
  document.PaperConfig.PaperHeight = 210;
  EnsureAllFrameKinds(document);
  for (const FrameSetting& setting : FrameSettings) {
    TThStringFrame& frame = *document.StringFrames.FindByKind(setting.kind);
    frame.FontSize = setting.fontSize;
    frame.FontLayout = setting.fontLayout;
    frame.LineSpace = setting.lineSpace;
  }
  const Cp932Encoding title = QStringToCp932(QStringLiteral("御祝"));
  if (!title) {
    m_error = QStringLiteral("the title cannot be held in code page 932");
    return false;
  }
  document.StringFrames.FindByKind(FrameKind::Title)->Content = *title.text();

  FontResolver fonts;
  QtTextMetrics metrics(fonts);
  SizeFrames(document, metrics, true);
  PlaceFrames(document, true);

  const QString path = target.filePath(QStringLiteral("default.dat"));
  if (!document.SaveToFile(QStringToLocalPath(path))) {
    m_error = QStringLiteral("cannot write %1: %2").arg(path, Utf8ToQString(document.LastError()));
    return false;
  }
  return true;
}
