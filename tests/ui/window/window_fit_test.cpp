// Every window of the game opens within the room its screen has for windows, can be made no
// larger than that, and shows its texts whole, in the game's own language and in each it is
// translated into: at each display size, with the main window in a
// corner of the screen, on a 1600 x 1000 screen at scale 1 and 2 and on a 1280 x 800 one. A
// window sized for one scale had its buttons below the screen's edge; a box centred on the main
// window at the top of the screen stood above it.
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include "app/qt_translations.h"
#include "game/daily_five.h"
#include "game/solver.h"
#include "records/records_store.h"
#include "tests/ui/records_test_support.h"
#include "tests/ui/window_test_support.h"
#include "ui/dialogs/own_question_dialog.h"
#include "ui/menu/deal_menu.h"
#include "ui/menu/display_size.h"
#include "ui/menu/menu_window.h"
#include "ui/play/play_modes.h"
#include "ui/records/csv_export_job.h"
#include "ui/records/daily_five_record.h"
#include "ui/records/review_window.h"
#include "ui/records/statistics_window.h"

namespace zunoria {
namespace {

using testing::At;

// A history with some of everything 成績 shows: solved questions and attacks on several days.
void Play(records::RecordsStore& store) {
  for (int day = 0; day < 20; ++day) {
    const auto attack = store.StartAttack(At(day * 86400.0));
    const auto question = store.DealQuestion({"1357", At(day * 86400.0), "time_attack", attack, 3});
    store.RecordCheck({question, At(day * 86400.0 + 9), "7+5-3+1", "正解", true, 9.0, "c"});
    store.FinishAttack(attack, 1 + day % 7, At(day * 86400.0 + 60));
  }
}

// What an attack's review lists: a dozen questions, a few missed.
std::vector<records::ReviewItem> AttackReview() {
  std::vector<records::ReviewItem> items;
  for (int k = 0; k < 12; ++k) {
    records::ReviewItem item;
    item.digits = k % 3 == 0 ? "1358" : "1357";
    item.solved = k % 3 != 0;
    if (item.solved) item.answer = "7+5-3+1";
    item.seconds = 4.5 + k;
    items.push_back(item);
  }
  return items;
}

// Today's five played through to its result box.
bool PlayTodaysFive(Form1& form) {
  const auto five = DailyFive(LocalDay(records::Clock::now()));
  form.Menu().mDaily->trigger();
  for (std::size_t k = 0; k < five.size(); ++k) {
    // With records kept, the day's five starts once the store says whether the day is done.
    if (!QTest::qWaitFor([&] { return form.Text1->text() == QString::fromStdString(five[k]); }))
      return false;
    form.Text2->setText(QString::fromStdString(SimplestAnswer(form.State())));
    form.Check();
    if (k + 1 < five.size()) form.Next();
  }
  return true;
}

// Why a text of window is not shown whole; empty when every one is.
QString ClippedText(const QWidget& window) {
  QStringList clipped;
  auto note = [&clipped](const QWidget* widget, const QString& text) {
    clipped << widget->metaObject()->className() + QStringLiteral(" 「") + text + u'」';
  };
  // Its own, not those of the windows it owns.
  auto mine = [&window](const QWidget* widget) {
    return widget->isVisible() && widget->window() == &window;
  };
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!mine(label) || label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
      if (label->heightForWidth(label->width()) > label->height()) note(label, label->text());
      continue;
    }
    const QSize text = label->fontMetrics().size(0, label->text());
    if (text.width() > room.width() || text.height() > room.height()) note(label, label->text());
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!mine(button) || button->text().isEmpty()) continue;
    QString text = button->text();
    text.remove(u'&');
    const QFontMetrics metrics = button->fontMetrics();
    if (metrics.horizontalAdvance(text) >= button->width() || metrics.height() >= button->height())
      note(button, text);
  }
  for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
    const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (!mine(edit) || text.isEmpty()) continue;
    const QFontMetrics metrics = edit->fontMetrics();
    if (metrics.horizontalAdvance(text) >= edit->width() || metrics.height() >= edit->height())
      note(edit, text);
  }
  for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
    if (!mine(tabs)) continue;
    for (int k = 0; k < tabs->count(); ++k) {
      if (tabs->fontMetrics().horizontalAdvance(tabs->tabText(k)) > tabs->tabRect(k).width())
        note(tabs, tabs->tabText(k));
    }
  }
  for (const QHeaderView* header : window.findChildren<QHeaderView*>()) {
    if (!mine(header)) continue;
    for (int k = 0; k < header->count(); ++k) {
      const QString text = header->model()->headerData(k, header->orientation()).toString();
      if (header->fontMetrics().horizontalAdvance(text) > header->sectionSize(k))
        note(header, text);
    }
  }
  return clipped.join(u' ');
}

class WindowFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void everyWindowWithinTheScreen_data();
  void everyWindowWithinTheScreen();

 private:
  // The history every row opens, recorded once and copied for each row.
  testing::RecordsFile played_;
};

// In the language the test runs under; under C, the game's own as always.
void WindowFitTest::initTestCase() {
  if (!GameLanguage(QLocale::system().uiLanguages(), QStringLiteral(ZUNORIA_TRANSLATIONS_BUILD_DIR))
           .isEmpty()) {
    InstallTranslations(QLocale::system().uiLanguages(),
                        QStringLiteral(ZUNORIA_TRANSLATIONS_BUILD_DIR));
  }
  {
    records::RecordsStore store(played_.Path());
    Play(store);
  }
  // Closed, its log is in the file, which is whole when copied alone.
  QVERIFY(!std::filesystem::exists(played_.Path().string() + "-wal"));
}

void WindowFitTest::everyWindowWithinTheScreen_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<int>("percent");
  QTest::addColumn<bool>("bottomRight");  // where the main window stands, else the top left
  const QStringList items = {QString(), "mStats", "charts", "export", "progress", "review",
                             "attack",  "mHelp",  "mver",   "mOwn",   "refusal",  "mHint",
                             "mAnswer", "daily",  "mDeal",  "mMap"};
  const QStringList names = {"the main window",
                             "成績",
                             "成績's charts",
                             "成績's export",
                             "the export's progress",
                             "成績's review",
                             "an attack's review",
                             "遊び方",
                             "the about box",
                             "問題を入力",
                             "問題を入力's refusal",
                             "ヒント",
                             "解答例",
                             "today's five's result",
                             "出題's menu",
                             "問題一覧"};
  // ZUNORIA_FIT_SIZE=<percent> keeps to that display size, so that each size is a test of its own
  // and the three run side by side.
  bool one = false;
  const int only = qEnvironmentVariableIntValue("ZUNORIA_FIT_SIZE", &one);
  for (const int percent : kDisplaySizes) {
    if (one && percent != only) continue;
    for (qsizetype k = 0; k < items.size(); ++k) {
      for (const bool bottomRight : {false, true}) {
        QTest::addRow("%s at %d %%, %s", qPrintable(names[k]), percent,
                      bottomRight ? "bottom right" : "top left")
            << items[k] << percent << bottomRight;
      }
    }
  }
}

void WindowFitTest::everyWindowWithinTheScreen() {
  QFETCH(QString, item);
  QFETCH(int, percent);
  QFETCH(bool, bottomRight);
  testing::SettingsFile settings;
  testing::RecordsFile file;
  std::filesystem::copy_file(played_.Path(), file.Path());
  PutIniValue(settings.Path(), kDisplaySection, kDisplaySizeKey, std::to_string(percent));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint corner = bottomRight ? screen.bottomRight() : screen.topLeft();
  settings.Put(kXposKey, std::to_string(corner.x() * 15));
  settings.Put(kYposKey, std::to_string(corner.y() * 15));
  Form1 form(settings.Path(), QuestionDealer(31));
  form.KeepRecords(file.Path());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  MenuWindow& menu = form.Menu();
  const QMap<QString, QAction*> actions = {
      {QStringLiteral("mStats"), menu.mStats}, {QStringLiteral("mHelp"), menu.mHelp},
      {QStringLiteral("mver"), menu.mver},     {QStringLiteral("mOwn"), menu.mOwn},
      {QStringLiteral("mHint"), menu.mHint},   {QStringLiteral("mAnswer"), menu.mAnswer},
      {QStringLiteral("mMap"), menu.mMap}};
  // Modal boxes are opened by a queued call, so the checks run while they are open.
  if (actions.contains(item)) {
    QTimer::singleShot(0, actions[item], &QAction::trigger);
  } else if (item == QStringLiteral("refusal")) {
    menu.mOwn->trigger();
    auto* own = form.findChild<OwnQuestionDialog*>();
    QVERIFY(own);
    own->Input->setText(QStringLiteral("12"));
    own->Submit();
  } else if (item == QStringLiteral("attack")) {
    OpenReview(QStringLiteral(u"タイムアタックの結果 正解 8問"), AttackReview(), &form);
  } else if (item == QStringLiteral("daily")) {
    QVERIFY(PlayTodaysFive(form));
  } else if (item == QStringLiteral("mDeal")) {
    menu.Popup(form.mapToGlobal(form.rect().center()));
    menu.mpop->setActiveAction(menu.mDeal->menuAction());
    QTest::keyClick(menu.mpop, Qt::Key_Right);
    QVERIFY(QTest::qWaitFor([&] { return menu.mDeal->isVisible(); }));
  } else if (!item.isEmpty()) {
    menu.mStats->trigger();
    auto* statistics = testing::Loaded(form.findChild<StatisticsWindow*>());
    QVERIFY(statistics);
    if (item == QStringLiteral("charts")) statistics->tabs()->setCurrentIndex(1);
    if (item == QStringLiteral("export")) statistics->Export();
    if (item == QStringLiteral("review"))
      QVERIFY(testing::OpenedReview(*statistics, statistics->topAttacks()));
    if (item == QStringLiteral("progress")) {
      // Shown only when an export takes a while; this one would end before it shows.
      statistics->ExportTo(QDir(file.Path().parent_path()).filePath(QStringLiteral("out.csv")));
      QVERIFY(statistics->exportJob());
      statistics->exportJob()->progress()->setMinimumDuration(0);
      statistics->exportJob()->progress()->show();
    }
  }
  QWidgetList windows;
  auto open = [&windows] {
    windows.clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) windows << window;
    }
    return windows.size();
  };
  QVERIFY(QTest::qWaitFor([&] { return open() > (item.isEmpty() ? 0 : 1); }));
  if (item != QStringLiteral("progress")) QTest::qWait(20);
  open();
  for (QWidget* window : windows) {
    const QRect room = window->screen()->availableGeometry();
    const QString name = window->objectName() + u' ' + window->windowTitle();
    QVERIFY2(room.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
                            .arg(name)
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(room.width())
                            .arg(room.height())));
    // Drawn at the display size, as the desktop's scale would draw it: the game's 9-point face
    // and the style's measures grown alike.
    const double factor = percent / 100.0;
    QCOMPARE(window->font().pointSizeF(), 9 * factor);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::PixelMetric metric :
         {QStyle::PM_LayoutLeftMargin, QStyle::PM_MessageBoxIconSize, QStyle::PM_ScrollBarExtent})
      QCOMPARE(window->style()->pixelMetric(metric), qRound(plain->pixelMetric(metric) * factor));
    if (qobject_cast<QMenu*>(window)) continue;
    // And it can be made smaller than the screen, with room left for a title bar.
    const QSize smallest = window->minimumSize().expandedTo(window->minimumSizeHint());
    QVERIFY2(smallest.width() <= room.width() && smallest.height() + 40 <= room.height(),
             qPrintable(QStringLiteral("%1 no smaller than %2x%3")
                            .arg(name)
                            .arg(smallest.width())
                            .arg(smallest.height())));
    // Qt's own file dialog sets its columns' widths itself; the player can widen them.
    if (qobject_cast<QFileDialog*>(window)) continue;
    const QString clipped = ClippedText(*window);
    QVERIFY2(clipped.isEmpty(), qPrintable(name + QStringLiteral(": ") + clipped));
  }
  for (QWidget* window : windows) {
    if (window != &form) window->close();
  }
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::WindowFitTest)
#include "window_fit_test.moc"
