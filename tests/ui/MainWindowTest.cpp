// The main window driven headless: start-up, the input panel in both modes, the close question.
#include "Cp932Literal.h"
#include "MainWindowSession.h"

#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "platform/Cp932QString.h"
#include "platform/LocalPathQString.h"
#include "ui/ImageButton.h"
#include "ui/InputPanel.h"
#include "ui/NoshiSession.h"
#include "ui/TFormMain.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// Reads the Title frame's CP932 content as a QString; the document must have a Title frame.
QString TitleOf(const TThNoshiManager& document) {
  return Cp932ToQString(document.StringFrames.FindByKind(FrameKind::Title)->Content);
}

// Collects the item texts in order, so that a whole list can be checked in a single QCOMPARE.
QStringList Items(const QComboBox& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.itemText(i);
  return items;
}

}  // namespace

// Each slot builds its own MainWindowSession, so each test starts from fresh data and documents
// folders with factory files and no saved settings.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void windowHasTheDesignedAreas() {
    MainWindowSession session;
    TFormMain& window = session.start();
    QCOMPARE(window.windowTitle(), u"ケルヴァン"_qs);
    QCOMPARE(window.minimumSize(), QSize(950, 700));
    QCOMPARE(session.widget("PanelTopMenu")->height(), 72);
    QCOMPARE(session.widget("PanelEdit")->width(), 295);
    QWidget* preview = session.widget("PanelMain");
    QCOMPARE(preview->palette().color(QPalette::Window), QColor(Qt::black));
    // geometry().right() is x + width - 1, so this holds only when the preview reaches the
    // window's right edge.
    QVERIFY(preview->geometry().right() == window.width() - 1);
    auto* pages = session.find<QTabWidget>("PCDrawMode");
    // The page tabs are hidden, so the mode is switched only by the mode buttons.
    QVERIFY(!pages->tabBar()->isVisible());
    // QVERIFY2 prints the missing name, so a failure says which control is absent.
    for (const char* name : {"pngBtnNew",
                             "pngBtnOpen",
                             "pngBtnSave",
                             "pngBtnChangePenColor",
                             "pngBtnChangeBGImage",
                             "pngBtnAdjustStrFrame",
                             "pngBtnConfigLayout",
                             "pngBtnConfigBasic",
                             "pngBtnConfigNoshiTemplate",
                             "pngBtnManual",
                             "pngBtnSelectNoshiTemplate",
                             "pngBtnChangeDrawModeToCsv",
                             "pngBtnLoadCsvFile",
                             "pngBtnClearCsv",
                             "pngBtnChangeDrawModeToNomal",
                             "pngBtnPrevLine",
                             "pngBtnNextLine",
                             "pngBtnFirstLine",
                             "pngBtnLastLine",
                             "pngBtnPrint",
                             "ImgBGTop",
                             "ImgBGLeftNomal",
                             "ImgBGCsvControl",
                             "TabSheetNomal",
                             "TabSheetCsv",
                             "PanelCsvControl",
                             "PanelPrintBtn",
                             "ImgPreview",
                             "ShapeStringFrame",
                             "lblDiplayLine"})
      QVERIFY2(window.findChild<QWidget*>(QString::fromLatin1(name)) != nullptr, name);
    // The six dialogs exist once each, made in this order.
    QStringList dialogs;
    // FindDirectChildrenOnly limits the list to dialogs parented directly to the window, and
    // findChildren returns them in the order they were created.
    for (QDialog* dialog : window.findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
      dialogs << dialog->objectName() + u':' + dialog->windowTitle();
    QCOMPARE(dialogs,
             QStringList({u"TFormEditContent:編集"_qs, u"TFormConfigBasic:基本設定"_qs,
                          u"TFormConfigLayout:文字枠レイアウト設定"_qs, u"TFormConfigTemplate:テンプレート設定"_qs,
                          u"TFormSelectTemplate:テンプレート選択"_qs, u"TFormPrint:印刷プレビュー"_qs}));
    session.saveScreenshot(u"main-window.png"_qs);
  }

  void startsWithTheDefaultDocumentUnmodified() {
    MainWindowSession session;
    TFormMain& window = session.start();
    QVERIFY(session.messages.Messages.isEmpty());
    QVERIFY(!window.session().isModified());
    QCOMPARE(TitleOf(window.session().document()), u"御祝"_qs);
    QCOMPARE(session.find<QLineEdit>("EditNoshiTitle")->text(), u"御祝"_qs);
    // A fresh start shows the normal input page, not the CSV page.
    QCOMPARE(session.find<QTabWidget>("PCDrawMode")->currentWidget()->objectName(), u"TabSheetNomal"_qs);
    // The data folder's defaults stand: the save folder exists, the dialogs open there.
    QVERIFY(QDir(session.documentsFolder() + u"Kelvane"_qs).exists());
    // The proposed name and the patterns lie in the Kelvane folder under the documents folder; the
    // filter pairs its caption and pattern with a "|".
    QCOMPARE(window.session().SaveDialogNoshiFile().ProposedName,
             session.documentsFolder() + u"Kelvane/新しいケルヴァンファイル"_qs);
    QCOMPARE(window.session().SaveDialogNoshiFile().Filter, u"ケルヴァンファイル|*.kvd"_qs);
    QCOMPARE(window.session().SaveDialogNoshiFile().DefaultExtension, u"kvd"_qs);
    QCOMPARE(window.session().OpenDialogNoshiFile().ProposedName, session.documentsFolder() + u"Kelvane/*.kvd"_qs);
    QCOMPARE(window.session().OpenDialogCsv().Filter, u"CSVファイル|*.csv"_qs);
    QCOMPARE(window.session().OpenDialogCsv().ProposedName, session.documentsFolder() + u"Kelvane/*.csv"_qs);
  }

  void missingStartUpFileIsReportedAndTheDefaultShown_data() {
    QTest::addColumn<QString>("startUpFile");
    // Both rows ask for a start-up file that cannot be read: one gives no path at all, the other a
    // file that is not there.
    QTest::newRow("empty path") << QString();
    QTest::newRow("file gone") << u"/nowhere/消えた.kvd"_qs;
  }

  void missingStartUpFileIsReportedAndTheDefaultShown() {
    QFETCH(QString, startUpFile);
    MainWindowSession session;
    // The settings go into the data folder's basic.dat before start(), so the window reads them as
    // it starts up.
    TThBasicConfig config(Cp932(session.documentsFolder()));
    config.UseStartUpFile = true;
    config.StartUpFilePath = Cp932(startUpFile);
    QVERIFY(config.SaveToFile(session.dataPath("basic.dat")));
    TFormMain& window = session.start();
    // Exactly one message is shown, and the default document is still loaded and unmodified.
    QCOMPARE(session.messages.Messages.size(), 1);
    QCOMPARE(session.messages.Messages[0].Caption, u"ケルヴァン"_qs);
    QCOMPARE(session.messages.Messages[0].Text, u"起動時に読み込むファイルの読み込みに失敗しました"_qs);
    QCOMPARE(TitleOf(window.session().document()), u"御祝"_qs);
    QVERIFY(!window.session().isModified());
  }

  void startUpFileIsShownWhenItExists() {
    MainWindowSession session;
    // The start-up file differs from the default only in its title, so the title shows which
    // document was loaded.
    const QString path = session.writeDocument(u"起動.kvd"_qs, [](TThNoshiManager& document) {
      document.StringFrames.FindByKind(FrameKind::Title)->Content = Cp932(u"御礼"_qs);
    });
    TThBasicConfig config(Cp932(session.documentsFolder()));
    config.UseStartUpFile = true;
    config.StartUpFilePath = Cp932(path);
    QVERIFY(config.SaveToFile(session.dataPath("basic.dat")));
    TFormMain& window = session.start();
    QVERIFY(session.messages.Messages.isEmpty());
    QCOMPARE(TitleOf(window.session().document()), u"御礼"_qs);
  }

  void damagedDefaultDocumentStillGivesASheetToTypeOn() {
    MainWindowSession session;
    // The installed default.dat is overwritten with two bytes after the constructor copied it, so
    // the window starts against a damaged default.
    QFile damaged(LocalPathToQString(session.dataPath("default.dat")));
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("\x01\x02", 2);
    damaged.close();
    TFormMain& window = session.start();
    QCOMPARE(session.messages.Messages.size(), 1);
    QVERIFY(session.messages.Messages[0].Text.contains(u"default.dat"_qs));
    // Even with the default unreadable, the document has a 297 mm wide sheet, and typing into the
    // title still reaches the Title frame.
    QCOMPARE(window.session().document().PaperConfig.PaperWidth, 297.0);
    MainWindowSession::commitText(session.find<QLineEdit>("EditNoshiTitle"), u"寸志"_qs);
    QCOMPARE(TitleOf(window.session().document()), u"寸志"_qs);
  }

  void commandLineDocument() {
    MainWindowSession session;
    TFormMain& window = session.start();
    // A missing file: nothing happens, nothing is said.
    window.OpenStartupDocument(session.documentsFolder() + u"ない.kvd"_qs);
    QVERIFY(session.messages.Messages.isEmpty());
    QCOMPARE(TitleOf(window.session().document()), u"御祝"_qs);
    const QString path = session.writeDocument(u"引数.kvd"_qs, [](TThNoshiManager& document) {
      document.StringFrames.FindByKind(FrameKind::Title)->Content = Cp932(u"内祝"_qs);
    });
    window.OpenStartupDocument(path);
    QCOMPARE(TitleOf(window.session().document()), u"内祝"_qs);
    QCOMPARE(session.find<QLineEdit>("EditNoshiTitle")->text(), u"内祝"_qs);
    // A document just opened counts as unmodified, although the title box was refilled from it.
    QVERIFY(!window.session().isModified());
  }

  void closeQuestionFollowsModified() {
    MainWindowSession session;
    TFormMain& window = session.start();
    // GIVEN nothing changed: the plain quit question; No keeps the window
    QVERIFY(!window.close());
    QCOMPARE(session.messages.Questions.size(), 1);
    QCOMPARE(session.messages.Questions[0].Caption, u"ケルヴァン"_qs);
    QCOMPARE(session.messages.Questions[0].Text, u"「ケルヴァン」を終了してよろしいですか？"_qs);
    QVERIFY(window.isVisible());
    // WHEN the title is typed, THEN the unsaved-data question; Yes closes
    QTest::keyClicks(session.find<QLineEdit>("EditNoshiTitle"), u"x"_qs);
    QVERIFY(window.session().isModified());
    // The answers are used in order: false refuses the second close and true lets the third one
    // through, so each close asks exactly one question.
    session.messages.Answers = {false, true};
    QVERIFY(!window.close());
    QCOMPARE(session.messages.Questions[1].Text,
             u"編集中のデータは保存されていません。保存せず処理を続行しますか？"_qs);
    QVERIFY(window.close());
    QCOMPARE(session.messages.Questions.size(), 3);
  }

  void typedTextGoesIntoTheFrames() {
    MainWindowSession session;
    TFormMain& window = session.start();
    auto* title = session.find<QLineEdit>("EditNoshiTitle");
    title->clear();
    // Full-width letters, kanji and half-width katakana with a separate voicing mark can all be
    // held in CP932, and the cursor ends up after the committed text.
    MainWindowSession::commitText(title, u"ＡＢ御礼ｶﾞ"_qs);
    QCOMPARE(TitleOf(window.session().document()), u"ＡＢ御礼ｶﾞ"_qs);
    QCOMPARE(title->cursorPosition(), title->text().size());
    auto* names = session.find<QPlainTextEdit>("MemoNameList");
    names->setPlainText(u"山田太郎"_qs);
    const double oneColumn = window.session().document().StringFrames.FindByKind(FrameKind::Name)->Width;
    names->setPlainText(u"山田太郎\n鈴木花子\n佐藤一郎"_qs);
    // Three lines are three columns side by side in the one Name frame.
    const double threeColumns = window.session().document().StringFrames.FindByKind(FrameKind::Name)->Width;
    // The margin of 2.5 rather than 3 allows for spacing that does not grow with each line.
    QVERIFY2(threeColumns > 2.5 * oneColumn, qPrintable(u"%1 / %2"_qs.arg(threeColumns).arg(oneColumn)));
    // Lines are stored in the frame joined by CR LF, while the memo uses LF.
    QCOMPARE(window.session().document().StringFrames.FindByKind(FrameKind::Name)->Content,
             Cp932(u"山田太郎\r\n鈴木花子\r\n佐藤一郎"_qs));
    // The number of frames stays at seven; names add columns, not frames.
    QCOMPARE(window.session().document().StringFrames.Count(), 7);
    QVERIFY(window.session().isModified());
  }

  void brushButtonWritesTitleAndNamesWithABrush() {
    // GIVEN the default document with a name, saved
    MainWindowSession session;
    TFormMain& window = session.start();
    session.find<QPlainTextEdit>("MemoNameList")->setPlainText(u"山田太郎"_qs);
    // After marking the state saved, isModified below can only be true because of the click.
    window.session().history().markSaved();
    auto* brush = session.find<ImageButton>("pngBtnBrushFont");
    QVERIFY(brush->isEnabled());
    QWidget* preview = session.widget("ImgPreview");
    // The preview is grabbed before the click, so a redraw is seen as a change in pixels.
    const QImage before = preview->grab().toImage();
    // WHEN the brush button is clicked once
    session.click("pngBtnBrushFont");
    // THEN the title and the names are in the brush face, the other frames keep theirs, the
    // document is modified and the sheet drawn again
    const TThNoshiManager& document = window.session().document();
    for (int i = 0; i < document.StringFrames.Count(); ++i) {
      const TThStringFrame& frame = *document.StringFrames.Items(i);
      const bool brushed = frame.FrameKind == FrameKind::Title || frame.FrameKind == FrameKind::Name;
      // Only the Title and Name frames take the brush face; every other frame keeps the default
      // face.
      QCOMPARE(Cp932ToQString(frame.FontName), brushed ? u"@KouzanBrushFont"_qs : u"@ＭＳ 明朝"_qs);
    }
    QVERIFY(window.session().isModified());
    QVERIFY(preview->grab().toImage() != before);
    session.saveScreenshot(u"main-window-brush.png"_qs);
    // AND in CSV mode the same command stands on its page, for the CSV-fed title and names
    for (int i = 0; i < window.session().document().StringFrames.Count(); ++i)
      window.session().document().StringFrames.Items(i)->FontName = Cp932Text("@IPAMincho");
    // The fonts were first set straight on the document to one face, so the CSV-mode click has to
    // change them again to pass.
    session.click("pngBtnChangeDrawModeToCsv");
    auto* brushInCsvMode = session.find<ImageButton>("pngBtnBrushFontCsv");
    QVERIFY(brushInCsvMode->isVisible() && brushInCsvMode->isEnabled());
    session.click("pngBtnBrushFontCsv");
    QCOMPARE(Cp932ToQString(document.StringFrames.FindByKind(FrameKind::Name)->FontName), u"@KouzanBrushFont"_qs);
    // Post keeps the face it was given, so the command in CSV mode also changes only the title and
    // names.
    QCOMPARE(Cp932ToQString(document.StringFrames.FindByKind(FrameKind::Post)->FontName), u"@IPAMincho"_qs);
  }

  void characterShiftJisCannotHoldIsRefused() {
    MainWindowSession session;
    TFormMain& window = session.start();
    auto* title = session.find<QLineEdit>("EditNoshiTitle");
    // This character cannot be held in CP932; the message names it, and both the box and the frame
    // keep the old title.
    MainWindowSession::commitText(title, u"𠮷"_qs);
    QCOMPARE(session.messages.Messages.size(), 1);
    QVERIFY(session.messages.Messages[0].Text.contains(u"𠮷"_qs));
    QCOMPARE(title->text(), u"御祝"_qs);
    QCOMPARE(TitleOf(window.session().document()), u"御祝"_qs);
    // The box goes on taking what it can hold.
    MainWindowSession::commitText(title, u"い"_qs);
    // The refused input does not block the box: the next character is added at the end.
    QCOMPARE(TitleOf(window.session().document()), u"御祝い"_qs);
  }

  void typingKeepsTheSavedColumnChoices() {
    // GIVEN a document in normal mode whose CSV table chose columns, shown first in this run
    MainWindowSession session;
    const QString path = session.writeDocument(u"列.kvd"_qs, [&](TThNoshiManager& document) {
      // A QVERIFY that fails inside the lambda returns only from the lambda; the test is already
      // marked as failed.
      QVERIFY(document.CsvManager.LoadCsvFile(session.writeCsv(u"a.csv"_qs, "A,B,C\r\nD,E,F\r\n")));
      document.CsvManager.SetColumnTitle(2);
      document.CsvManager.SetColumnName(1);
    });
    TFormMain& window = session.start();
    window.OpenStartupDocument(path);
    // WHEN the user types a title
    MainWindowSession::commitText(session.find<QLineEdit>("EditNoshiTitle"), u"様"_qs);
    // THEN the choices stay as saved
    QCOMPARE(window.session().document().CsvManager.ColumnTitle(), 2);
    QCOMPARE(window.session().document().CsvManager.ColumnName(), 1);
    // -1 is how an unchosen column reads back, so typing has set no new columns.
    QCOMPARE(window.session().document().CsvManager.ColumnTitleLeft(), -1);
  }

  void csvModeShowsRowsAndSteps() {
    MainWindowSession session;
    const QString path = session.writeDocument(u"三行.kvd"_qs, [&](TThNoshiManager& document) {
      document.DrawMode = DrawMode::Csv;
      // The three lines have 4, 6 and 1 fields, so the widest line gives six columns, and the
      // first line gives the texts for columns 1 to 4.
      QVERIFY(document.CsvManager.LoadCsvFile(session.writeCsv(u"b.csv"_qs, "a,b,c,d\r\ne,f,g,h,i,j\r\nk\r\n")));
      document.CsvManager.SetColumnTitle(0);
    });
    TFormMain& window = session.start();
    window.OpenStartupDocument(path);
    QCOMPARE(session.find<QTabWidget>("PCDrawMode")->currentWidget()->objectName(), u"TabSheetCsv"_qs);
    QVERIFY(session.widget("PanelCsvControl")->isVisible());
    auto* line = session.find<QLabel>("lblDiplayLine");
    // The label shows the current row and the row count, starting from row 1.
    QCOMPARE(line->text(), u"1/3"_qs);
    // Lines of 4 and 6 fields offer six columns in every list, each with the first row's text.
    const QStringList columns{u"未選択"_qs,   u"1列目　a"_qs, u"2列目　b"_qs, u"3列目　c"_qs,
                              u"4列目　d"_qs, u"5列目"_qs,    u"6列目"_qs};
    for (const char* name : {"CBCsvIndexTitle", "CBCsvIndexTitleLeft", "CBCsvIndexTitleRight", "CBCsvIndexName",
                             "CBCsvIndexNameLeft", "CBCsvIndexNameRight"})
      QCOMPARE(Items(*session.find<QComboBox>(name)), columns);
    // A combo's index is its column plus one: column 0 is item 1, and -1 for an unchosen column is
    // item 0, "未選択".
    QCOMPARE(session.find<QComboBox>("CBCsvIndexTitle")->currentIndex(), 1);
    QCOMPARE(session.find<QComboBox>("CBCsvIndexName")->currentIndex(), 0);

    // Three steps forward from row 1 go through 2 and 3 and wrap back to 1, and one step back from
    // row 1 wraps to row 3.
    for (int i = 0; i < 3; ++i) session.click("pngBtnNextLine");
    QCOMPARE(line->text(), u"1/3"_qs);
    session.click("pngBtnPrevLine");
    QCOMPARE(line->text(), u"3/3"_qs);
    session.click("pngBtnFirstLine");
    QCOMPARE(line->text(), u"1/3"_qs);
    session.click("pngBtnLastLine");
    QCOMPARE(line->text(), u"3/3"_qs);
    QVERIFY2(!window.session().isModified(), "stepping through rows changes nothing to save");
    session.saveScreenshot(u"main-window-csv.png"_qs);

    // Choosing "未選択" for the title stores no column, and the other five lists are stored as shown.
    session.find<QComboBox>("CBCsvIndexTitle")->setCurrentIndex(0);
    QCOMPARE(window.session().document().CsvManager.ColumnTitle(), -1);
    QCOMPARE(window.session().document().CsvManager.ColumnName(), -1);
    session.find<QComboBox>("CBCsvIndexNameRight")->setCurrentIndex(6);
    // Item 6 is stored as column 5, the same minus-one mapping in the other direction.
    QCOMPARE(window.session().document().CsvManager.ColumnNameRight(), 5);
    QVERIFY(window.session().isModified());
  }

  void columnListsShowTheFirstRowsTexts_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("item");
    // The item shows the column number, an ideographic space and the field text; an empty field
    // shows the number alone.
    QTest::newRow("name") << u"山田太郎"_qs << u"2列目　山田太郎"_qs;
    QTest::newRow("empty field") << QString() << u"2列目"_qs;
    // The line break inside the field is shown as a space, so the item stays on one line.
    QTest::newRow("line break inside quotes") << u"営業部\n課長"_qs << u"2列目　営業部 課長"_qs;
    QTest::newRow("twelve characters stay whole")
        << u"一二三四五六七八九十壱弐"_qs << u"2列目　一二三四五六七八九十壱弐"_qs;
    // Twelve characters are kept, and anything longer is cut to twelve characters followed by "…".
    QTest::newRow("longer is cut with an ellipsis")
        << u"株式会社山田商店営業本部第一営業部"_qs << u"2列目　株式会社山田商店営業本部…"_qs;
  }
  void columnListsShowTheFirstRowsTexts() {
    QFETCH(QString, field);
    QFETCH(QString, item);
    // GIVEN a list filled for a first row whose second field is field
    QComboBox list;
    // The first row has only two fields while three columns are listed, so the third item shows
    // its number alone; the last argument 2 becomes the current index.
    InputPanel::FillColumnCombo(list, {u"御祝"_qs, field}, 3, 2);
    // THEN the column shows its number and the text, the others theirs, and the choice is kept
    QCOMPARE(Items(list), (QStringList{u"未選択"_qs, u"1列目　御祝"_qs, item, u"3列目"_qs}));
    QCOMPARE(list.currentIndex(), 2);
  }

  void csvModeWithoutATableShowsOnlyItsButtons() {
    MainWindowSession session;
    TFormMain& window = session.start();
    // The Name frame is written straight to the document, not typed, so finding it in the memo
    // later shows that the panel is filled from the document.
    window.session().document().StringFrames.FindByKind(FrameKind::Name)->Content = Cp932(u"山田"_qs);
    session.click("pngBtnChangeDrawModeToCsv");
    QCOMPARE(int(window.session().document().DrawMode), int(DrawMode::Csv));
    QVERIFY(window.session().isModified());
    QCOMPARE(session.find<QTabWidget>("PCDrawMode")->currentWidget()->objectName(), u"TabSheetCsv"_qs);
    // Without a loaded table, the CSV page hides the row controls and offers only its buttons,
    // such as loading a file, and every column list holds only "未選択".
    QVERIFY(!session.widget("PanelCsvControl")->isVisible());
    QVERIFY(session.widget("pngBtnLoadCsvFile")->isVisible());
    QCOMPARE(Items(*session.find<QComboBox>("CBCsvIndexTitle")), QStringList{u"未選択"_qs});
    // Back in normal mode the typed texts are there as before.
    session.click("pngBtnChangeDrawModeToNomal");
    QCOMPARE(int(window.session().document().DrawMode), int(DrawMode::Normal));
    QCOMPARE(TitleOf(window.session().document()), u"御祝"_qs);
    QCOMPARE(session.find<QPlainTextEdit>("MemoNameList")->toPlainText(), u"山田"_qs);
  }

  void unknownDrawModeIsReportedAndKept() {
    MainWindowSession session;
    // 7 is neither Normal nor Csv, and the document still opens, showing the normal page.
    const QString path = session.writeDocument(u"七.kvd"_qs, [](TThNoshiManager& document) { document.DrawMode = 7; });
    TFormMain& window = session.start();
    window.OpenStartupDocument(path);
    QCOMPARE(session.find<QTabWidget>("PCDrawMode")->currentWidget()->objectName(), u"TabSheetNomal"_qs);
    session.click("pngBtnChangeDrawModeToCsv");
    QCOMPARE(session.messages.Messages.size(), 1);
    QCOMPARE(session.messages.Messages[0].Text, u"正しくない描画モードが設定されました"_qs);
    // The refused switch leaves the unknown mode in place and does not mark the document modified.
    QCOMPARE(int(window.session().document().DrawMode), 7);
    QVERIFY(!window.session().isModified());
  }
};

// QTEST_MAIN creates the application object and runs the slots in the order they are declared,
// with the data rows before each data-driven slot.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
