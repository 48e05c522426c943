// Typing through an input method: the preedit stays in the box until the user commits the conversion.
#include "MainWindowSession.h"

#include "model/StreamWriter.h"
#include "model/TThNoshiManager.h"
#include "ui/NoshiSession.h"
#include "ui/PreviewPanel.h"
#include "ui/TFormEditContent.h"
#include "ui/TFormMain.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <string>

namespace {

// The whole document as its file holds it.
std::string Saved(const TThNoshiManager& document) {
  StreamWriter writer;
  if (!document.SaveToStream(writer)) qFatal("the document cannot be written");
  return writer.Buffer();
}

// What the input method shows while the user types y a m a d a and presses space: never committed.
const QString Preedits[] = {u"ｙ"_qs, u"や"_qs, u"やま"_qs, u"やまだ"_qs, u"山田"_qs};

void Compose(QWidget* control, const QString& preedit) {
  QInputMethodEvent event(preedit, {});
  QCoreApplication::sendEvent(control, &event);
}

void Commit(QWidget* control, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(control, &event);
}

QString TextOf(QWidget* control) {
  if (auto* line = qobject_cast<QLineEdit*>(control)) return line->text();
  return qobject_cast<QPlainTextEdit*>(control)->toPlainText();
}

}  // namespace

class InputMethodTest : public QObject {
  Q_OBJECT

  MainWindowSession* m_session = nullptr;

  TFormMain& window() const { return m_session->window(); }
  const TThNoshiManager& document() const { return m_session->session().document(); }
  int historyIndex() const { return m_session->session().history().stack().index(); }

  // The box to type in: in the main window, or in the edit dialog opened on the title.
  QWidget* focusBox(const QString& objectName) const {
    QWidget* window = &this->window();
    if (objectName.startsWith(u"Memo"_qs) && objectName != u"MemoNameList"_qs) {
      auto& dialog = *window->findChild<TFormEditContent*>();
      dialog.prepare(m_session->frameOf(FrameKind::Title), m_session->session().basicConfig(), DrawMode::Normal);
      dialog.show();
      window = &dialog;
    }
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); }))
      qFatal("the window does not become active");
    QWidget* box = MainWindowSession::childOf<QWidget>(*window, objectName);
    box->setFocus();
    if (QGuiApplication::focusObject() != box) qFatal("the box does not take the focus");
    return box;
  }

  void pressOnWindow(QKeyCombination keys) const {
    QWidget* active = QApplication::activeWindow();
    QTest::keyClick(active->windowHandle(), keys.key(), keys.keyboardModifiers());
  }

 private slots:
  void init() {
    m_session = new MainWindowSession;
    m_session->start();
  }

  void cleanup() {
    delete m_session;
    m_session = nullptr;
  }

  void theDocumentTakesOnlyTheCommittedText_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("title") << u"EditNoshiTitle"_qs;
    QTest::newRow("names") << u"MemoNameList"_qs;
    QTest::newRow("edit dialog's text") << u"MemoContent"_qs;
    QTest::newRow("edit dialog's merge text") << u"MemoMergeString"_qs;
  }

  void theDocumentTakesOnlyTheCommittedText() {
    QFETCH(QString, box);
    // GIVEN the focus in the box
    QWidget* control = focusBox(box);
    const QString typedBefore = TextOf(control);
    const std::string before = Saved(document());
    const int steps = historyIndex();
    QSignalSpy redraws(&m_session->session(), &NoshiSession::changed);
    // WHEN the input method shows its preedit, key by key, up to the conversion
    // THEN the box holds no more text, the document is as it was, the sheet is not redrawn, and
    // the history has no step
    for (const QString& preedit : Preedits) {
      Compose(control, preedit);
      QCOMPARE(TextOf(control), typedBefore);
      QVERIFY(Saved(document()) == before);
      QCOMPARE(redraws.count(), 0);
      QCOMPARE(historyIndex(), steps);
    }
    // WHEN the conversion is committed THEN the document takes it, in one step, drawn once
    Commit(control, u"山田"_qs);
    QVERIFY(TextOf(control).contains(u"山田"_qs));
    QVERIFY(Saved(document()) != before);
    QCOMPARE(redraws.count(), 1);
    QCOMPARE(historyIndex(), steps + 1);
    // and one undo takes all of it back
    pressOnWindow(Qt::CTRL | Qt::Key_Z);
    QVERIFY(Saved(document()) == before);
    QCOMPARE(TextOf(control), typedBefore);
  }

  void keysForTheCandidatesLeaveTheDocumentAlone_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    for (const QString& box : {u"EditNoshiTitle"_qs, u"MemoNameList"_qs})
      for (const QKeyCombination key :
           {QKeyCombination(Qt::Key_Left), QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_Up),
            QKeyCombination(Qt::Key_Down), Qt::CTRL | Qt::Key_Z})
        QTest::newRow(qPrintable(box + u' ' + QKeySequence(key).toString())) << box << key.toCombined();
  }

  void keysForTheCandidatesLeaveTheDocumentAlone() {
    QFETCH(QString, box);
    QFETCH(int, key);
    // GIVEN a typed title (something to undo), the title frame selected in the preview and a
    // conversion under way in a box
    MainWindowSession::commitText(m_session->widget("EditNoshiTitle"), u"寿"_qs);
    TThStringFrame& title = m_session->frameOf(FrameKind::Title);
    QTest::mouseClick(m_session->widget("ImgPreview"), Qt::RightButton, {}, m_session->centreOf(title));
    QWidget* control = focusBox(box);
    Compose(control, u"やまだ"_qs);
    const std::string before = Saved(document());
    const int steps = historyIndex();
    // WHEN the key goes to the input method to pick a candidate
    pressOnWindow(QKeyCombination::fromCombined(key));
    // THEN the frame stays, nothing is undone, and the history has no step
    QVERIFY(Saved(document()) == before);
    QCOMPARE(historyIndex(), steps);
    // WHEN the conversion is committed THEN the arrows move the selected frame again
    Commit(control, u"山田"_qs);
    const double left = title.Left;
    pressOnWindow(Qt::Key_Right);
    QCOMPARE(title.Left, left + 1);
  }

  void anEmptiedPreeditEndsTheComposition() {
    // GIVEN the title frame selected and a conversion under way in the title box
    TThStringFrame& title = m_session->frameOf(FrameKind::Title);
    QTest::mouseClick(m_session->widget("ImgPreview"), Qt::RightButton, {}, m_session->centreOf(title));
    QWidget* control = focusBox(u"EditNoshiTitle"_qs);
    Compose(control, u"やまだ"_qs);
    // WHEN the user drops it (Escape in the input method) THEN the arrows move the frame again
    Compose(control, {});
    const double top = title.Top;
    pressOnWindow(Qt::Key_Down);
    QCOMPARE(title.Top, top + 1);
  }
};

QTEST_MAIN(InputMethodTest)
#include "InputMethodTest.moc"
