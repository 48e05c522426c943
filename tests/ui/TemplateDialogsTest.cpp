// The template settings and template selection dialogs on a real main window and its data folder.
#include "Cp932Literal.h"
#include "MainWindowSession.h"

#include "model/TThBackGroundImageList.h"
#include "model/TThNoshiManager.h"
#include "model/TThTemplateList.h"
#include "platform/Cp932QString.h"
#include "platform/LocalPathQString.h"
#include "ui/BackGroundThumbnails.h"
#include "ui/TFormConfigTemplate.h"
#include "ui/NoshiSession.h"
#include "ui/TFormSelectTemplate.h"
#include "ui/ThumbnailButton.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

QString NameOf(const char* prefix, int tag) { return QString::fromLatin1(prefix) + QString::number(tag); }

struct Entry {
  std::int32_t BackGroundImageNo;
  Cp932Text Title;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> EntriesOf(const TThTemplateList& list) {
  std::vector<Entry> entries;
  for (int i = 0; i < list.Count(); ++i) entries.push_back({list.Items(i)->BackGroundImageNo, list.Items(i)->Title});
  return entries;
}

std::vector<Entry> EntriesInFile(const LocalPath& path) {
  TThTemplateList list;
  if (!list.LoadFromFile(path)) qFatal("cannot read %s", path.c_str());
  return EntriesOf(list);
}

void KeepFirst(TThTemplateList& list, int count) {
  std::vector<Entry> entries = EntriesOf(list);
  list.Clear();
  for (int i = 0; i < count; ++i) {
    auto entry = std::make_unique<TThTemplate>();
    entry->BackGroundImageNo = entries[static_cast<std::size_t>(i)].BackGroundImageNo;
    entry->Title = entries[static_cast<std::size_t>(i)].Title;
    list.Add(std::move(entry));
  }
}

QString TitleOf(const TThNoshiManager& document) {
  return Cp932ToQString(document.StringFrames.FindByKind(FrameKind::Title)->Content);
}

void SaveScreenshot(QWidget& dialog, const QString& fileName) {
  const QString folder = qEnvironmentVariable("KELVANE_TEST_OUTPUT");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  dialog.grab().save(folder + u'/' + fileName);
}

}  // namespace

class TemplateDialogsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainWindowSession> m_session;
  std::unique_ptr<TFormConfigTemplate> m_config;
  std::unique_ptr<TFormSelectTemplate> m_select;
  BackGroundThumbnails m_thumbnails;

  NoshiSession& session() const { return m_session->session(); }
  TThTemplateList& templates() const { return session().templates(); }
  TFormConfigTemplate& config() const { return *m_config; }
  TFormSelectTemplate& select() const { return *m_select; }

  template <typename T>
  T* in(QWidget& dialog, const QString& name) const {
    T* found = dialog.findChild<T*>(name);
    if (found == nullptr) qFatal("no control %s", qPrintable(name));
    return found;
  }
  ThumbnailButton* button(int tag) const { return in<ThumbnailButton>(config(), NameOf("pngBtnTemplate_", tag)); }
  QLineEdit* edit(int tag) const { return in<QLineEdit>(config(), NameOf("EditTemplate_", tag)); }
  QLabel* image(int tag) const { return in<QLabel>(select(), NameOf("img_", tag)); }
  QLabel* label(int tag) const { return in<QLabel>(select(), NameOf("lbl_", tag)); }

  // The picture a slot of the settings should show for background number.
  QImage thumbnail(std::int32_t number) const { return m_thumbnails.Of(number).toImage(); }

  void openConfig() {
    config().prepare(templates(), session().backGroundImages());
    config().open();
    QVERIFY(QTest::qWaitForWindowExposed(&config()));
  }

  void openSelect() {
    select().prepare(templates(), session().backGroundImages(), session().document());
    select().open();
    QVERIFY(QTest::qWaitForWindowExposed(&select()));
  }

  void setDocumentBackground(int number) {
    session().document().SetBackground(*session().backGroundImages().Items(number));
  }

 private slots:
  void init() {
    m_session = std::make_unique<MainWindowSession>();
    m_session->startSession();
    m_config = std::make_unique<TFormConfigTemplate>(session());
    m_select = std::make_unique<TFormSelectTemplate>();
    m_thumbnails.Load(session().backGroundImages());
    QCOMPARE(session().backGroundImages().Count(), 11);
    QCOMPARE(templates().Count(), 40);
  }

  void cleanup() {
    m_select.reset();
    m_config.reset();
    m_session.reset();
  }

  // --- the template settings dialog ---

  void settingsShowEveryTemplateInFourColumnsOfTen() {
    // GIVEN the factory templates
    // WHEN the settings open
    openConfig();
    // THEN the fixed window holds the forty slots, top to bottom and then left to right
    QCOMPARE(config().windowTitle(), u"テンプレート設定"_qs);
    QCOMPARE(config().size(), QSize(914, 575));
    QCOMPARE(config().minimumSize(), config().maximumSize());
    QVERIFY(config().windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!config().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    for (int tag = 0; tag < TThTemplateList::SlotCount; ++tag) {
      const TThTemplate& entry = *templates().Items(tag);
      QCOMPARE(edit(tag)->text(), Cp932ToQString(entry.Title));
      QCOMPARE(button(tag)->picture().toImage(), thumbnail(entry.BackGroundImageNo));
      QCOMPARE(button(tag)->tag(), tag);
      QCOMPARE(button(tag)->size(), QSize(35, 35));
      QCOMPARE(edit(tag)->size(), QSize(170, 35));
      QCOMPARE(edit(tag)->y(), button(tag)->y());
      QVERIFY(edit(tag)->x() > button(tag)->geometry().right());
      if (tag % 10 != 0) {
        QCOMPARE(button(tag)->x(), button(tag - 1)->x());
        QVERIFY(button(tag)->y() > button(tag - 1)->geometry().bottom());
      } else if (tag > 0) {
        QVERIFY(button(tag)->x() > edit(tag - 10)->geometry().right());
        QCOMPARE(button(tag)->y(), button(tag - 10)->y());
      }
    }
    QVERIFY(in<QWidget>(config(), u"pngBtnReset"_qs)->isVisible());
    const QLabel* help = in<QLabel>(config(), u"lblHelp"_qs);
    QCOMPARE(help->text(),
             u"よく使う水引と表書きの組み合わせをテンプレートとして設定できます。\n"
             "水引画像をクリックすると、順番で水引画像が変化します。"_qs);
    SaveScreenshot(config(), u"template-settings.png"_qs);
  }

  void imageClickStepsToTheNextBackground_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    QTest::newRow("the last becomes the first") << 10 << 0;
    QTest::newRow("the first becomes the second") << 0 << 1;
    QTest::newRow("a middle one moves on by one") << 4 << 5;
    QTest::newRow("a number beyond the list starts again at the first") << 99 << 0;
  }

  void imageClickStepsToTheNextBackground() {
    QFETCH(int, start);
    QFETCH(int, expected);
    // GIVEN slot 3 on background start
    templates().Items(3)->BackGroundImageNo = start;
    const Cp932Text title = templates().Items(3)->Title;
    openConfig();
    QCOMPARE(templates().Items(3)->BackGroundImageNo, start);
    // WHEN its image is clicked
    QTest::mouseClick(button(3), Qt::LeftButton);
    // THEN the template and the image show the next background; the title stays
    QCOMPARE(templates().Items(3)->BackGroundImageNo, expected);
    QCOMPARE(button(3)->picture().toImage(), thumbnail(expected));
    QCOMPARE(templates().Items(3)->Title, title);
    QCOMPARE(templates().Items(4)->BackGroundImageNo, 3);
  }

  void asManyClicksAsBackgroundsComeBackToTheStart() {
    // GIVEN slot 27 on background 9 and eleven backgrounds
    openConfig();
    QCOMPARE(templates().Items(27)->BackGroundImageNo, 9);
    // WHEN its image is clicked eleven times
    QList<int> seen;
    for (int click = 0; click < 11; ++click) {
      QTest::mouseClick(button(27), Qt::LeftButton);
      seen << templates().Items(27)->BackGroundImageNo;
    }
    // THEN it went through every background in order and is back where it began
    QCOMPARE(seen, QList<int>({10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(button(27)->picture().toImage(), thumbnail(9));
  }

  void everyKeystrokeOfATitleIsStored() {
    // GIVEN the settings open
    openConfig();
    edit(7)->setFocus();
    edit(7)->selectAll();
    // WHEN a new title is typed key by key
    QTest::keyClick(edit(7), Qt::Key_Backspace);
    QVERIFY(templates().Items(7)->Title.empty());
    MainWindowSession::commitText(edit(7), u"御"_qs);
    QCOMPARE(templates().Items(7)->Title, Cp932(u"御"_qs));
    MainWindowSession::commitText(edit(7), u"礼状"_qs);
    // THEN the template holds it at once, nothing else changed
    QCOMPARE(templates().Items(7)->Title, Cp932(u"御礼状"_qs));
    QCOMPARE(templates().Items(7)->BackGroundImageNo, 0);
    QCOMPARE(templates().Items(6)->Title, Cp932(u"御見舞"_qs));
    QVERIFY(m_session->messages.Messages.isEmpty());
  }

  void aCharacterCodePage932CannotHoldIsRefused() {
    // GIVEN the settings open
    openConfig();
    // WHEN a character outside code page 932 is typed into a title
    MainWindowSession::commitText(edit(4), u"😀"_qs);
    // THEN the user is told, the title and the field keep the stored text
    QCOMPARE(m_session->messages.Messages.size(), 1);
    QCOMPARE(m_session->messages.Messages[0].Caption, u"ケルヴァン"_qs);
    QVERIFY(m_session->messages.Messages[0].Text.contains(u"😀"_qs));
    QCOMPARE(templates().Items(4)->Title, Cp932(u"結婚内祝"_qs));
    QCOMPARE(edit(4)->text(), u"結婚内祝"_qs);
  }

  void closingWritesTemplateDat_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("close box") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("accepted") << 2;
  }

  void closingWritesTemplateDat() {
    QFETCH(int, how);
    // GIVEN a renamed template and a stepped background
    openConfig();
    edit(15)->setText(u"御仏前（四十九日）"_qs);
    QTest::mouseClick(button(33), Qt::LeftButton);
    const std::vector<Entry> edited = EntriesOf(templates());
    QVERIFY(EntriesInFile(m_session->dataPath("template.dat")) != edited);
    // WHEN the dialog closes
    if (how == 0)
      config().close();
    else if (how == 1)
      QTest::keyClick(&config(), Qt::Key_Escape);
    else
      config().accept();
    // THEN template.dat holds the list as edited, and nobody was told anything
    QVERIFY(!config().isVisible());
    QCOMPARE(EntriesInFile(m_session->dataPath("template.dat")), edited);
    QCOMPARE(templates().Items(33)->BackGroundImageNo, 0);
    QVERIFY(m_session->messages.Messages.isEmpty());
  }

  void aFailedWriteIsReportedAndTheEditsStayInMemory() {
    // GIVEN template.dat cannot be written: a folder stands in its place
    const LocalPath path = m_session->dataPath("template.dat");
    QVERIFY(QFile::remove(LocalPathToQString(path)));
    QVERIFY(QDir().mkdir(LocalPathToQString(path)));
    openConfig();
    edit(0)->setText(u"御祝い"_qs);
    // WHEN the dialog closes
    config().close();
    // THEN the user hears which file could not be written and why; the list keeps the edit
    QCOMPARE(m_session->messages.Messages.size(), 1);
    const QString text = m_session->messages.Messages[0].Text;
    QCOMPARE(m_session->messages.Messages[0].Caption, u"ケルヴァン"_qs);
    const QString head =
        u"「"_qs + QDir::toNativeSeparators(LocalPathToQString(path)) + u"」に保存できませんでした。\n"_qs;
    QVERIFY2(text.startsWith(head), qPrintable(text));
    QVERIFY(text.size() > head.size());
    QCOMPARE(templates().Items(0)->Title, Cp932(u"御祝い"_qs));
    QCOMPARE(templates().Count(), 40);
  }

  void resetAnsweredNoLeavesEverything() {
    // GIVEN an edited title and background
    openConfig();
    edit(2)->setText(u"祝御結婚"_qs);
    QTest::mouseClick(button(2), Qt::LeftButton);
    const std::vector<Entry> edited = EntriesOf(templates());
    const QImage picture = button(2)->picture().toImage();
    m_session->messages.Answers = {false};
    // WHEN reset is answered No
    QTest::mouseClick(in<QWidget>(config(), u"pngBtnReset"_qs), Qt::LeftButton);
    // THEN the question was asked and nothing changed
    QCOMPARE(m_session->messages.Questions.size(), 1);
    QCOMPARE(m_session->messages.Questions[0].Caption, u"ケルヴァン"_qs);
    QCOMPARE(m_session->messages.Questions[0].Text, u"テンプレート設定を初期状態に戻してよろしいですか？"_qs);
    QCOMPARE(EntriesOf(templates()), edited);
    QCOMPARE(edit(2)->text(), u"祝御結婚"_qs);
    QCOMPARE(button(2)->picture().toImage(), picture);
    QCOMPARE(templates().Items(2)->BackGroundImageNo, 6);
  }

  void resetAnsweredYesBringsBackTheFactoryTemplates() {
    // GIVEN edits, in the list and in template.dat
    const std::vector<Entry> factory = EntriesInFile(m_session->dataPath("template_default.dat"));
    openConfig();
    edit(0)->setText(u"祝"_qs);
    QTest::mouseClick(button(39), Qt::LeftButton);
    config().close();
    QVERIFY(EntriesInFile(m_session->dataPath("template.dat")) != factory);
    openConfig();
    m_session->messages.Answers = {true};
    // WHEN reset is answered Yes and the dialog closes
    QTest::mouseClick(in<QWidget>(config(), u"pngBtnReset"_qs), Qt::LeftButton);
    // THEN every slot shows the factory template, and template.dat holds them
    QCOMPARE(EntriesOf(templates()), factory);
    for (int tag = 0; tag < TThTemplateList::SlotCount; ++tag) {
      QCOMPARE(edit(tag)->text(), Cp932ToQString(factory[static_cast<std::size_t>(tag)].Title));
      QCOMPARE(button(tag)->picture().toImage(), thumbnail(factory[static_cast<std::size_t>(tag)].BackGroundImageNo));
    }
    // The reloaded slots still take edits.
    edit(1)->setText(u"寿々"_qs);
    QCOMPARE(templates().Items(1)->Title, Cp932(u"寿々"_qs));
    edit(1)->setText(u"寿"_qs);
    config().close();
    QCOMPARE(EntriesInFile(m_session->dataPath("template.dat")), factory);
  }

  void resetWithoutTheFactoryFileKeepsTheTemplates() {
    // GIVEN template_default.dat is gone and a title was edited
    const LocalPath path = m_session->dataPath("template_default.dat");
    QVERIFY(QFile::remove(LocalPathToQString(path)));
    openConfig();
    edit(5)->setText(u"全快祝"_qs);
    const std::vector<Entry> edited = EntriesOf(templates());
    m_session->messages.Answers = {true};
    // WHEN reset is answered Yes
    QTest::mouseClick(in<QWidget>(config(), u"pngBtnReset"_qs), Qt::LeftButton);
    // THEN the user hears that the file could not be read, and no template is lost
    QCOMPARE(m_session->messages.Messages.size(), 1);
    QVERIFY(m_session->messages.Messages[0].Text.startsWith(
        u"「"_qs + QDir::toNativeSeparators(LocalPathToQString(path)) + u"」を読み込めませんでした。"_qs));
    QCOMPARE(EntriesOf(templates()), edited);
    QCOMPARE(edit(5)->text(), u"全快祝"_qs);
  }

  void settingsOfAShortListLeaveTheOtherSlotsEmpty() {
    // GIVEN a list of three templates
    KeepFirst(templates(), 3);
    // WHEN the settings open and an empty slot is clicked and typed into
    openConfig();
    QTest::mouseClick(button(20), Qt::LeftButton);
    QTest::keyClicks(edit(20), u"abc"_qs);
    // THEN the empty slots show nothing, take nothing, and the list stays as it was
    for (int tag = 3; tag < TThTemplateList::SlotCount; ++tag) {
      QVERIFY(button(tag)->picture().isNull());
      QVERIFY(!button(tag)->isEnabled());
      QVERIFY(edit(tag)->text().isEmpty());
      QVERIFY(!edit(tag)->isEnabled());
    }
    QCOMPARE(templates().Count(), 3);
    QTest::mouseClick(button(2), Qt::LeftButton);
    QCOMPARE(templates().Items(2)->BackGroundImageNo, 6);
    config().close();
    QCOMPARE(EntriesInFile(m_session->dataPath("template.dat")), EntriesOf(templates()));
  }

  void aMissingBackgroundShowsAnEmptyImageInTheSettings() {
    // GIVEN template 4 names a background the folder no longer has
    templates().Items(4)->BackGroundImageNo = 99;
    // WHEN the settings open
    openConfig();
    // THEN its image is empty, its title shown, and filling changed nothing
    QVERIFY(button(4)->picture().isNull());
    QVERIFY(button(4)->isEnabled());
    QCOMPARE(edit(4)->text(), u"結婚内祝"_qs);
    QCOMPARE(templates().Items(4)->BackGroundImageNo, 99);
  }

  // --- the template selection dialog ---

  void selectionLaysOutTheSlots_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("slot 0") << 0 << QPoint(7, 47);
    QTest::newRow("slot 9") << 9 << QPoint(7, 523);
    QTest::newRow("slot 12") << 12 << QPoint(217, 152);
    QTest::newRow("slot 25") << 25 << QPoint(428, 311);
    QTest::newRow("slot 39") << 39 << QPoint(634, 523);
  }

  void selectionLaysOutTheSlots() {
    QFETCH(int, tag);
    QFETCH(QPoint, corner);
    // GIVEN the factory templates
    // WHEN the selection opens
    openSelect();
    // THEN slot tag stands where it was designed, with its four parts, thumbnail and title
    QCOMPARE(select().windowTitle(), u"テンプレート選択"_qs);
    QCOMPARE(select().size(), QSize(843, 584));
    const auto placeOf = [this](const char* prefix, int tag) {
      const QWidget* part = in<QWidget>(select(), NameOf(prefix, tag));
      return QRect(part->mapTo(&select(), QPoint(0, 0)), part->size());
    };
    QCOMPARE(placeOf("shapeBG_", tag), QRect(corner, QSize(196, 47)));
    QCOMPARE(placeOf("shapeImg_BG_", tag), QRect(corner + QPoint(6, 6), QSize(34, 34)));
    QCOMPARE(placeOf("img_", tag), QRect(corner + QPoint(7, 7), QSize(32, 32)));
    QCOMPARE(placeOf("lbl_", tag), QRect(corner + QPoint(45, 10), QSize(145, 24)));
    QCOMPARE(label(tag)->text(), Cp932ToQString(templates().Items(tag)->Title));
    QVERIFY(!image(tag)->pixmap().isNull());
    QCOMPARE(in<QWidget>(select(), NameOf("shapeBG_", tag))->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!in<QWidget>(select(), u"BtnClose"_qs)->isVisible());
    if (tag == 0) SaveScreenshot(select(), u"template-selection.png"_qs);
  }

  void aPressOnSlot12AppliesTemplate12_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::newRow("label") << u"lbl_12"_qs << Qt::LeftButton;
    QTest::newRow("thumbnail") << u"img_12"_qs << Qt::LeftButton;
    QTest::newRow("thumbnail frame") << u"shapeImg_BG_12"_qs << Qt::LeftButton;
    QTest::newRow("slot background") << u"shapeBG_12"_qs << Qt::LeftButton;
    QTest::newRow("label, right button") << u"lbl_12"_qs << Qt::RightButton;
  }

  void aPressOnSlot12AppliesTemplate12() {
    QFETCH(QString, part);
    QFETCH(Qt::MouseButton, mouseButton);
    // GIVEN a document on background 5 and template 12 on background 7
    setDocumentBackground(5);
    templates().Items(12)->BackGroundImageNo = 7;
    const std::string before = session().document().Picture.Encoded();
    openSelect();
    // WHEN a part of slot 12 is pressed
    QWidget* pressed = in<QWidget>(select(), part);
    QTest::mousePress(pressed, mouseButton, {}, QPoint(3, 3));
    // THEN the title and the background of template 12 are the document's, and the dialog ended with 1
    QCOMPARE(TitleOf(session().document()), u"粗品"_qs);
    QCOMPARE(session().document().BackGroundImageNo, 7);
    QVERIFY(session().document().Picture.Encoded() != before);
    QVERIFY(!select().isVisible());
    QCOMPARE(select().result(), 1);
  }

  void closingWithoutAChoiceChangesNothing() {
    // GIVEN a document on background 2
    setDocumentBackground(2);
    const std::string picture = session().document().Picture.Encoded();
    const bool modified = session().isModified();
    openSelect();
    // WHEN the selection is closed with its close box
    select().close();
    // THEN the result is not 1 and the document is as it was
    QVERIFY(select().result() != 1);
    QCOMPARE(TitleOf(session().document()), u"御祝"_qs);
    QCOMPARE(session().document().BackGroundImageNo, 2);
    QCOMPARE(session().document().Picture.Encoded(), picture);
    QCOMPARE(session().isModified(), modified);
  }

  void aTemplateWithAMissingBackgroundGivesItsTitleAndKeepsTheBackground() {
    // GIVEN template 4 names background 99, which the folder does not have
    templates().Items(4)->BackGroundImageNo = 99;
    setDocumentBackground(2);
    const std::string picture = session().document().Picture.Encoded();
    openSelect();
    QVERIFY(image(4)->pixmap().isNull());
    QCOMPARE(label(4)->text(), u"結婚内祝"_qs);
    // WHEN it is chosen
    QTest::mouseClick(label(4), Qt::LeftButton);
    // THEN the title is set, the background kept, and the choice counts
    QCOMPARE(TitleOf(session().document()), u"結婚内祝"_qs);
    QCOMPARE(session().document().BackGroundImageNo, 2);
    QCOMPARE(session().document().Picture.Encoded(), picture);
    QCOMPARE(select().result(), 1);
  }

  void slotsBeyondAShortListAreEmptyAndDoNothing() {
    // GIVEN a list of three templates
    KeepFirst(templates(), 3);
    setDocumentBackground(8);
    openSelect();
    // WHEN slots without a template are pressed
    QTest::mouseClick(label(20), Qt::LeftButton);
    QTest::mouseClick(in<QWidget>(select(), u"shapeBG_39"_qs), Qt::LeftButton);
    select().TemplateObjMouseDown(3);
    select().TemplateObjMouseDown(-1);
    // THEN they show nothing, the dialog stays open and the document is untouched
    for (int tag = 3; tag < TThTemplateList::SlotCount; ++tag) {
      QVERIFY(label(tag)->text().isEmpty());
      QVERIFY(image(tag)->pixmap().isNull());
    }
    QVERIFY(select().isVisible());
    QCOMPARE(TitleOf(session().document()), u"御祝"_qs);
    QCOMPARE(session().document().BackGroundImageNo, 8);
    // AND a filled slot still works
    QTest::mouseClick(label(2), Qt::LeftButton);
    QCOMPARE(TitleOf(session().document()), u"御結婚御祝"_qs);
    QCOMPARE(session().document().BackGroundImageNo, 5);
    QCOMPARE(select().result(), 1);
  }

  void aListLongerThanTheSlotsShowsItsFirstForty() {
    // GIVEN forty-five templates
    for (int i = 0; i < 5; ++i) {
      auto entry = std::make_unique<TThTemplate>();
      entry->Title = Cp932(u"余分"_qs);
      templates().Add(std::move(entry));
    }
    // WHEN both dialogs open
    openSelect();
    openConfig();
    // THEN the forty slots show the first forty templates
    QCOMPARE(label(39)->text(), u"御土産"_qs);
    QCOMPARE(edit(39)->text(), u"御土産"_qs);
    // AND an edit written on closing keeps the five beyond the slots
    MainWindowSession::commitText(edit(0), u"様"_qs);
    config().close();
    select().close();
    QCOMPARE(EntriesInFile(m_session->dataPath("template.dat")).size(), std::size_t(45));
  }

  void aLongTitleEndsInAnEllipsisWithTheWholeAsTip_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short") << u"御祝"_qs << false;
    QTest::newRow("long") << u"株式会社山田商店創業百周年記念御祝"_qs << true;
  }
  void aLongTitleEndsInAnEllipsisWithTheWholeAsTip() {
    QFETCH(QString, title);
    QFETCH(bool, elided);
    // GIVEN template 7 with the title
    templates().Items(7)->Title = Cp932(title);
    // WHEN the selection opens
    openSelect();
    // THEN the label shows the title, or as much as fits ending in …, and the tip gives the whole
    const QString shown = label(7)->text();
    QCOMPARE(shown.endsWith(u'…'), elided);
    if (elided)
      QVERIFY(title.startsWith(shown.chopped(1)) && shown.size() > 1);
    else
      QCOMPARE(shown, title);
    QVERIFY(label(7)->fontMetrics().horizontalAdvance(shown) <= label(7)->width());
    QCOMPARE(label(7)->toolTip(), title);
    QCOMPARE(in<QWidget>(select(), u"shapeBG_7"_qs)->toolTip(), title);
    if (elided) SaveScreenshot(select(), u"template-selection-long-title.png"_qs);
    // AND choosing it gives the whole title
    QTest::mouseClick(label(7), Qt::LeftButton);
    QCOMPARE(TitleOf(session().document()), title);
  }

  void templatesSharingABackgroundShowTheSameThumbnail() {
    // GIVEN templates 0 and 3 on background 0, template 1 on background 4
    // WHEN the selection opens
    openSelect();
    // THEN 0 and 3 show one picture, 1 another
    QCOMPARE(image(0)->pixmap().toImage(), image(3)->pixmap().toImage());
    QVERIFY(image(0)->pixmap().toImage() != image(1)->pixmap().toImage());
  }

  void aRenamedTemplateShowsInTheSelection() {
    // GIVEN template 5 renamed in the settings, which are then closed
    openConfig();
    edit(5)->selectAll();
    MainWindowSession::commitText(edit(5), u"全快内祝"_qs);
    config().close();
    // WHEN the selection opens
    openSelect();
    // THEN slot 5 shows the new title, and choosing it gives that title
    QCOMPARE(label(5)->text(), u"全快内祝"_qs);
    QTest::mouseClick(label(5), Qt::LeftButton);
    QCOMPARE(TitleOf(session().document()), u"全快内祝"_qs);
    QCOMPARE(session().document().BackGroundImageNo, 1);
    QCOMPARE(EntriesInFile(m_session->dataPath("template.dat"))[5].Title, Cp932(u"全快内祝"_qs));
  }
};

QTEST_MAIN(TemplateDialogsTest)
#include "TemplateDialogsTest.moc"
