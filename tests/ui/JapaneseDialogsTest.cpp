// Japanese on Qt's own dialogs, and the program's message boxes breaking lines between phrases.
#include "platform/QtTranslation.h"
#include "ui/QtMessageBoxes.h"

#include "MainWindowSession.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>

// Each test builds its own translator or message box and leaves the application's translators as
// it found them.
class JapaneseDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void standardDialogsSpeakJapanese_data() {
    QTest::addColumn<std::function<QDialog*()>>("make");
    // Each row is a factory for a dialog holding a QDialogButtonBox, so one check covers four
    // kinds of dialog. The file and colour dialogs use Qt's own widgets, since a native dialog has
    // no Qt child widgets to find.
    QTest::newRow("button box") << std::function<QDialog*()>([] {
      auto* dialog = new QDialog;
      // Parented to the dialog, so findChild reaches the button box and the dialog deletes it.
      new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
      return dialog;
    });
    QTest::newRow("message box") << std::function<QDialog*()>([] {
      return new QMessageBox(QMessageBox::Question, u"t"_qs, u"?"_qs, QMessageBox::Ok | QMessageBox::Cancel);
    });
    QTest::newRow("file dialog, Qt's own") << std::function<QDialog*()>([] {
      auto* dialog = new QFileDialog;
      dialog->setOption(QFileDialog::DontUseNativeDialog);
      return dialog;
    });
    QTest::newRow("colour dialog, Qt's own") << std::function<QDialog*()>([] {
      auto* dialog = new QColorDialog;
      dialog->setOption(QColorDialog::DontUseNativeDialog);
      return dialog;
    });
  }

  void standardDialogsSpeakJapanese() {
    QFETCH(std::function<QDialog*()>, make);
    // GIVEN Qt's translation loaded for a Japanese user, as the program loads it at start
    QTranslator translator;
    // The dialog is made only after the translation is installed, so its button texts are looked
    // up in Japanese.
    QVERIFY(InstallQtTranslation(translator, QLocale(QLocale::Japanese, QLocale::Japan)));
    // WHEN a standard dialog is made
    const std::unique_ptr<QDialog> dialog(make());
    // THEN its Cancel button says so in Japanese
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(buttons != nullptr);
    QVERIFY(buttons->button(QDialogButtonBox::Cancel) != nullptr);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), u"キャンセル"_qs);
    // Removed so that later tests, such as englishNeedsNoTranslation, see Qt's untranslated texts.
    QCoreApplication::removeTranslator(&translator);
  }

  void englishNeedsNoTranslation() {
    QTranslator translator;
    // For an English locale the call is expected to return false, and the Cancel button keeps its
    // English text.
    QVERIFY(!InstallQtTranslation(translator, QLocale(QLocale::English, QLocale::UnitedStates)));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), u"Cancel"_qs);
  }

  void messageBoxBreaksLinesOnlyBetweenPhrases_data() {
    QTest::addColumn<QString>("message");
    // words lists phrases that must each appear whole on a single line of the box.
    QTest::addColumn<QStringList>("words");
    QTest::newRow("two sentences") << u"二重起動を確かめるためのファイル「/run/user/1000/OV_KELVANE.lock」を作れませんでした。"
                                      u"このまま起動しますが、同時に二つ起動しないようご注意ください。"_qs
                                   << QStringList{u"確かめる"_qs, u"ファイル"_qs, u"作れませんでした。"_qs,
                                                  u"起動しますが、"_qs, u"ご注意ください。"_qs};
    // The message holds a CRLF of its own. The comparison below removes it before joining, so only
    // the box's added breaks differ.
    QTest::newRow("lines of its own") << u"印刷できませんでした。\r\nプリンタの電源が入っているか、用紙が"
                                         u"セットされているか、ケーブルが外れていないかを確かめてから、"
                                         u"もう一度印刷してください。"_qs
                                      << QStringList{u"印刷できませんでした。"_qs, u"セットされているか、"_qs,
                                                     u"確かめてから、"_qs, u"印刷してください。"_qs};
    QTest::newRow("short") << u"既に起動しています"_qs << QStringList{u"既に起動しています"_qs};
  }

  void messageBoxBreaksLinesOnlyBetweenPhrases() {
    QFETCH(QString, message);
    QFETCH(QStringList, words);
    QtMessageBoxes messages;
    QStringList shown;
    bool fits = true;
    // WHEN the program shows the message
    QVERIFY(MainWindowSession::whileModal([&] { messages.information(nullptr, u"ケルヴァン"_qs, message); },
                                          [&](QDialog& box) {
                                            // The label inside QMessageBox with this object name
                                            // holds the text. Splitting it on newlines gives the
                                            // lines as the program broke them.
                                            const auto* label = box.findChild<QLabel*>(u"qt_msgbox_label"_qs);
                                            shown = label->text().split(u'\n');
                                            // Every line must fit the label's width, so the label
                                            // never needs to wrap a line again by itself.
                                            for (const QString& line : shown)
                                              fits = fits && label->fontMetrics().horizontalAdvance(line) <= label->width();
                                          }));
    // THEN no text is lost, no word is cut, and the box breaks no line again
    QCOMPARE(shown.join(QString()), message.split(u"\r\n"_qs).join(QString()));
    for (const QString& word : words)
      QVERIFY2(std::any_of(shown.begin(), shown.end(), [&](const QString& line) { return line.contains(word); }),
               qPrintable(word + u" in "_qs + shown.join(u" / "_qs)));
    QVERIFY2(fits, qPrintable(shown.join(u" / "_qs)));
  }
};

QTEST_MAIN(JapaneseDialogsTest)
#include "JapaneseDialogsTest.moc"
