// The basic settings dialog: every change stored in the settings and in basic.dat at once.
#include "Cp932Literal.h"
#include "MainWindowSession.h"

#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "platform/Cp932QString.h"
#include "platform/LocalPathQString.h"
#include "ui/ColorSwatch.h"
#include "ui/ImageButton.h"
#include "ui/TFormConfigBasic.h"
#include "ui/NoshiSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <QToolButton>
#include <algorithm>

namespace {

const QString DefaultFace = u"@ＭＳ 明朝"_qs;

QStringList Items(const QComboBox& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.itemText(i);
  return items;
}

}  // namespace

class ConfigBasicTest : public QObject {
  Q_OBJECT

  MainWindowSession* m_session = nullptr;
  TFormConfigBasic* m_dialog = nullptr;

  NoshiSession& session() const { return m_session->session(); }
  TThBasicConfig& config() const { return session().basicConfig(); }
  ScriptedMessageBoxes& messages() const { return m_session->messages; }
  template <typename T>
  T* control(const char* name) const {
    return MainWindowSession::childOf<T>(*m_dialog, QString::fromLatin1(name));
  }
  // The dialog as the settings command shows it, without its modal loop.
  void open() {
    m_dialog->prepare(config());
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
  }
  QString basicDatPath() const { return LocalPathToQString(m_session->dataPath("basic.dat")); }
  // What basic.dat holds now, read into a record of its own.
  bool readStored(TThBasicConfig& stored) const { return stored.LoadFromFile(m_session->dataPath("basic.dat")); }
  TThBasicConfig freshConfig() const { return TThBasicConfig(Cp932(m_session->documentsFolder())); }
  QString defaultSaveDir() const { return m_session->documentsFolder() + u"Kelvane/"_qs; }
  // The line spacing of every frame of the open document, in list order.
  std::vector<std::int32_t> frameLineSpaces() const {
    std::vector<std::int32_t> spaces;
    const TThStringFrameList& frames = session().document().StringFrames;
    for (int i = 0; i < frames.Count(); ++i) spaces.push_back(frames.Items(i)->LineSpace);
    return spaces;
  }
  // Every frame of the open document has had this done to it.
  template <typename Check>
  bool everyFrame(Check check) const {
    const TThStringFrameList& frames = session().document().StringFrames;
    for (int i = 0; i < frames.Count(); ++i)
      if (!check(*frames.Items(i))) return false;
    return frames.Count() == 7;
  }
  // The Post frame put where automatic placement never puts it; any redraw places it again.
  TThStringFrame& displacePost() const {
    TThStringFrame& post = *session().document().StringFrames.FindByKind(FrameKind::Post);
    post.PositionFixed = false;
    post.Left = -50;
    return post;
  }
  void saveScreenshot(const QString& name) const { MainWindowSession::saveScreenshot(*m_dialog, name); }

 private slots:
  void init() {
    m_session = new MainWindowSession;
    m_session->startSession();
    m_dialog = new TFormConfigBasic(session(), m_session->files, m_session->colors);
    // A view of the sheet, as the main window is: it draws the sheet again at every change.
    connect(&session(), &NoshiSession::changed, &session(), [this] { session().renderPreview(false); });
    QVERIFY(m_dialog != nullptr);
    QVERIFY(!QFile::exists(basicDatPath()));
  }

  void cleanup() {
    m_dialog->reject();
    delete m_dialog;
    delete m_session;
  }

  void showsTheSettingsInItsControls() {
    // GIVEN the settings of a first start
    open();
    // THEN the window is the fixed dialog of the design, with only a close box
    QCOMPARE(m_dialog->windowTitle(), u"基本設定"_qs);
    QCOMPARE(m_dialog->size(), QSize(638, 439) * std::max(1.0, m_dialog->screen()->logicalDotsPerInch() / 96));
    QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
    QVERIFY(m_dialog->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(m_dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // AND every control shows its setting
    auto* saveDir = control<QLineEdit>("EditBaseSaveDir");
    QCOMPARE(saveDir->text(), defaultSaveDir());
    QVERIFY(saveDir->isReadOnly());
    QVERIFY(control<QLineEdit>("EditStartUPFilePath")->isReadOnly());
    QVERIFY(control<QLineEdit>("EditStartUPFilePath")->text().isEmpty());
    QVERIFY(!control<QCheckBox>("CBUseStartUpFile")->isChecked());
    QVERIFY(!control<ImageButton>("pngBtnSelectStartUpFile")->isEnabled());
    QVERIFY(control<ImageButton>("pngBtnSelectDir")->isEnabled());
    QVERIFY(control<QCheckBox>("CBUseConvertHan2Zen")->isChecked());
    QCOMPARE(control<QComboBox>("CBFontList")->currentText(), DefaultFace);
    QVERIFY(!control<QToolButton>("SBtnFontBold")->isChecked());
    QVERIFY(control<QToolButton>("SBtnFontBold")->isCheckable());
    QCOMPARE(control<QComboBox>("CBLineSpace")->currentText(), u"0"_qs);
    QCOMPARE(control<ColorSwatch>("ShapeFontColorHappy")->color(), 0x000000u);
    QCOMPARE(control<ColorSwatch>("ShapeFontColorSad")->color(), 0xA0A0A0u);
    QCOMPARE(control<ColorSwatch>("ShapeFontColorEtc")->color(), 0x0000FFu);
    QCOMPARE(control<ImageButton>("pngBtnReset")->text(), u"設定リセット"_qs);
    // AND filling the controls changed nothing and wrote nothing
    QVERIFY(messages().Questions.isEmpty());
    QVERIFY(!QFile::exists(basicDatPath()));
    QVERIFY(!session().isModified());
    saveScreenshot(u"config-basic.png"_qs);
  }

  void listsHoldTheVerticalFacesAndTheSpacingsInOrder() {
    open();
    QCOMPARE(Items(*control<QComboBox>("CBLineSpace")),
             QStringList({u"0"_qs,   u"10"_qs,  u"20"_qs,  u"30"_qs,  u"40"_qs,   u"50"_qs,  u"60"_qs,
                          u"70"_qs,  u"80"_qs,  u"90"_qs,  u"100"_qs, u"-100"_qs, u"-90"_qs, u"-80"_qs,
                          u"-70"_qs, u"-60"_qs, u"-50"_qs, u"-40"_qs, u"-30"_qs,  u"-20"_qs, u"-10"_qs}));
    const QStringList faces = Items(*control<QComboBox>("CBFontList"));
    QVERIFY(faces.contains(DefaultFace));
    for (const QString& face : faces) QVERIFY2(face.startsWith(u'@'), qPrintable(face));
  }

  void fillingWithOtherValuesTriggersNothing() {
    // GIVEN settings that differ from every control's first state
    config().UseStartUpFile = true;
    config().StartUpFilePath = Cp932(u"/家/起動.kvd"_qs);
    config().UseConvertHan2Zen = false;
    config().FontBold = true;
    config().LineSpace = -40;
    config().FontColorEtc = 0x123456;
    // WHEN the dialog opens on them
    open();
    // THEN the controls show them, and no handler asked, wrote or redrew
    QVERIFY(control<QCheckBox>("CBUseStartUpFile")->isChecked());
    QVERIFY(control<ImageButton>("pngBtnSelectStartUpFile")->isEnabled());
    QCOMPARE(control<QLineEdit>("EditStartUPFilePath")->text(), u"/家/起動.kvd"_qs);
    QVERIFY(!control<QCheckBox>("CBUseConvertHan2Zen")->isChecked());
    QVERIFY(control<QToolButton>("SBtnFontBold")->isChecked());
    QCOMPARE(control<QComboBox>("CBLineSpace")->currentText(), u"-40"_qs);
    QCOMPARE(control<ColorSwatch>("ShapeFontColorEtc")->color(), 0x123456u);
    QVERIFY(messages().Questions.isEmpty());
    QVERIFY(!QFile::exists(basicDatPath()));
    QVERIFY(!session().isModified());
  }

  void defaultFontSettingsAreOfferedToEveryFrame_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("answer");
    const QString lineSpace = u"現在編集中の全ての文字枠の行間設定を\r\n選択した設定に変更しますか？"_qs;
    const QString face = u"現在編集中の全ての文字枠の書体を\r\n選択した書体に変更しますか？"_qs;
    const QString bold = u"現在編集中の全ての文字枠の太字設定を\r\n選択した設定に変更しますか？"_qs;
    QTest::newRow("line spacing, no") << u"CBLineSpace"_qs << lineSpace << false;
    QTest::newRow("line spacing, yes") << u"CBLineSpace"_qs << lineSpace << true;
    QTest::newRow("face, no") << u"CBFontList"_qs << face << false;
    QTest::newRow("face, yes") << u"CBFontList"_qs << face << true;
    QTest::newRow("bold, no") << u"SBtnFontBold"_qs << bold << false;
    QTest::newRow("bold, yes") << u"SBtnFontBold"_qs << bold << true;
  }

  void defaultFontSettingsAreOfferedToEveryFrame() {
    QFETCH(QString, control);
    QFETCH(QString, question);
    QFETCH(bool, answer);
    // GIVEN the dialog on the defaults, and a frame that only a redraw puts back in place
    open();
    TThStringFrame& post = displacePost();
    messages().Answers = {answer};
    const std::vector<std::int32_t> lineSpaces = frameLineSpaces();
    // WHEN the control changes
    QString newFace;
    if (control == u"CBLineSpace"_qs) {
      this->control<QComboBox>("CBLineSpace")->setCurrentText(u"20"_qs);
    } else if (control == u"CBFontList"_qs) {
      auto* faces = this->control<QComboBox>("CBFontList");
      if (faces->count() < 2) QSKIP("a second vertical face is needed");
      faces->setCurrentIndex(faces->currentIndex() == 0 ? 1 : 0);
      newFace = faces->currentText();
    } else {
      this->control<QToolButton>("SBtnFontBold")->click();
    }
    // THEN the question is asked once, with the application's title
    QCOMPARE(messages().Questions.size(), 1);
    QCOMPARE(messages().Questions[0].Caption, u"ケルヴァン"_qs);
    QCOMPARE(messages().Questions[0].Text, question);
    // AND the setting is stored and written, whatever the answer
    TThBasicConfig stored = freshConfig();
    QVERIFY(readStored(stored));
    if (control == u"CBLineSpace"_qs) {
      QCOMPARE(config().LineSpace, 20);
      QCOMPARE(stored.LineSpace, 20);
      QCOMPARE(everyFrame([](const TThStringFrame& f) { return f.LineSpace == 20; }), answer);
      QVERIFY(everyFrame([](const TThStringFrame& f) { return !f.FontBold; }));
    } else if (control == u"CBFontList"_qs) {
      QCOMPARE(Cp932ToQString(stored.FontName), newFace);
      QCOMPARE(everyFrame([&](const TThStringFrame& f) { return Cp932ToQString(f.FontName) == newFace; }), answer);
      QCOMPARE(frameLineSpaces(), lineSpaces);
    } else {
      QVERIFY(config().FontBold);
      QVERIFY(stored.FontBold);
      QCOMPARE(everyFrame([](const TThStringFrame& f) { return f.FontBold; }), answer);
    }
    // AND only Yes changes the document; the sheet is redrawn either way
    QCOMPARE(session().isModified(), answer);
    QVERIFY(post.Left > 0);
    QVERIFY(messages().Messages.isEmpty());
  }

  void colourDialogSetsTheSwatchAndTheFileIsRewrittenEvenWhenCancelled_data() {
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<quint32>("happy");
    QTest::addColumn<quint32>("sad");
    QTest::addColumn<quint32>("etc");
    QTest::newRow("happy cancelled") << u"ShapeFontColorHappy"_qs << QColor() << 0x000000u << 0xA0A0A0u << 0x0000FFu;
    QTest::newRow("sad cancelled") << u"ShapeFontColorSad"_qs << QColor() << 0x000000u << 0xA0A0A0u << 0x0000FFu;
    QTest::newRow("happy chosen") << u"ShapeFontColorHappy"_qs << QColor(0x12, 0x34, 0x56) << 0x563412u << 0xA0A0A0u
                                  << 0x0000FFu;
    QTest::newRow("etc chosen") << u"ShapeFontColorEtc"_qs << QColor(0, 0x80, 0) << 0x000000u << 0xA0A0A0u << 0x008000u;
  }

  void colourDialogSetsTheSwatchAndTheFileIsRewrittenEvenWhenCancelled() {
    QFETCH(QString, swatch);
    QFETCH(QColor, chosen);
    QFETCH(quint32, happy);
    QFETCH(quint32, sad);
    QFETCH(quint32, etc);
    open();
    auto* shape = control<ColorSwatch>(qPrintable(swatch));
    const std::uint32_t before = shape->color();
    if (chosen.isValid()) m_session->colors.Choices = {chosen};
    // WHEN the swatch is pressed and the colour dialog answers
    QTest::mouseClick(shape, Qt::LeftButton);
    // THEN the dialog was preset to the swatch's colour
    QCOMPARE(m_session->colors.Offered.size(), 1);
    QCOMPARE(m_session->colors.Offered[0],
             QColor(int(before & 0xFF), int((before >> 8) & 0xFF), int((before >> 16) & 0xFF)));
    // AND the settings and basic.dat hold the three colours
    QCOMPARE(config().FontColorHappy, happy);
    QCOMPARE(config().FontColorSad, sad);
    QCOMPARE(config().FontColorEtc, etc);
    TThBasicConfig stored = freshConfig();
    QVERIFY(readStored(stored));
    QCOMPARE(stored.FontColorHappy, happy);
    QCOMPARE(stored.FontColorSad, sad);
    QCOMPARE(stored.FontColorEtc, etc);
    QVERIFY(messages().Questions.isEmpty());
  }

  void chosenFolderIsStoredWithOneSeparatorAndTheFileDialogsMoveThere_data() {
    QTest::addColumn<QString>("chosen");
    QTest::newRow("without a separator") << u"保存先"_qs;
    QTest::newRow("with one") << u"保存先/"_qs;
    QTest::newRow("with two") << u"保存先//"_qs;
  }

  void chosenFolderIsStoredWithOneSeparatorAndTheFileDialogsMoveThere() {
    QFETCH(QString, chosen);
    const QString folder = m_session->documentsFolder() + u"保存先/"_qs;
    QVERIFY(QDir().mkpath(folder));
    open();
    m_session->files.Choices = {m_session->documentsFolder() + chosen};
    // WHEN a folder is chosen in the folder browser
    control<ImageButton>("pngBtnSelectDir")->click();
    QCOMPARE(m_session->files.FolderCaptions, QStringList({u"ファイル保存先を選択"_qs}));
    // THEN it is shown and stored with exactly one trailing separator, and written
    QCOMPARE(control<QLineEdit>("EditBaseSaveDir")->text(), folder);
    QCOMPARE(Cp932ToQString(config().BaseSaveDir), folder);
    TThBasicConfig stored = freshConfig();
    QVERIFY(readStored(stored));
    QCOMPARE(Cp932ToQString(stored.BaseSaveDir), folder);
    // AND the main window's file dialogs open there at once, as does the start-up file's
    QCOMPARE(session().SaveDialogNoshiFile().Folder, folder);
    QCOMPARE(session().OpenDialogNoshiFile().Folder, folder);
    QCOMPARE(session().OpenDialogCsv().Folder, folder);
    control<QCheckBox>("CBUseStartUpFile")->click();
    control<ImageButton>("pngBtnSelectStartUpFile")->click();
    QCOMPARE(m_session->files.Opened.size(), 1);
    QCOMPARE(m_session->files.Opened[0].Folder, folder);
    QVERIFY(messages().Questions.isEmpty());
  }

  void cancelledFolderBrowserChangesNothing() {
    open();
    control<ImageButton>("pngBtnSelectDir")->click();
    QCOMPARE(m_session->files.FolderCaptions.size(), 1);
    QCOMPARE(control<QLineEdit>("EditBaseSaveDir")->text(), defaultSaveDir());
    QVERIFY(!QFile::exists(basicDatPath()));
  }

  void startUpFileIsChosenAndKeptWhenTheBoxIsUnticked() {
    open();
    // GIVEN the start-up box ticked
    control<QCheckBox>("CBUseStartUpFile")->click();
    QVERIFY(config().UseStartUpFile);
    QVERIFY(control<ImageButton>("pngBtnSelectStartUpFile")->isEnabled());
    // WHEN a document is chosen
    const QString document = m_session->writeDocument(u"起動.kvd"_qs, [](TThNoshiManager&) {});
    m_session->files.Choices = {document};
    control<ImageButton>("pngBtnSelectStartUpFile")->click();
    // THEN the open dialog was set up for documents in the save folder
    QCOMPARE(m_session->files.Opened.size(), 1);
    const FileDialogSetup& setup = m_session->files.Opened[0];
    QCOMPARE(setup.Folder, defaultSaveDir());
    QCOMPARE(setup.Filter, u"ケルヴァンファイル|*.kvd"_qs);
    QCOMPARE(setup.DefaultExtension, u"kvd"_qs);
    QCOMPARE(setup.ProposedName, defaultSaveDir() + u"*.kvd"_qs);
    // AND its full path is shown, stored and written
    QCOMPARE(control<QLineEdit>("EditStartUPFilePath")->text(), document);
    QCOMPARE(Cp932ToQString(config().StartUpFilePath), document);
    // WHEN the box is unticked
    QVERIFY(QFile::remove(basicDatPath()));
    control<QCheckBox>("CBUseStartUpFile")->click();
    // THEN the browse button is disabled, the path kept, and basic.dat rewritten
    QVERIFY(!control<ImageButton>("pngBtnSelectStartUpFile")->isEnabled());
    QCOMPARE(control<QLineEdit>("EditStartUPFilePath")->text(), document);
    TThBasicConfig stored = freshConfig();
    QVERIFY(readStored(stored));
    QVERIFY(!stored.UseStartUpFile);
    QCOMPARE(Cp932ToQString(stored.StartUpFilePath), document);
    QVERIFY(messages().Questions.isEmpty());
  }

  void fullWidthConversionIsStored() {
    open();
    control<QCheckBox>("CBUseConvertHan2Zen")->click();
    QVERIFY(!config().UseConvertHan2Zen);
    TThBasicConfig stored = freshConfig();
    QVERIFY(readStored(stored));
    QVERIFY(!stored.UseConvertHan2Zen);
    QVERIFY(messages().Questions.isEmpty());
  }

  void pathThatTheSettingsCannotHoldIsRefused() {
    open();
    m_session->files.Choices = {m_session->documentsFolder() + u"𠮷野"_qs};
    control<ImageButton>("pngBtnSelectDir")->click();
    QCOMPARE(messages().Messages.size(), 1);
    QCOMPARE(messages().Messages[0].Caption, u"ケルヴァン"_qs);
    QVERIFY(messages().Messages[0].Text.contains(u"「𠮷」"_qs));
    QCOMPARE(Cp932ToQString(config().BaseSaveDir), defaultSaveDir());
    QCOMPARE(control<QLineEdit>("EditBaseSaveDir")->text(), defaultSaveDir());
    QCOMPARE(session().SaveDialogNoshiFile().Folder, defaultSaveDir());
  }

  void valuesOutsideTheListsShowDefaultsAndAreStoredAtTheNextChange() {
    // GIVEN a face that is not installed and a spacing that is not offered
    config().FontName = Cp932Text("@NoSuchFace");
    config().LineSpace = 15;
    open();
    QCOMPARE(control<QComboBox>("CBFontList")->currentText(), DefaultFace);
    QCOMPARE(control<QComboBox>("CBLineSpace")->currentText(), u"0"_qs);
    QCOMPARE(config().FontName, Cp932Text("@NoSuchFace"));
    // WHEN any control changes THEN the shown values are stored
    control<QCheckBox>("CBUseConvertHan2Zen")->click();
    QCOMPARE(Cp932ToQString(config().FontName), DefaultFace);
    QCOMPARE(config().LineSpace, 0);
  }

  void resetAnsweredNoLeavesEverything() {
    // GIVEN changed settings and frames
    config().LineSpace = 30;
    config().FontBold = true;
    config().FontColorSad = 0x111111;
    open();
    session().document().StringFrames.SetFontNameAll(Cp932Text("@IPAMincho"));
    messages().Answers = {false};
    // WHEN reset is answered No
    control<ImageButton>("pngBtnReset")->click();
    // THEN one question was asked and nothing changed or was written
    QCOMPARE(messages().Questions.size(), 1);
    QCOMPARE(messages().Questions[0].Caption, u"ケルヴァン"_qs);
    QCOMPARE(messages().Questions[0].Text, u"基本設定を初期状態に戻してよろしいですか？"_qs);
    QCOMPARE(config().LineSpace, 30);
    QVERIFY(config().FontBold);
    QCOMPARE(config().FontColorSad, 0x111111u);
    QCOMPARE(control<QComboBox>("CBLineSpace")->currentText(), u"30"_qs);
    QVERIFY(!QFile::exists(basicDatPath()));
    QVERIFY(everyFrame([](const TThStringFrame& f) { return f.FontName == Cp932Text("@IPAMincho"); }));
  }

  void resetThenKeepingTheFrames() {
    // GIVEN changed settings, a save folder elsewhere, and frames in another face
    const QString elsewhere = m_session->documentsFolder() + u"他/"_qs;
    config().BaseSaveDir = Cp932(elsewhere);
    config().LineSpace = 30;
    config().FontBold = true;
    config().UseStartUpFile = true;
    config().FontColorEtc = 0x00FF00;
    session().SetupFileDialogs(elsewhere);
    open();
    session().document().StringFrames.SetFontNameAll(Cp932Text("@IPAMincho"));
    session().document().StringFrames.SetFontBoldAll(true);
    messages().Answers = {true, false};
    // WHEN reset is answered Yes and applying it to the frames No
    control<ImageButton>("pngBtnReset")->click();
    // THEN both questions were asked
    QCOMPARE(messages().Questions.size(), 2);
    QCOMPARE(messages().Questions[1].Text, u"現在編集中の全ての文字枠に設定を反映しますか？"_qs);
    // AND the settings, the controls and the file hold the defaults
    TThBasicConfig defaults = freshConfig();
    TThBasicConfig stored = freshConfig();
    QVERIFY(readStored(stored));
    for (const TThBasicConfig* record : {&config(), &stored}) {
      QCOMPARE(record->BaseSaveDir, defaults.BaseSaveDir);
      QCOMPARE(record->LineSpace, 0);
      QVERIFY(!record->FontBold);
      QVERIFY(!record->UseStartUpFile);
      QCOMPARE(record->FontName, defaults.FontName);
      QCOMPARE(record->FontColorEtc, 0x0000FFu);
    }
    QCOMPARE(control<QLineEdit>("EditBaseSaveDir")->text(), defaultSaveDir());
    QVERIFY(!control<QToolButton>("SBtnFontBold")->isChecked());
    QCOMPARE(control<ColorSwatch>("ShapeFontColorEtc")->color(), 0x0000FFu);
    QVERIFY(!control<ImageButton>("pngBtnSelectStartUpFile")->isEnabled());
    QCOMPARE(session().SaveDialogNoshiFile().Folder, defaultSaveDir());
    // AND the frames keep their fonts
    QVERIFY(everyFrame([](const TThStringFrame& f) { return f.FontName == Cp932Text("@IPAMincho") && f.FontBold; }));
  }

  void resetThenApplyingToTheFrames() {
    config().LineSpace = 30;
    open();
    session().document().StringFrames.SetFontNameAll(Cp932Text("@IPAMincho"));
    session().document().StringFrames.SetLineSpaceAll(30);
    session().document().StringFrames.SetFontBoldAll(true);
    TThStringFrame& post = displacePost();
    messages().Answers = {true, true};
    control<ImageButton>("pngBtnReset")->click();
    QCOMPARE(messages().Questions.size(), 2);
    const Cp932Text face = freshConfig().FontName;
    QVERIFY(everyFrame([&](const TThStringFrame& f) { return f.FontName == face && f.LineSpace == 0 && !f.FontBold; }));
    QVERIFY(session().isModified());
    QVERIFY(post.Left > 0);
  }

  void failedWriteIsToldAndTheChangeKept() {
    // GIVEN a basic.dat that cannot be replaced, whoever runs the program
    QVERIFY(QDir().mkpath(basicDatPath()));
    open();
    // WHEN a setting changes
    control<QCheckBox>("CBUseConvertHan2Zen")->click();
    // THEN the user is told which file could not be written, and why
    QCOMPARE(messages().Messages.size(), 1);
    QCOMPARE(messages().Messages[0].Caption, u"ケルヴァン"_qs);
    const QString text = messages().Messages[0].Text;
    QVERIFY2(text.startsWith(u"「"_qs + QDir::toNativeSeparators(basicDatPath()) + u"」に保存できませんでした。\n"_qs),
             qPrintable(text));
    QVERIFY(text.section(u'\n', 1).size() > 0);
    // AND the change stays in memory
    QVERIFY(!config().UseConvertHan2Zen);
    QVERIFY(!control<QCheckBox>("CBUseConvertHan2Zen")->isChecked());
  }
};

QTEST_MAIN(ConfigBasicTest)
#include "ConfigBasicTest.moc"
