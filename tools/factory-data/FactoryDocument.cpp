// FactoryDocument.cpp — default.dat: the sheet a user starts from, with background 0 and 御祝.
#include "FactoryDocument.h"

#include "model/FileIo.h"
#include "model/TThNoshiManager.h"
#include "platform/Cp932Text.h"
#include "platform/FontResolver.h"
#include "platform/QtTextMetrics.h"
#include "render/SheetLayout.h"

#include <QDir>
#include <QFile>

namespace {

constexpr std::int32_t TitleFontSize = 36;  // points
constexpr std::int32_t NameFontSize = 28;
constexpr std::int32_t StartBackground = 0;

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

bool FactoryDocument::write(const QString& folder) {
  const QDir target(folder);
  const QString backgroundPath = target.filePath(QStringLiteral("bg/%1.png").arg(StartBackground));
  TThNoshiManager document;
  std::string background;
  std::string reason;
  // The factory background already has the sheet's proportions, so it is taken as it is.
  if (!ReadWholeFile(LocalPath(backgroundPath), background, reason) ||
      !document.Picture.Assign(PictureKind::Png, std::move(background))) {
    m_error = QStringLiteral("cannot read %1: %2").arg(backgroundPath, QString::fromStdString(reason));
    return false;
  }
  document.BackGroundImageNo = StartBackground;
  document.CsvManager.BackGroundImageNo = StartBackground;
  document.PaperConfig.PaperName = "A4";
  document.PaperConfig.PaperWidth = 297;
  document.PaperConfig.PaperHeight = 210;
  EnsureAllFrameKinds(document);
  TThStringFrame& title = *document.StringFrames.FindByKind(FrameKind::Title);
  title.Content = QStringToSjis(QStringLiteral("御祝")).Bytes;
  title.FontSize = TitleFontSize;
  document.StringFrames.FindByKind(FrameKind::Name)->FontSize = NameFontSize;

  FontResolver fonts;
  QtTextMetrics metrics(fonts);
  SizeFrames(document, metrics, true);
  PlaceFrames(document, true);

  const QString path = target.filePath(QStringLiteral("default.dat"));
  if (!document.SaveToFile(LocalPath(path))) {
    m_error = QStringLiteral("cannot write %1: %2").arg(path, QString::fromStdString(document.LastError()));
    return false;
  }
  return true;
}
