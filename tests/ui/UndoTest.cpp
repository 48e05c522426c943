// Undo and redo over every kind of change to the document, with one history whatever has the focus.
#include "MainWindowSession.h"

#include "model/StreamWriter.h"
#include "model/TThNoshiManager.h"
#include "platform/Cp932QString.h"
#include "platform/LocalPathQString.h"
#include "ui/NoshiSession.h"
#include "ui/PreviewPanel.h"
#include "ui/TFormEditContent.h"
#include "ui/TFormMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <string>

namespace {

// The whole document as its file holds it: what undo must bring back exactly.
std::string Saved(const TThNoshiManager& document) {
  StreamWriter writer;
  if (!document.SaveToStream(writer)) qFatal("the document cannot be written");
  return writer.Buffer();
}

struct UndoCase {
  const char* name;
  // Brings the document where the change can be made; that is not part of the change.
  std::function<void(MainWindowSession&)> prepare;
  std::function<void(MainWindowSession&)> change;
};

void DragTitle(MainWindowSession& session) {
  QWidget* preview = session.widget("ImgPreview");
  const QPoint start = session.centreOf(session.frameOf(FrameKind::Title));
  QTest::mousePress(preview, Qt::RightButton, {}, start);
  QTest::mouseMove(preview, start + QPoint(30, 10));
  QTest::mouseRelease(preview, Qt::RightButton, {}, start + QPoint(30, 10));
}

void Press(MainWindowSession& session, QKeyCombination keys) {
  QTest::keyClick(session.window().windowHandle(), keys.key(), keys.keyboardModifiers());
}

void LoadCsv(MainWindowSession& session) {
  const LocalPath path = session.writeCsv(u"names.csv"_qs, "御祝,山田太郎\r\n御礼,鈴木花子\r\n");
  session.files.Choices = {LocalPathToQString(path)};
  session.click("pngBtnLoadCsvFile");
}

void ToCsvMode(MainWindowSession& session) { session.click("pngBtnChangeDrawModeToCsv"); }

void EditInDialog(MainWindowSession& session, const std::function<void(TFormEditContent&)>& edit) {
  auto& dialog = *session.window().findChild<TFormEditContent*>();
  dialog.prepare(session.frameOf(FrameKind::Title), session.session().basicConfig(), DrawMode::Normal);
  dialog.show();
  edit(dialog);
  dialog.reject();
}

const UndoCase Cases[] = {
    {"typing the title", {}, [](MainWindowSession& s) { MainWindowSession::commitText(s.widget("EditNoshiTitle"), u"寿"_qs); }},
    {"typing the names", {}, [](MainWindowSession& s) { MainWindowSession::commitText(s.widget("MemoNameList"), u"山田"_qs); }},
    {"dragging a frame", {}, DragTitle},
    {"arrow keys on a selected frame",
     [](MainWindowSession& s) {
       QTest::mouseClick(s.widget("ImgPreview"), Qt::RightButton, {}, s.centreOf(s.frameOf(FrameKind::Title)));
     },
     [](MainWindowSession& s) {
       Press(s, Qt::Key_Left);
       Press(s, Qt::Key_Left);
       Press(s, Qt::Key_Down);
     }},
    {"自動調整 after a drag", DragTitle, [](MainWindowSession& s) { s.click("pngBtnAdjustStrFrame"); }},
    {"a size in the edit dialog", {},
     [](MainWindowSession& s) {
       EditInDialog(s, [](TFormEditContent& d) { d.findChild<QComboBox*>(u"CBFontSize"_qs)->setCurrentText(u"72"_qs); });
     }},
    {"the edit dialog's text", {},
     [](MainWindowSession& s) {
       EditInDialog(s, [](TFormEditContent& d) { d.findChild<QPlainTextEdit*>(u"MemoContent"_qs)->setPlainText(u"御礼"_qs); });
     }},
    {"a spacing applied to all frames", {},
     [](MainWindowSession& s) {
       s.messages.Answers = {true};
       EditInDialog(s, [](TFormEditContent& d) { d.findChild<QComboBox*>(u"CBLineSpace"_qs)->setCurrentText(u"30"_qs); });
     }},
    {"墨色を変更", {}, [](MainWindowSession& s) { s.click("pngBtnChangePenColor"); }},
    {"水引を変更", {}, [](MainWindowSession& s) { s.click("pngBtnChangeBGImage"); }},
    {"a template chosen over a typed title",
     [](MainWindowSession& s) { MainWindowSession::commitText(s.widget("EditNoshiTitle"), u"寿"_qs); },
     [](MainWindowSession& s) {
       MainWindowSession::whileModal([&] { s.click("pngBtnSelectNoshiTemplate"); },
                                     [](QDialog& d) { QTest::mouseClick(d.findChild<QWidget*>(u"img_3"_qs), Qt::LeftButton); });
     }},
    {"the layout settings", {},
     [](MainWindowSession& s) {
       MainWindowSession::whileModal([&] { s.click("pngBtnConfigLayout"); }, [](QDialog& d) {
         d.findChild<QComboBox*>(u"CBUpDownMarginPercentage"_qs)->setCurrentText(u"15"_qs);
       });
     }},
    {"新規 over typed names",
     [](MainWindowSession& s) { MainWindowSession::commitText(s.widget("MemoNameList"), u"山田"_qs); },
     [](MainWindowSession& s) {
       s.messages.Answers = {true};
       s.click("pngBtnNew");
     }},
    {"switching to CSV mode", {}, ToCsvMode},
    {"loading a CSV file", ToCsvMode, LoadCsv},
    {"choosing a column",
     [](MainWindowSession& s) {
       ToCsvMode(s);
       LoadCsv(s);
     },
     [](MainWindowSession& s) { s.find<QComboBox>("CBCsvIndexName")->setCurrentIndex(2); }},
    {"clearing the CSV table",
     [](MainWindowSession& s) {
       ToCsvMode(s);
       LoadCsv(s);
     },
     [](MainWindowSession& s) {
       s.messages.Answers = {true};
       s.click("pngBtnClearCsv");
     }},
};

}  // namespace

class UndoTest : public QObject {
  Q_OBJECT

 private slots:
  void everyChangeIsUndoneAndRedone_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("redoKey");
    for (int i = 0; i < static_cast<int>(std::size(Cases)); ++i) {
      QTest::newRow(Cases[i].name) << i << (Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined();
      QTest::newRow(qPrintable(QString::fromUtf8(Cases[i].name) + u" (Ctrl+Y)"_qs)) << i << (Qt::CTRL | Qt::Key_Y).toCombined();
    }
  }

  void everyChangeIsUndoneAndRedone() {
    QFETCH(int, index);
    QFETCH(int, redoKey);
    const UndoCase& undoCase = Cases[index];
    // GIVEN the window brought to where the change can be made
    MainWindowSession session;
    session.start();
    if (undoCase.prepare) undoCase.prepare(session);
    const TThNoshiManager& document = session.session().document();
    const std::string before = Saved(document);
    const int steps = session.session().history().stack().index();
    // WHEN the change is made THEN the document changed, in one step of the history
    undoCase.change(session);
    const std::string after = Saved(document);
    QVERIFY(after != before);
    QCOMPARE(session.session().history().stack().index(), steps + 1);
    // WHEN Ctrl+Z THEN the document is as it was
    Press(session, Qt::CTRL | Qt::Key_Z);
    QVERIFY(Saved(document) == before);
    // WHEN redone THEN the change is back
    Press(session, QKeyCombination::fromCombined(redoKey));
    QVERIFY(Saved(document) == after);
  }

  void undoingToTheSavedPointIsUnmodified() {
    // GIVEN a document saved after a change
    MainWindowSession session;
    session.start();
    session.click("pngBtnChangePenColor");
    session.files.Choices = {session.documentsFolder() + u"saved.kvd"_qs};
    session.click("pngBtnSave");
    QVERIFY(!session.session().isModified());
    // WHEN changed again THEN modified; undone to the save THEN unmodified, and no question at New
    session.click("pngBtnChangeBGImage");
    QVERIFY(session.session().isModified());
    Press(session, Qt::CTRL | Qt::Key_Z);
    QVERIFY(!session.session().isModified());
    // Undone past the save, it is modified again, and so is a redo back to it not
    Press(session, Qt::CTRL | Qt::Key_Z);
    QVERIFY(session.session().isModified());
    Press(session, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QVERIFY(!session.session().isModified());
  }

  void openingADocumentStartsAFreshHistory() {
    MainWindowSession session;
    session.start();
    session.click("pngBtnChangePenColor");
    const QString path = session.writeDocument(u"other.kvd"_qs, [](TThNoshiManager&) {});
    session.messages.Answers = {true};
    session.files.Choices = {path};
    session.click("pngBtnOpen");
    QVERIFY(!session.session().isModified());
    QVERIFY(!session.session().history().canUndo());
  }

  void aBurstOfTypingIsOneStep() {
    // GIVEN the title box
    MainWindowSession session;
    session.start();
    auto* title = session.find<QLineEdit>("EditNoshiTitle");
    const QString typedBefore = title->text();
    title->setFocus();
    // WHEN several characters are typed one after another
    for (const QString& text : {u"御"_qs, u"礼"_qs, u"状"_qs}) MainWindowSession::commitText(title, text);
    QCOMPARE(title->text(), typedBefore + u"御礼状"_qs);
    // THEN one Ctrl+Z takes all of them back, with the focus still in the box
    QCOMPARE(session.session().history().stack().count(), 1);
    QCOMPARE(QApplication::focusWidget(), title);
    Press(session, Qt::CTRL | Qt::Key_Z);
    QCOMPARE(title->text(), typedBefore);
    QVERIFY(!session.session().isModified());
  }

  void ctrlZInATextBoxUndoesAFrameDrag() {
    // GIVEN a name typed, then a frame dragged, and the focus back in the names box
    MainWindowSession session;
    session.start();
    auto* names = session.find<QPlainTextEdit>("MemoNameList");
    MainWindowSession::commitText(names, u"山田"_qs);
    const TThStringFrame& title = session.frameOf(FrameKind::Title);
    const double left = title.Left;
    DragTitle(session);
    QVERIFY(title.Left != left);
    names->setFocus();
    QCOMPARE(QApplication::focusWidget(), names);
    // WHEN Ctrl+Z is pressed in the box
    Press(session, Qt::CTRL | Qt::Key_Z);
    // THEN the drag is undone and the typed name stays: the box did not undo its own text
    QCOMPARE(title.Left, left);
    QVERIFY(!title.PositionFixed);
    QCOMPARE(names->toPlainText(), u"山田"_qs);
  }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
