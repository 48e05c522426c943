// The frame layout dialog: five percentages, the post and name shares kept at 39, frames placed anew.
#include "MainWindowSession.h"

#include "common/UnitConversion.h"
#include "model/TThNoshiManager.h"
#include "ui/ImageButton.h"
#include "ui/TFormConfigLayout.h"
#include "ui/NoshiSession.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <algorithm>

class ConfigLayoutTest : public QObject {
  Q_OBJECT

  MainWindowSession* m_session = nullptr;
  TFormConfigLayout* m_dialog = nullptr;

  NoshiSession& session() const { return m_session->session(); }
  TThNoshiLayout& layout() const { return session().document().Layout; }
  TThStringFrame& frameOf(std::uint8_t kind) const { return *session().document().StringFrames.FindByKind(kind); }
  ScriptedMessageBoxes& messages() const { return m_session->messages; }
  QComboBox* list(const char* name) const {
    auto* found = m_dialog->findChild<QComboBox*>(QString::fromLatin1(name));
    if (found == nullptr) qFatal("no list %s", name);
    return found;
  }
  // The dialog as the layout command shows it, without its modal loop.
  void open() {
    m_dialog->prepare(layout());
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
  }
  // The five fields in the order of the layout record.
  QList<int> fields() const {
    const TThNoshiLayout& l = layout();
    return {l.HorizontalSpacePercentage, l.CenterMarginPercentage, l.UpDownMarginPercentage, l.PostPercentage,
            l.NamePercentage};
  }
  // The Name frame moved by hand to where automatic placement never puts it.
  TThStringFrame& moveNameByHand() const {
    TThStringFrame& name = frameOf(FrameKind::Name);
    name.Left = 3;
    name.Top = 3;
    name.PositionFixed = true;
    session().documentChanged(DocumentChange::FrameMoved);
    return name;
  }
  void saveScreenshot(const QString& name) const { MainWindowSession::saveScreenshot(*m_dialog, name); }

 private slots:
  void init() {
    m_session = new MainWindowSession;
    m_session->startSession();
    m_dialog = new TFormConfigLayout(session());
    QVERIFY(m_dialog != nullptr);
  }

  void cleanup() {
    m_dialog->reject();
    delete m_dialog;
    delete m_session;
  }

  void showsTheLayoutOverItsDiagram() {
    // GIVEN the factory document's layout
    open();
    // THEN the window is the fixed dialog of the design, with only a close box
    QCOMPARE(m_dialog->windowTitle(), u"文字枠レイアウト設定"_qs);
    QCOMPARE(m_dialog->size(), QSize(646, 503) * std::max(1.0, m_dialog->screen()->logicalDotsPerInch() / 96));
    QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
    QVERIFY(m_dialog->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(m_dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // AND the lists show the defaults
    QCOMPARE(list("CBHorizontalSpacePercentage")->currentText(), u"4"_qs);
    QCOMPARE(list("CBUpDownMarginPercentage")->currentText(), u"10"_qs);
    QCOMPARE(list("CBCenterMarginPercentage")->currentText(), u"10"_qs);
    QCOMPARE(list("CBPostPercentage")->currentText(), u"14"_qs);
    QCOMPARE(list("CBNamePercentage")->currentText(), u"25"_qs);
    QCOMPARE(m_dialog->findChild<ImageButton*>(u"pngBtnReset"_qs)->text(), u"設定リセット"_qs);
    // AND the diagram behind them is drawn, not left blank
    QWidget* diagram = m_dialog->findChild<QWidget*>(u"ImgBG"_qs);
    QVERIFY(diagram != nullptr);
    const QImage picture = diagram->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 3)
      for (int x = 0; x < picture.width(); x += 3) colours.insert(picture.pixel(x, y));
    QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));
    // AND filling the lists placed nothing
    QVERIFY(!session().isModified());
    saveScreenshot(u"config-layout.png"_qs);
  }

  void listsOfferTheirRanges_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("horizontal space") << u"CBHorizontalSpacePercentage"_qs << 0 << 10;
    QTest::newRow("up and down margin") << u"CBUpDownMarginPercentage"_qs << 5 << 18;
    QTest::newRow("centre margin") << u"CBCenterMarginPercentage"_qs << 5 << 18;
    QTest::newRow("post") << u"CBPostPercentage"_qs << 10 << 29;
    QTest::newRow("name") << u"CBNamePercentage"_qs << 10 << 29;
  }

  void listsOfferTheirRanges() {
    QFETCH(QString, name);
    QFETCH(int, first);
    QFETCH(int, last);
    open();
    QComboBox* combo = list(qPrintable(name));
    QCOMPARE(combo->count(), last - first + 1);
    for (int i = 0; i < combo->count(); ++i) QCOMPARE(combo->itemText(i), QString::number(first + i));
  }

  void postAndNameKeepASumOf39_data() {
    QTest::addColumn<QString>("changed");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("post");
    QTest::addColumn<int>("name");
    QTest::newRow("post 20") << u"CBPostPercentage"_qs << 20 << 20 << 19;
    QTest::newRow("post 10") << u"CBPostPercentage"_qs << 10 << 10 << 29;
    QTest::newRow("post 29") << u"CBPostPercentage"_qs << 29 << 29 << 10;
    QTest::newRow("name 29") << u"CBNamePercentage"_qs << 29 << 10 << 29;
    QTest::newRow("name 10") << u"CBNamePercentage"_qs << 10 << 29 << 10;
  }

  void postAndNameKeepASumOf39() {
    QFETCH(QString, changed);
    QFETCH(int, value);
    QFETCH(int, post);
    QFETCH(int, name);
    open();
    // WHEN one of the two shares is chosen
    list(qPrintable(changed))->setCurrentText(QString::number(value));
    // THEN the other makes up 39, in the layout and in its list
    QCOMPARE(layout().PostPercentage, post);
    QCOMPARE(layout().NamePercentage, name);
    QCOMPARE(list("CBPostPercentage")->currentText(), QString::number(post));
    QCOMPARE(list("CBNamePercentage")->currentText(), QString::number(name));
    QCOMPARE(layout().HorizontalSpacePercentage, 4);
    QVERIFY(messages().Questions.isEmpty());
  }

  void otherListsLeaveTheSharesAsStored() {
    // GIVEN a document whose shares do not add up to 39
    layout().PostPercentage = 14;
    layout().NamePercentage = 20;
    open();
    // WHEN the gap between frames changes
    list("CBHorizontalSpacePercentage")->setCurrentText(u"6"_qs);
    // THEN only the gap changed
    QCOMPARE(fields(), QList<int>({6, 10, 10, 14, 20}));
  }

  void everyChangePlacesAllFramesAfresh_data() {
    QTest::addColumn<QString>("changed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("horizontal space") << u"CBHorizontalSpacePercentage"_qs << 0 << QList<int>({0, 10, 10, 14, 25});
    QTest::newRow("centre margin") << u"CBCenterMarginPercentage"_qs << 18 << QList<int>({4, 18, 10, 14, 25});
    QTest::newRow("up and down margin") << u"CBUpDownMarginPercentage"_qs << 15 << QList<int>({4, 10, 15, 14, 25});
    QTest::newRow("post") << u"CBPostPercentage"_qs << 11 << QList<int>({4, 10, 10, 11, 28});
    QTest::newRow("name") << u"CBNamePercentage"_qs << 12 << QList<int>({4, 10, 10, 27, 12});
  }

  void everyChangePlacesAllFramesAfresh() {
    QFETCH(QString, changed);
    QFETCH(int, value);
    QFETCH(QList<int>, expected);
    // GIVEN a frame the user moved by hand
    open();
    TThStringFrame& name = moveNameByHand();
    // WHEN a list changes
    list(qPrintable(changed))->setCurrentText(QString::number(value));
    // THEN the layout holds the new values
    QCOMPARE(fields(), expected);
    // AND every frame was placed anew from it, the moved one included, and the document is modified
    QVERIFY(!name.PositionFixed);
    QVERIFY(name.Top > Percentage(50, 210));
    QVERIFY(name.Left > 3);
    QVERIFY(session().isModified());
    const double titleTop =
        layout().UpDownMarginPercentage == 5 ? Percentage(5, 210) : Percentage(layout().UpDownMarginPercentage, 210);
    QCOMPARE(frameOf(FrameKind::Title).Top, titleTop);
  }

  void resetAnsweredNoLeavesEverything() {
    // GIVEN a changed layout and a frame moved by hand
    layout().HorizontalSpacePercentage = 7;
    layout().PostPercentage = 20;
    layout().NamePercentage = 19;
    open();
    TThStringFrame& name = moveNameByHand();
    const int steps = session().history().stack().count();
    messages().Answers = {false};
    // WHEN reset is answered No
    m_dialog->findChild<ImageButton*>(u"pngBtnReset"_qs)->click();
    // THEN the question was asked, and the layout, the lists and the frames are as they were
    QCOMPARE(messages().Questions.size(), 1);
    QCOMPARE(messages().Questions[0].Caption, u"ケルヴァン"_qs);
    QCOMPARE(messages().Questions[0].Text, u"文字枠レイアウト設定を初期状態に戻してよろしいですか？"_qs);
    QCOMPARE(fields(), QList<int>({7, 10, 10, 20, 19}));
    QCOMPARE(list("CBHorizontalSpacePercentage")->currentText(), u"7"_qs);
    QVERIFY(name.PositionFixed);
    QCOMPARE(name.Left, 3.0);
    QCOMPARE(name.Top, 3.0);
    QCOMPARE(session().history().stack().count(), steps);
  }

  void resetAnsweredYesRestoresTheDefaults() {
    layout().HorizontalSpacePercentage = 7;
    layout().UpDownMarginPercentage = 16;
    layout().PostPercentage = 20;
    layout().NamePercentage = 19;
    open();
    TThStringFrame& name = moveNameByHand();
    messages().Answers = {true};
    m_dialog->findChild<ImageButton*>(u"pngBtnReset"_qs)->click();
    QCOMPARE(fields(), QList<int>({4, 10, 10, 14, 25}));
    QCOMPARE(list("CBHorizontalSpacePercentage")->currentText(), u"4"_qs);
    QCOMPARE(list("CBUpDownMarginPercentage")->currentText(), u"10"_qs);
    QCOMPARE(list("CBPostPercentage")->currentText(), u"14"_qs);
    QCOMPARE(list("CBNamePercentage")->currentText(), u"25"_qs);
    QVERIFY(!name.PositionFixed);
    QVERIFY(session().isModified());
    QCOMPARE(frameOf(FrameKind::Title).Top, Percentage(10, 210));
  }

  void closedDialogLetsGoOfTheLayout() {
    // GIVEN the dialog opened and closed again
    open();
    m_dialog->reject();
    // WHEN a list changes afterwards THEN neither the layout nor the document is touched
    list("CBHorizontalSpacePercentage")->setCurrentText(u"6"_qs);
    QCOMPARE(fields(), QList<int>({4, 10, 10, 14, 25}));
    QVERIFY(!session().isModified());
  }

  void storedValuesOutsideTheListsShowDefaultsUntilAChange() {
    // GIVEN values no list offers, as a document file may hold them
    layout().HorizontalSpacePercentage = 50;
    layout().CenterMarginPercentage = -3;
    layout().NamePercentage = 40;
    open();
    // THEN the lists show the defaults, and the layout keeps its values
    QCOMPARE(list("CBHorizontalSpacePercentage")->currentText(), u"4"_qs);
    QCOMPARE(list("CBCenterMarginPercentage")->currentText(), u"10"_qs);
    QCOMPARE(list("CBNamePercentage")->currentText(), u"25"_qs);
    QCOMPARE(fields(), QList<int>({50, -3, 10, 14, 40}));
    QVERIFY(!session().isModified());
    // WHEN another list changes THEN the shown defaults are stored
    list("CBUpDownMarginPercentage")->setCurrentText(u"12"_qs);
    QCOMPARE(fields(), QList<int>({4, 10, 12, 14, 25}));
  }
};

QTEST_MAIN(ConfigLayoutTest)
#include "ConfigLayoutTest.moc"
