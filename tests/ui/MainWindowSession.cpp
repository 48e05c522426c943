// A main window on a data folder of its own, with scripted dialogs, for the window tests.
#include "MainWindowSession.h"

#include "model/DataFolder.h"
#include "model/TThNoshiManager.h"
#include "platform/LocalPathQString.h"
#include "platform/ProgramFolders.h"
#include "ui/NoshiSession.h"
#include "ui/TFormMain.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>

// m_root comes from the template in the system temp folder, so each session gets a folder of its
// own, which QTemporaryDir removes when the session is destroyed.
MainWindowSession::MainWindowSession(const QString& rootName) : m_root(QDir::tempPath() + u'/' + rootName) {
  Utf8Text error;
  // The data folder is <root>/data/, with the trailing slash that dataPath("") gives; if the
  // factory files cannot be copied, the whole test run stops with the reason.
  if (!DataFolder(dataPath("")).InstallFactoryFiles(LocalPath(KELVANE_FACTORY_DIR "/"), error))
    qFatal("factory files: %s", error.bytes().c_str());
  // mkpath also makes any missing parent folders.
  QDir().mkpath(documentsFolder());
}

MainWindowSession::~MainWindowSession() {
  // The window and its dialogs work on the session.
  m_window.reset();
  m_session.reset();
}

NoshiSession& MainWindowSession::startSession() {
  m_session = std::make_unique<NoshiSession>(m_root.filePath(u"data"_qs) + u'/', documentsFolder(), messages);
  // Unlike start(), no window is built here, so the session reads its files itself.
  m_session->loadAtStart(nullptr);
  return *m_session;
}

TFormMain& MainWindowSession::start(PrinterService* printers) {
  m_session = std::make_unique<NoshiSession>(m_root.filePath(u"data"_qs) + u'/', documentsFolder(), messages);
  // The window gets the scripted message boxes and file and colour dialogs by reference; a
  // caller's printers object replaces the scripted one and must outlive the window.
  m_window = std::make_unique<TFormMain>(*m_session, messages, files, colors,
                                         printers != nullptr ? *printers : this->printers);
  m_window->createDialogs();
  m_window->show();
  // Later sizes, previews and grabs are taken from a window that is actually shown; a window that
  // never appears ends the run.
  if (!QTest::qWaitForWindowExposed(m_window.get())) qFatal("the main window was not shown");
  return *m_window;
}

QString MainWindowSession::documentsFolder() const { return m_root.filePath(u"documents"_qs) + u'/'; }

LocalPath MainWindowSession::dataPath(const char* name) const {
  return QStringToLocalPath(m_root.filePath(u"data"_qs) + u'/' + QString::fromUtf8(name));
}

QString MainWindowSession::writeDocument(const QString& name, const std::function<void(TThNoshiManager&)>& edit) const {
  TThNoshiManager document;
  // The document starts from the factory copy, not the data folder's default.dat, so a test that
  // damages that copy can still write documents.
  if (!document.LoadFromFile(LocalPath(KELVANE_FACTORY_DIR "/default.dat")))
    qFatal("the factory document cannot be read");
  edit(document);
  const QString path = documentsFolder() + name;
  if (!document.SaveToFile(QStringToLocalPath(path))) qFatal("cannot write %s", qPrintable(path));
  return path;
}

LocalPath MainWindowSession::writeCsv(const QString& name, const std::string& bytes) const {
  QFile file(documentsFolder() + name);
  // Truncate replaces any file of that name, and the bytes go out unconverted, so the test chooses
  // the CSV's encoding and line endings.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(name));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return QStringToLocalPath(file.fileName());
}

QWidget* MainWindowSession::widget(const char* objectName) const {
  // findChild searches all descendants, so controls on pages and panels are found; start() must
  // have run so that m_window is set.
  QWidget* found = m_window->findChild<QWidget*>(QString::fromLatin1(objectName));
  if (found == nullptr) qFatal("no control %s", objectName);
  return found;
}

TThStringFrame& MainWindowSession::frameOf(std::uint8_t kind) const {
  TThStringFrame* frame = m_session->document().StringFrames.FindByKind(kind);
  if (frame == nullptr) qFatal("no frame of kind %d", kind);
  return *frame;
}

QPoint MainWindowSession::centreOf(const TThStringFrame& frame) const {
  QWidget* preview = widget("ImgPreview");
  const PreviewFitResult fit = m_session->document().PreviewFit(preview->width(), preview->height());
  // Millimetres become pixels through inches: at 96 pixels per inch, a frame with Left 10 and
  // Width 20 has its centre at 20 mm, and 20 / 25.4 * 96 = 75.6 is cut to 75 before fit.Left is
  // added.
  const auto pixels = [&](double mm) { return static_cast<int>(mm / 25.4 * fit.PixelsPerInch); };
  return QPoint(static_cast<int>(fit.Left) + pixels(frame.Left + frame.Width / 2),
                static_cast<int>(fit.Top) + pixels(frame.Top + frame.Height / 2));
}

void MainWindowSession::commitText(QWidget* control, const QString& text) {
  control->setFocus();
  // A preedit event carrying the text comes first and a commit event with the same text second,
  // the order an input method uses when a composition is confirmed.
  QInputMethodEvent composing(text, {});
  QCoreApplication::sendEvent(control, &composing);
  QInputMethodEvent committed;
  committed.setCommitString(text);
  QCoreApplication::sendEvent(control, &committed);
}

bool MainWindowSession::whileModal(const std::function<void()>& action,
                                   const std::function<void(QDialog&)>& whileOpen) {
  bool opened = false;
  // The modal loop runs the timer once it has started, so the dialog is up when it fires.
  QTimer::singleShot(0, [&opened, &whileOpen] {
    // Anything modal that is not a QDialog, or nothing modal at all, leaves opened false.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      opened = true;
      whileOpen(*dialog);
      // A dialog that closed itself keeps the result it closed with.
      if (dialog->isVisible()) dialog->reject();
    }
  });
  action();
  // When action opened nothing modal, the queued timer gets its turn here, finds no dialog, and
  // opened stays false.
  QCoreApplication::processEvents();
  return opened;
}

void MainWindowSession::click(const char* objectName) const { QTest::mouseClick(widget(objectName), Qt::LeftButton); }

void MainWindowSession::saveScreenshot(const QString& fileName) const { saveScreenshot(*m_window, fileName); }

void MainWindowSession::saveScreenshot(QWidget& widget, const QString& fileName) {
  const QString folder = qEnvironmentVariable("KELVANE_TEST_OUTPUT");
  // Without KELVANE_TEST_OUTPUT set, no screenshot is taken.
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  if (!widget.grab().save(folder + u'/' + fileName)) qWarning("cannot write %s", qPrintable(fileName));
}
