// Walking laid-out frames: text comes out frame by frame, each frame's columns from the right.
#include "SjisLiteral.h"

#include "model/TThStringFrame.h"
#include "platform/FontResolver.h"
#include "platform/MetafileSink.h"
#include "platform/MetafileWalker.h"
#include "platform/QtTextMetrics.h"
#include "render/VerticalText.h"

#include <QTest>

namespace {

// Writes what it is handed as text: each column in brackets, fills as "#", pictures as "*".
class RecordingSink : public MetafileSink {
 public:
  void fillRect(const QRectF&, const QTransform&, const QColor&) override { text += u'#'; }
  void drawPicture(const StretchPictureCommand&, const QRectF&, const QTransform&) override {
    text += u'*';
  }
  void drawGlyphs(const PlacedGlyphRun& run) override { text += run.Texts.join(QString()); }
  void beginColumn() override { text += u'['; }
  void endColumn() override { text += u']'; }

  QString text;
};

}  // namespace

class MetafileWalkerTest : public QObject {
  Q_OBJECT

 private slots:
  void framesReadFromTheRightColumn_data() {
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("mergeString");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two columns") << QStringList{u"山田太郎\r\n花子"_qs} << QString() << u"[山田太郎][花子]"_qs;
    QTest::newRow("three columns, one empty") << QStringList{u"一\r\n\r\n三"_qs} << QString() << u"[一][][三]"_qs;
    QTest::newRow("frames one after another")
        << QStringList{u"一\r\n二"_qs, u"三\r\n四"_qs} << QString() << u"[一][二][三][四]"_qs;
    QTest::newRow("single columns one after another")
        << QStringList{u"一"_qs, u"二"_qs, u"三"_qs} << QString() << u"[一][二][三]"_qs;
    QTest::newRow("small line and its reserved column")
        << QStringList{u"\\株式\r\n山田"_qs} << QString() << u"[株式][山田][ ]"_qs;
    QTest::newRow("merge picture in its cell")
        << QStringList{u"寿#様"_qs} << u"株式\r\n会社"_qs << u"[寿株式会社様]"_qs;
  }

  void framesReadFromTheRightColumn() {
    QFETCH(QStringList, frames);
    QFETCH(QString, mergeString);
    QFETCH(QString, expected);
    // GIVEN frames drawn into one sheet, each drawing its columns from the left
    Metafile sheet;
    sheet.SetSize(1169, 827);
    double left = 200;  // mm
    for (const QString& content : frames) {
      TThStringFrame frame(FrameKind::Title);
      frame.Content = Sjis(content.toStdString());
      frame.MergeString = Sjis(mergeString.toStdString());
      frame.Left = left;
      frame.Top = 20;
      frame.Height = 150;
      DrawFrameText(frame, m_metrics, sheet, false);
      left -= 40;
    }
    // WHEN the sheet is walked
    RecordingSink sink;
    m_walker.walk(sheet, QRectF(0, 0, 1169, 827), sink);
    // THEN each frame's columns come from the right, the frames in the order they were drawn
    QCOMPARE(sink.text, expected);
  }

  void risingMarkStartsAnotherFrame() {
    // GIVEN a fill, two marks whose lines rise instead of falling, and a character without a mark
    Metafile sheet;
    sheet.SetSize(100, 100);
    FontDescription font;
    font.Face = Sjis("@ＭＳ 明朝");
    font.Height = 27;
    sheet.Add(FillRectCommand{{0, 0, 10, 10}, 0});
    sheet.Add(TextColumnCommand{0});
    sheet.Add(VerticalCharCommand{font, 50, 10, Sjis("一")});
    sheet.Add(TextColumnCommand{1});
    sheet.Add(VerticalCharCommand{font, 80, 10, Sjis("二")});
    sheet.Add(FillRectCommand{{0, 0, 10, 10}, 0});
    sheet.Add(VerticalCharCommand{font, 80, 10, Sjis("三")});
    // WHEN it is walked
    RecordingSink sink;
    m_walker.walk(sheet, QRectF(0, 0, 100, 100), sink);
    // THEN each rising mark is a frame of its own, and everything comes in the order drawn
    QCOMPARE(sink.text, u"#[一][二]#三"_qs);
  }

 private:
  FontResolver m_fonts;
  QtTextMetrics m_metrics{m_fonts};
  MetafileWalker m_walker{m_fonts};
};

QTEST_MAIN(MetafileWalkerTest)
#include "MetafileWalkerTest.moc"
