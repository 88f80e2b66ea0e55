// The windows' wiring, driven headless: each control reaches the core and
// the controls show the core's state.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QtTest>

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/Unit5.h"
#include "app/Unit6.h"
#include "app/Unit7.h"
#include "engine/Umapdata.h"
#include "output/map_output.h"
#include "scripted_ports.h"

using namespace kartix;

namespace {

// The main window with its companion windows and scripted ports.
struct Program {
  explicit Program(int magnification_item, const char* data_folder = KARTIX_DATA) {
    form1 = std::make_unique<TForm1>(state);
    windows = {&start, &usage, &message, &about, &progress_window, &constants};
    form1->Connect(ports, windows);
    started = form1->Start(magnification_item, data_folder);
  }
  MapState state;
  TForm7 start;
  TForm2 usage;
  TForm3 message;
  TAboutBox about;
  TProcess progress_window;
  TMapData constants;
  ScriptedDialogs dialogs;
  ScriptedClipboard clipboard;
  ScriptedShell shell;
  ScriptedProgress progress;
  Ports ports{dialogs, clipboard, shell, progress};
  Windows windows;
  std::unique_ptr<TForm1> form1;
  bool started = false;
};

}  // namespace

class WindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void startWithTimesTwoAndTimesFive() {
    Program two(0);
    QVERIFY(two.started);
    QCOMPARE(two.form1->RGSize->button(0)->text(), QString(" 600"));
    QCOMPARE(two.form1->RGSize->button(2)->text(), QString("1200"));
    QVERIFY(!two.form1->RGSize->button(2)->isEnabled());
    QCOMPARE(two.form1->RGSizeBox->toolTip(), QString("最大倍率 ×2"));
    QCOMPARE(two.state.canvas.Width(), 1200);
    QCOMPARE(two.form1->Image1->size(), QSize(600, 600));
    Program five(3);
    QCOMPARE(five.form1->RGSize->button(2)->text(), QString("3000"));
    QVERIFY(five.form1->RGSize->button(2)->isEnabled());
    QCOMPARE(five.state.canvas.Width(), 3000);
  }

  void mapConstantsAfterStartUp() {
    Program p(2);
    QCOMPARE(p.form1->Label10->text(), QString("2100000"));
    QVERIFY(p.form1->Label33->text().endsWith(" km"));
    QCOMPARE(p.constants.Values[static_cast<int>(Constant::kCentreLatitude)]->text(), QString(" 37゜56´"));
    QCOMPARE(p.constants.Values[static_cast<int>(Constant::kAspect)]->text(), QString("0.8453"));
    QCOMPARE(p.constants.Values[static_cast<int>(Constant::kScaleBarX)]->text(), QString("240"));
    p.form1->CheckBox7->click();
    QVERIFY(p.constants.isVisible());
    p.constants.Button1->click();  // 閉じる unchecks the box
    QVERIFY(!p.constants.isVisible());
    QVERIFY(!p.form1->CheckBox7->isChecked());
  }

  void optionBoxesEnableTheirCompanions() {
    Program p(2);
    QVERIFY(!p.form1->CheckBox4->isEnabled());
    p.form1->CheckBox1->click();
    QVERIFY(p.state.options.borders);
    QVERIFY(p.form1->CheckBox4->isEnabled());
    p.form1->CheckBox4->click();
    p.form1->CheckBox1->click();
    QVERIFY(!p.form1->CheckBox4->isEnabled());
    QVERIFY(p.form1->CheckBox4->isChecked());  // its mark stays
    QVERIFY(!p.form1->CBOneDeg->isEnabled());
    p.form1->CBLine->click();
    QVERIFY(p.form1->CBOneDeg->isEnabled());
    QVERIFY(p.state.options.graticule);
    p.form1->RegNo->trigger();
    QVERIFY(!p.state.options.data_credit);
  }

  void otherColourCancelledKeepsOtherSelected() {
    Program p(2);
    p.form1->ColourGroups[0]->button(3)->click();  // 水面 その他, cancelled
    QCOMPARE(p.dialogs.colour_starts.size(), size_t{1});
    QCOMPARE(p.state.options.water, Colour{0x00FFFF00});
    QVERIFY(p.form1->ColourGroups[0]->button(3)->isChecked());
    p.form1->ColourGroups[0]->button(3)->click();  // already selected: no dialog
    QCOMPARE(p.dialogs.colour_starts.size(), size_t{1});
    p.form1->ColourGroups[1]->button(2)->click();  // 陸地 緑
    QCOMPARE(p.state.options.land, Colour{0x00008000});
  }

  void mapSizeAndReduction() {
    Program p(2);
    p.form1->show();
    p.form1->RGSize->button(2)->click();
    QCOMPARE(p.form1->Image1->size(), QSize(2400, 2400));
    QCOMPARE(p.form1->ScrollBox1->horizontalScrollBar()->value(), 900);
    QCOMPARE(p.form1->ScrollBox1->verticalScrollBar()->value(), 900);
    QCOMPARE(p.progress.shown.back(), std::string("地図を描いています"));
    p.form1->ReductionItems[2]->trigger();  // 1/5
    QCOMPARE(p.form1->RGSize->button(0)->text(), QString("120"));
    QCOMPARE(p.form1->RGSize->button(2)->text(), QString("480"));
    QCOMPARE(p.form1->Image1->size(), QSize(480, 480));
    QVERIFY(p.form1->ReductionItems[2]->isChecked());
    QVERIFY(!p.form1->ReductionItems[0]->isChecked());
    p.form1->ReductionItems[0]->trigger();
    QCOMPARE(p.form1->RGSize->button(0)->text(), QString(" 600"));
  }

  void exitButtonAsksAndEndsOnlyOnYes() {
    Program p(2);
    p.dialogs.answers = {Answer::kNo};
    p.form1->Button2->click();
    QVERIFY(!p.start.Ended());
    p.state.controls.clipboard_holds_map = true;
    p.dialogs.answers = {Answer::kCancel};
    p.form1->Exit1->trigger();
    QVERIFY(!p.start.Ended());
    QCOMPARE(p.dialogs.asked.size(), size_t{2});
    // A close request from the window system asks the same questions.
    p.dialogs.answers = {Answer::kYes, Answer::kYes};
    p.form1->show();
    QCloseEvent close;
    QApplication::sendEvent(p.form1.get(), &close);
    QCOMPARE(p.clipboard.clears, 1);
    QVERIFY(p.start.Ended());
  }

  void helpMenuOpensTheHelpPageOrSaysWhyNot() {
    Program p(2);
    p.form1->readmehtm1->trigger();
    QCOMPARE(p.shell.opened.size(), size_t{1});
    QVERIFY(QString::fromStdString(p.shell.opened[0]).endsWith("Help/readme.htm"));
    p.shell.succeed = false;
    p.form1->N8->trigger();
    QCOMPARE(p.dialogs.asked.back(), std::string("インターネットエクスプローラの起動に失敗しました　　　　"));
  }

  void spinnersStopAtTheirEnds() {
    Program p(2);
    const int west = p.state.view.west;
    p.form1->UpDown1->Increase->click();  // 東 ... the right arrow moves the view west
    QCOMPARE(p.state.view.west, west - 10000);
    for (int i = 0; i < 1999; ++i) p.form1->UpDown1->Increase->click();
    const int redraws = p.state.renderer.redraw_count;
    p.form1->UpDown1->Increase->click();  // at its end: nothing happens
    QCOMPARE(p.state.renderer.redraw_count, redraws);
    p.form1->UpDown5->Increase->click();  // 拡大
    QCOMPARE(p.form1->Label10->text(), QString("2050000"));
  }

  void wheelZoomsAndMovesAndShowsTheLimitMessage() {
    Program p(2);
    p.form1->show();
    QWidget* viewport = p.form1->ScrollBox1->viewport();
    auto turn = [&](int delta, Qt::KeyboardModifiers modifiers) {
      QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(viewport, &e);
    };
    const kartix::ViewWindow v = p.state.view;
    turn(120, Qt::NoModifier);
    QCOMPARE(p.state.view.width, v.width + 50000);
    QCOMPARE(p.form1->ScrollBox1->verticalScrollBar()->value(), 0);  // no scrolling
    const kartix::ViewWindow zoomed = p.state.view;
    turn(120, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(p.state.view.south, zoomed.south - 10000);
    QCOMPARE(p.state.view.west, zoomed.west);
    turn(-120, Qt::ControlModifier);
    QCOMPARE(p.state.view.west, zoomed.west - 10000);
    p.state.view.width = p.state.view.height = 100000;
    turn(-120, Qt::NoModifier);
    QVERIFY(p.message.isVisible());
    QCOMPARE(p.message.Label1->text(), QString("これ以上拡大できません"));
  }

  void pointerMeasuresAndDoubleClickSetsTheCentre() {
    Program p(2);
    p.form1->show();
    QTest::mousePress(p.form1->Image1, Qt::RightButton, Qt::NoModifier, QPoint(100, 300));
    QCOMPARE(p.form1->Label24->text(), QString("0 km"));
    QTest::mouseMove(p.form1->Image1, QPoint(400, 300));
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 300), QPointF(400, 300), Qt::NoButton, Qt::RightButton,
                     Qt::NoModifier);
    QApplication::sendEvent(p.form1->Image1, &move);
    QTest::mouseRelease(p.form1->Image1, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
    // 300 pixels of a picture 1837 km wide.
    QVERIFY(p.form1->Label24->text().endsWith(" km"));
    QVERIFY(p.form1->Label24->text().split(' ')[0].toDouble() > 800);
    QVERIFY(p.form1->Label26->text().startsWith("経度"));
    // Move, then double click: the centre goes to the pointer.
    QMouseEvent hover(QEvent::MouseMove, QPointF(150, 150), QPointF(150, 150), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(p.form1->Image1, &hover);
    const kartix::MapPoint target = kartix::PixelMapping(p.state.view, p.state.size).ToMap(150, 150);
    QTest::mouseDClick(p.form1->Image1, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    QCOMPARE(p.state.view.west, target.x - p.state.view.width / 2);
    p.form1->BtnCenter->click();
    QVERIFY(!p.form1->BtnCenter->isEnabled());
    QTest::mouseClick(p.form1->Image1, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QVERIFY(p.form1->BtnCenter->isEnabled());
  }

  void wholeAreaButtonAndMenus() {
    Program p(2);
    p.form1->RGSize->button(1)->click();
    p.form1->Button3->click();
    QCOMPARE(p.form1->Button3->text(), QString("標準範囲"));
    QCOMPARE(p.form1->Button3->toolTip(), QString("標準範囲を表示"));
    QCOMPARE(p.state.view.width, 3000000);
    QVERIFY(p.form1->RGSize->button(0)->isChecked());
    p.form1->Button3->click();
    QCOMPARE(p.form1->Button3->text(), QString("全域"));
    p.form1->N4->trigger();
    p.form1->N4->trigger();
    QCOMPARE(p.state.view.width, 3000000);
    p.form1->ZoomSteps[2]->trigger();
    QCOMPARE(p.state.navigation.zoom_step, 100000);
    QVERIFY(!p.form1->ZoomSteps[1]->isChecked());
    p.form1->MoveSteps[0]->trigger();
    QCOMPARE(p.state.navigation.move_step, 2500);
  }

  void copyThenClearThenExitAsksOneQuestion() {
    Program p(2);
    p.form1->BtnCopy->click();
    QCOMPARE(p.clipboard.pictures, 1);
    QVERIFY(p.form1->Image1->isVisible() || !p.form1->isVisible());
    p.form1->ClipboardClear1->trigger();
    p.dialogs.answers = {Answer::kNo};
    p.form1->Button2->click();
    QCOMPARE(p.dialogs.asked.size(), size_t{1});
  }

  void saveWritesTheChosenFormatAndReportsFailures() {
    Program p(2);
    p.form1->Formats[2]->trigger();  // BMP
    QCOMPARE(p.form1->BtnSave->toolTip(), QString("地図画像をBMPファイルに保存"));
    const QString dir = QDir::tempPath() + "/kartix-windows-save";
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    p.dialogs.files = {(dir + "/map").toStdString(), (dir + "/missing/map").toStdString()};
    p.form1->BtnSave->click();
    QVERIFY(QFileInfo::exists(dir + "/map.bmp"));
    QCOMPARE(p.dialogs.filters.back(), std::string("ﾋﾞｯﾄﾏｯﾌﾟ(*.bmp)|*.bmp|すべて(*.*)|*.*"));
    p.form1->BtnSave->click();
    QVERIFY(QString::fromStdString(p.dialogs.asked.back()).contains("map.bmp"));
    QVERIFY(!p.progress_window.isVisible());
    QDir(dir).removeRecursively();
  }

  void missingDataEndsCleanlyWithAMessage() {
    Program p(2, "/no/such/folder");
    QVERIFY(!p.started);
    QCOMPARE(p.dialogs.asked.size(), size_t{1});
    QVERIFY(QString::fromStdString(p.dialogs.asked[0]).contains("islands.bin"));
    QVERIFY(!p.form1->isVisible());
  }
};

int main(int argc, char** argv) {
  // The tests are listed at build time too, where CTest's environment does not apply.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Q_INIT_RESOURCE(kartix);
  WindowsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "windows_test.moc"
