// A document as JSON, texts in UTF-8 and numbers at full precision.
#include "DocumentJson.h"

#include "model/TThNoshiManager.h"
#include "platform/Cp932QString.h"

#include <QJsonArray>

namespace {

// Each frame field goes under its own key; the Cp932 texts become QString so the JSON carries
// Unicode, and FontColor is cast to qint64, one of the integer types QJsonValue takes.
QJsonObject FrameJson(const TThStringFrame& frame) {
  return {{QStringLiteral("kind"), frame.FrameKind},
          {QStringLiteral("left"), frame.Left},
          {QStringLiteral("top"), frame.Top},
          {QStringLiteral("width"), frame.Width},
          {QStringLiteral("height"), frame.Height},
          {QStringLiteral("fontName"), Cp932ToQString(frame.FontName)},
          {QStringLiteral("fontSize"), frame.FontSize},
          {QStringLiteral("fontColor"), static_cast<qint64>(frame.FontColor)},
          {QStringLiteral("lineSpace"), frame.LineSpace},
          {QStringLiteral("fontLayout"), frame.FontLayout},
          {QStringLiteral("fontBold"), frame.FontBold},
          {QStringLiteral("positionFixed"), frame.PositionFixed},
          {QStringLiteral("content"), Cp932ToQString(frame.Content)},
          {QStringLiteral("mergeString"), Cp932ToQString(frame.MergeString)}};
}

// Lists the table's lines as read; the six column indexes come in the order title, title left,
// title right, name, name left, name right, the same order --columns takes.
QJsonObject CsvJson(const TThNoshiCsvManager& csv) {
  QJsonArray lines;
  // Each line is converted from Cp932 on its own, so the array matches Lines index for index.
  for (int i = 0; i < csv.Lines.Count(); ++i) lines.append(Cp932ToQString(csv.Lines.Strings(i)));
  // rowCount comes from Count(), apart from the number of lines listed, and currentLine is the
  // 0-based index that png's --row sets.
  return {{QStringLiteral("autoRebuild"), csv.AutoRebuild},
          {QStringLiteral("backgroundImageNo"), csv.BackGroundImageNo},
          {QStringLiteral("columns"), QJsonArray{csv.ColumnTitle(), csv.ColumnTitleLeft(), csv.ColumnTitleRight(),
                                                 csv.ColumnName(), csv.ColumnNameLeft(), csv.ColumnNameRight()}},
          {QStringLiteral("lines"), lines},
          {QStringLiteral("rowCount"), csv.Count()},
          {QStringLiteral("currentLine"), csv.CurrentLine}};
}

}  // namespace

// Frames come in list order. The picture is given only as its kind, its encoded byte count and its
// size, never its bytes; layout values are the percentages under shorter keys, and the paper size
// is in millimetres, as png reads it.
QJsonObject DocumentJson(const TThNoshiManager& document) {
  QJsonArray frames;
  for (int i = 0; i < document.StringFrames.Count(); ++i) frames.append(FrameJson(*document.StringFrames.Items(i)));
  // The picture and layout are read in place through const references; nothing here changes the
  // document.
  const TThPicture& picture = document.Picture;
  const TThNoshiLayout& layout = document.Layout;
  return {
      {QStringLiteral("drawMode"), document.DrawMode},
      {QStringLiteral("backgroundImageNo"), document.BackGroundImageNo},
      {QStringLiteral("picture"), QJsonObject{{QStringLiteral("kind"), static_cast<int>(picture.Kind())},
                                              {QStringLiteral("bytes"), static_cast<qint64>(picture.Encoded().size())},
                                              {QStringLiteral("width"), picture.Width()},
                                              {QStringLiteral("height"), picture.Height()}}},
      {QStringLiteral("frames"), frames},
      {QStringLiteral("layout"), QJsonObject{{QStringLiteral("horizontalSpace"), layout.HorizontalSpacePercentage},
                                             {QStringLiteral("centerMargin"), layout.CenterMarginPercentage},
                                             {QStringLiteral("upDownMargin"), layout.UpDownMarginPercentage},
                                             {QStringLiteral("post"), layout.PostPercentage},
                                             {QStringLiteral("name"), layout.NamePercentage}}},
      {QStringLiteral("paper"), QJsonObject{{QStringLiteral("name"), Cp932ToQString(document.PaperConfig.PaperName)},
                                            {QStringLiteral("width"), document.PaperConfig.PaperWidth},
                                            {QStringLiteral("height"), document.PaperConfig.PaperHeight}}},
      {QStringLiteral("csv"), CsvJson(document.CsvManager)}};
}
