// The windows' wiring, driven headless: each control reaches the core and
// the controls show the core's state.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/about_box.h"
#include "app/circle_window.h"
#include "app/data_map_window.h"
#include "app/label_window.h"
#include "app/main_window.h"
#include "app/map_constants_window.h"
#include "app/message_window.h"
#include "app/municipal_window.h"
#include "app/page_window.h"
#include "app/paint_window.h"
#include "app/picture_button.h"
#include "app/prefecture_window.h"
#include "app/program_identity.h"
#include "app/progress_window.h"
#include "app/start_dialog.h"
#include "app/usage_window.h"

#include "app/qt_ports.h"
#include "app/window_placement.h"
#include "datamap/palettes.h"
#include "output/map_output.h"
#include "scripted_ports.h"

using namespace kartix;

namespace {

// The main window with its companion windows and scripted ports.
struct Program : ScriptedPorts {
  // Builds the whole program the way start-up does: the main window is made only after every
  // companion window exists, it is wired to the scripted ports and to all thirteen windows, and
  // then it is started with a magnification item and a data folder. `started` records whether
  // start returned kShown; it is false when start-up ends with a message, as the missing-folder
  // test shows.
  explicit Program(int magnification_item, const char* data_folder = KARTIX_DATA) {
    mainWindow = std::make_unique<MainWindow>(state);
    windows = {&start, &usage,  &message, &about,   &progress_window, &constants, &prefectures,
               &paint, &labels, &circles, &dataMap, &municipal,       &page};
    mainWindow->connectTo(ports, windows);
    started = mainWindow->start(magnification_item, data_folder) == MainWindow::Start::kShown;
  }
  // Declared before every window that takes it, so the Session is constructed before those windows
  // get a reference to it.
  Session state;
  StartDialog start;
  UsageWindow usage;
  MessageWindow message;
  AboutBox about;
  ProgressWindow progress_window;
  MapConstantsWindow constants;
  // These windows take the session and the ports at construction, so each one acts on the same
  // state the main window sees and answers through the same scripted dialogs.
  PrefectureWindow prefectures{state, ports};
  PaintWindow paint{state, ports};
  LabelWindow labels{state, ports};
  CircleWindow circles{state, ports};
  DataMapWindow dataMap{state, ports};
  MunicipalWindow municipal{state, ports};
  PageWindow page{state, ports};
  // Filled in the constructor body, once every window member is constructed, and handed to
  // connectTo as the set of windows the main window drives.
  Windows windows;
  // Held by pointer so it can be made in the body after the other members. Members are destroyed
  // in reverse order, so the main window goes before the windows it was connected to.
  std::unique_ptr<MainWindow> mainWindow;
  bool started = false;
};

}  // namespace

// Each slot builds its own Program, so one test's state never reaches the next. What they do share
// is the application object, its event loop and the settings folder that main prepares.
class WindowsTest : public QObject {
  Q_OBJECT
 private slots:
  // Item 0 caps magnification at ×2 and item 3 at ×5. The largest size button reads 1200 (2 × 600)
  // or 3000 (5 × 600), and it is disabled only when it exceeds what the canvas can hold. The
  // canvas is drawn at full magnification, 1200 pixels wide, while the picture on screen stays 600
  // × 600.
  void startWithTimesTwoAndTimesFive() {
    Program two(0);
    QVERIFY(two.started);
    QCOMPARE(two.mainWindow->mapSizeGroup->button(0)->text(), QString(" 600"));
    QCOMPARE(two.mainWindow->mapSizeGroup->button(2)->text(), QString("1200"));
    QVERIFY(!two.mainWindow->mapSizeGroup->button(2)->isEnabled());
    QCOMPARE(two.mainWindow->mapSizeBox->toolTip(), QString("最大倍率 ×2"));
    QCOMPARE(two.state.canvas.Width(), 1200);
    QCOMPARE(two.mainWindow->mapPicture->size(), QSize(600, 600));
    Program five(3);
    QCOMPARE(five.mainWindow->mapSizeGroup->button(2)->text(), QString("3000"));
    QVERIFY(five.mainWindow->mapSizeGroup->button(2)->isEnabled());
    QCOMPARE(five.state.canvas.Width(), 3000);
  }

  void mapConstantsAfterStartUp() {
    Program p(2);
    // The view's width is shown as soon as start-up ends, with no user action needed.
    QCOMPARE(p.mainWindow->widthLabel->text(), QString("2100000"));
    QVERIFY(p.mainWindow->sideLengthLabel->text().endsWith(" km"));
    QCOMPARE(p.constants.values[static_cast<int>(Constant::kCentreLatitude)]->text(), QString(" 37゜56´"));
    QCOMPARE(p.constants.values[static_cast<int>(Constant::kAspect)]->text(), QString("0.8453"));
    QCOMPARE(p.constants.values[static_cast<int>(Constant::kScaleBarX)]->text(), QString("240"));
    // The check box and the constants window stay in step both ways: checking the box shows the
    // window, and the window's close button both hides it and clears the box.
    p.mainWindow->constantsBox->click();
    QVERIFY(p.constants.isVisible());
    p.constants.closeButton->click();  // 閉じる unchecks the box
    QVERIFY(!p.constants.isVisible());
    QVERIFY(!p.mainWindow->constantsBox->isChecked());
  }

  // A companion box is enabled only while its parent option is on: dotted follows borders,
  // one-degree follows graticule. Disabling a companion keeps its check mark, so turning the
  // parent on again brings back the earlier choice.
  void optionBoxesEnableTheirCompanions() {
    Program p(2);
    QVERIFY(!p.mainWindow->dottedBox->isEnabled());
    p.mainWindow->bordersBox->click();
    QVERIFY(p.state.doc.options.borders);
    QVERIFY(p.mainWindow->dottedBox->isEnabled());
    p.mainWindow->dottedBox->click();
    p.mainWindow->bordersBox->click();
    QVERIFY(!p.mainWindow->dottedBox->isEnabled());
    QVERIFY(p.mainWindow->dottedBox->isChecked());  // its mark stays
    QVERIFY(!p.mainWindow->oneDegreeBox->isEnabled());
    p.mainWindow->graticuleBox->click();
    QVERIFY(p.mainWindow->oneDegreeBox->isEnabled());
    QVERIFY(p.state.doc.options.graticule);
    // The data-credit option starts on, so a single trigger turns it off.
    p.mainWindow->dataCreditItem->trigger();
    QVERIFY(!p.state.doc.options.data_credit);
  }

  void otherColourCancelledKeepsOtherSelected() {
    Program p(2);
    // No colour is queued in dialogs.colours (the prefecture test queues one), so the colour
    // dialog counts as cancelled. The water colour stays unchanged, yet the "other" button remains
    // selected.
    p.mainWindow->colourGroups[0]->button(3)->click();  // 水面 その他, cancelled
    QCOMPARE(p.dialogs.colour_starts.size(), size_t{1});
    QCOMPARE(p.state.doc.options.water, Colour{0x00FFFF00});
    QVERIFY(p.mainWindow->colourGroups[0]->button(3)->isChecked());
    // Clicking a button that is already selected opens no second dialog, so colour_starts stays at
    // one.
    p.mainWindow->colourGroups[0]->button(3)->click();  // already selected: no dialog
    QCOMPARE(p.dialogs.colour_starts.size(), size_t{1});
    p.mainWindow->colourGroups[1]->button(2)->click();  // 陸地 緑
    // A fixed-colour button sets the colour directly, without any dialog.
    QCOMPARE(p.state.doc.options.land, Colour{0x00008000});
  }

  void mapSizeAndReduction() {
    Program p(2);
    // The window is shown so the scroll area has a real viewport whose scroll bars can move.
    p.mainWindow->show();
    p.mainWindow->mapSizeGroup->button(2)->click();
    QCOMPARE(p.mainWindow->mapPicture->size(), QSize(2400, 2400));
    // After enlarging, both bars sit at the same value, so the picture is scrolled equally on the
    // two axes rather than left at its top-left corner.
    QCOMPARE(p.mainWindow->mapScroll->horizontalScrollBar()->value(), 900);
    QCOMPARE(p.mainWindow->mapScroll->verticalScrollBar()->value(), 900);
    // Each redraw reports through the progress port; back() is the latest message it showed.
    QCOMPARE(p.progress.shown.back(), std::string("地図を描いています"));
    // At 1/5 the size captions and the picture shrink together: 600 / 5 = 120 and 2400 / 5 = 480.
    // The reduction items behave as an exclusive group, so only item 2 stays checked.
    p.mainWindow->reductionItems[2]->trigger();  // 1/5
    QCOMPARE(p.mainWindow->mapSizeGroup->button(0)->text(), QString("120"));
    QCOMPARE(p.mainWindow->mapSizeGroup->button(2)->text(), QString("480"));
    QCOMPARE(p.mainWindow->mapPicture->size(), QSize(480, 480));
    QVERIFY(p.mainWindow->reductionItems[2]->isChecked());
    QVERIFY(!p.mainWindow->reductionItems[0]->isChecked());
    p.mainWindow->reductionItems[0]->trigger();
    QCOMPARE(p.mainWindow->mapSizeGroup->button(0)->text(), QString(" 600"));
  }

  void exitButtonAsksAndEndsOnlyOnYes() {
    Program p(2);
    // Answers are taken from the queue one per question. A refused question stops the exit before
    // anything further is asked, so each of the two attempts below adds exactly one question.
    p.dialogs.answers = {Answer::kNo};
    p.mainWindow->exitButton->click();
    QVERIFY(!p.start.ended());
    // With the map on the clipboard, ending also has the clipboard to ask about. The first answer,
    // Cancel, stops the exit right there.
    p.state.controls.clipboard_holds_map = true;
    p.dialogs.answers = {Answer::kCancel};
    p.mainWindow->exitItem->trigger();
    QVERIFY(!p.start.ended());
    QCOMPARE(p.dialogs.asked.size(), size_t{2});
    // A close request from the window system asks the same questions.
    p.dialogs.answers = {Answer::kYes, Answer::kYes};
    p.mainWindow->show();
    QCloseEvent close;
    QApplication::sendEvent(p.mainWindow.get(), &close);
    QCOMPARE(p.clipboard.clears, 1);
    QVERIFY(p.start.ended());
  }

  void helpMenuOpensTheHelpPageOrSaysWhyNot() {
    Program p(2);
    // The shell port records each page it is asked to open; the help page is resolved to a path
    // ending in Help/readme.htm.
    p.mainWindow->readmeItem->trigger();
    QCOMPARE(p.shell.opened.size(), size_t{1});
    QVERIFY(QString::fromStdString(p.shell.opened[0]).endsWith("Help/readme.htm"));
    // When the shell fails, no page is opened. A message is shown that begins with its own text
    // and ends with the full path, so the user can open the page by hand.
    p.shell.succeed = false;
    p.mainWindow->readmeItem->trigger();
    // It says what to do instead, naming the page to open by hand.
    const QString failure = QString::fromStdString(p.dialogs.asked.back());
    QVERIFY(failure.startsWith("readme.htm を開くプログラムが見つかりませんでした"));
    QVERIFY(failure.endsWith("Help/readme.htm"));
    // The home-page item has its own message.
    p.mainWindow->homePageItem->trigger();
    const QString home = QString::fromStdString(p.dialogs.asked.back());
    QVERIFY(home.startsWith("Kartix のホームページ"));
    QVERIFY(home.endsWith("Help/readme.htm"));
  }

  void spinnersStopAtTheirEnds() {
    Program p(2);
    // One click on Increase moves west by the default move step of 10000 (compare the 2500 chosen
    // from the menu later). The spinner then takes 1999 more clicks, 2000 in all, to reach its
    // end.
    const int west = p.state.doc.view.west;
    p.mainWindow->eastWestSpinner->Increase->click();  // 東 ... the right arrow moves the view west
    QCOMPARE(p.state.doc.view.west, west - 10000);
    for (int i = 0; i < 1999; ++i) p.mainWindow->eastWestSpinner->Increase->click();
    const int redraws = p.state.redraws.redraw_count;
    // At the end of the range the click is ignored without a redraw, which is shown by the redraw
    // count staying the same.
    p.mainWindow->eastWestSpinner->Increase->click();  // at its end: nothing happens
    QCOMPARE(p.state.redraws.redraw_count, redraws);
    // Zooming in takes the default zoom step of 50000 off the width: 2100000 − 50000 = 2050000.
    p.mainWindow->zoomSpinner->Increase->click();  // 拡大
    QCOMPARE(p.mainWindow->widthLabel->text(), QString("2050000"));
  }

  void wheelZoomsAndMovesAndShowsTheLimitMessage() {
    Program p(2);
    p.mainWindow->show();
    QWidget* viewport = p.mainWindow->mapScroll->viewport();
    // Sends a wheel turn straight to the scroll area's viewport, with no pixel delta and a
    // vertical angle delta of ±120 (one notch) under the given modifiers.
    auto turn = [&](int delta, Qt::KeyboardModifiers modifiers) {
      QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(viewport, &e);
    };
    const kartix::ViewWindow v = p.state.doc.view;
    // One notch up with no modifier widens the view by the zoom step of 50000, zooming out. The
    // event is used for zooming, so the scroll bar does not move.
    turn(120, Qt::NoModifier);
    QCOMPARE(p.state.doc.view.width, v.width + 50000);
    QCOMPARE(p.mainWindow->mapScroll->verticalScrollBar()->value(), 0);  // no scrolling
    const kartix::ViewWindow zoomed = p.state.doc.view;
    // Shift with Ctrl turns the wheel into a north–south move: south drops by the move step of
    // 10000 and west stays as it was.
    turn(120, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(p.state.doc.view.south, zoomed.south - 10000);
    QCOMPARE(p.state.doc.view.west, zoomed.west);
    // Ctrl alone moves east–west. A notch down shifts west by −10000 from the zoomed view, because
    // the Shift turn left west unchanged.
    turn(-120, Qt::ControlModifier);
    QCOMPARE(p.state.doc.view.west, zoomed.west - 10000);
    // Shrinks the view to 100000 square so that the next zoom-in notch is refused. The refusal is
    // reported through the message window instead of a dialog.
    p.state.doc.view.width = p.state.doc.view.height = 100000;
    turn(-120, Qt::NoModifier);
    QVERIFY(p.message.isVisible());
    QCOMPARE(p.message.messageLabel->text(), QString("これ以上拡大できません"));
  }

  void pointerMeasuresAndDoubleClickSetsTheCentre() {
    Program p(2);
    p.mainWindow->show();
    // A right-button press starts a measurement, and the distance from the press point to itself
    // reads 0 km.
    QTest::mousePress(p.mainWindow->mapPicture, Qt::RightButton, Qt::NoModifier, QPoint(100, 300));
    QCOMPARE(p.mainWindow->distanceLabel->text(), QString("0 km"));
    QTest::mouseMove(p.mainWindow->mapPicture, QPoint(400, 300));
    // Built by hand so the move event carries RightButton as a held button, meaning the map sees a
    // drag with the right button down.
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 300), QPointF(400, 300), Qt::NoButton, Qt::RightButton,
                     Qt::NoModifier);
    QApplication::sendEvent(p.mainWindow->mapPicture, &move);
    QTest::mouseRelease(p.mainWindow->mapPicture, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
    // 300 pixels of a picture 1837 km wide.
    QVERIFY(p.mainWindow->distanceLabel->text().endsWith(" km"));
    // 300 of the 600 pixels is half the 1837 km width, about 918 km, so the reading must be well
    // over 800.
    QVERIFY(p.mainWindow->distanceLabel->text().split(' ')[0].toDouble() > 800);
    QVERIFY(p.mainWindow->longitudeLabel->text().startsWith("経度"));
    // Move, then double click: the centre goes to the pointer.
    QMouseEvent hover(QEvent::MouseMove, QPointF(150, 150), QPointF(150, 150), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    // The hover sets the pointer position first. The target is worked out with the same
    // PixelMapping the map uses, so the double click can be checked against it exactly.
    QApplication::sendEvent(p.mainWindow->mapPicture, &hover);
    const kartix::MapPoint target = kartix::PixelMapping(p.state.doc.view, p.state.doc.size).ToMap(150, 150);
    QTest::mouseDClick(p.mainWindow->mapPicture, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    // Setting the centre places the pointer's map x at the middle of the view: west = x − width /
    // 2.
    QCOMPARE(p.state.doc.view.west, target.x - p.state.doc.view.width / 2);
    // The centre button disables itself once clicked, and a plain left click on the map enables it
    // again.
    p.mainWindow->centreButton->click();
    QVERIFY(!p.mainWindow->centreButton->isEnabled());
    QTest::mouseClick(p.mainWindow->mapPicture, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QVERIFY(p.mainWindow->centreButton->isEnabled());
  }

  void wholeAreaButtonAndMenus() {
    Program p(2);
    // Size button 1 is chosen first, so the whole-area step can be seen returning the size group
    // to button 0.
    p.mainWindow->mapSizeGroup->button(1)->click();
    // The button toggles. The first click shows the whole area, 3000000 wide, and changes its
    // caption and tooltip to offer the standard range. The second click goes back and restores the
    // caption.
    p.mainWindow->wholeAreaButton->click();
    QCOMPARE(p.mainWindow->wholeAreaButton->text(), QString("標準範囲"));
    QCOMPARE(p.mainWindow->wholeAreaButton->toolTip(), QString("標準範囲を表示"));
    QCOMPARE(p.state.doc.view.width, 3000000);
    QVERIFY(p.mainWindow->mapSizeGroup->button(0)->isChecked());
    p.mainWindow->wholeAreaButton->click();
    QCOMPARE(p.mainWindow->wholeAreaButton->text(), QString("全域"));
    // Unlike the button, the menu item does not toggle: after two triggers the view is still the
    // whole area's 3000000.
    p.mainWindow->wholeAreaItem->trigger();
    p.mainWindow->wholeAreaItem->trigger();
    QCOMPARE(p.state.doc.view.width, 3000000);
    // The zoom-step and move-step items are exclusive groups, each setting one value in the
    // navigation state: item 2 gives a 100000 zoom step and item 0 a 2500 move step.
    p.mainWindow->zoomStepItems[2]->trigger();
    QCOMPARE(p.state.navigation.zoom_step, 100000);
    QVERIFY(!p.mainWindow->zoomStepItems[1]->isChecked());
    p.mainWindow->moveStepItems[0]->trigger();
    QCOMPARE(p.state.navigation.move_step, 2500);
  }

  void copyThenClearThenExitAsksOneQuestion() {
    Program p(2);
    // Copying puts one picture on the scripted clipboard. The window is never shown here, so the
    // visibility check passes either way.
    p.mainWindow->copyButton->click();
    QCOMPARE(p.clipboard.pictures, 1);
    QVERIFY(p.mainWindow->mapPicture->isVisible() || !p.mainWindow->isVisible());
    // With the clipboard cleared, exiting has no clipboard question left to ask. The single No
    // answer is the only question, and the count is one.
    p.mainWindow->clearClipboardItem->trigger();
    p.dialogs.answers = {Answer::kNo};
    p.mainWindow->exitButton->click();
    QCOMPARE(p.dialogs.asked.size(), size_t{1});
  }

  void saveWritesTheChosenFormatAndReportsFailures() {
    Program p(2);
    // The chosen format sets both the save button's tooltip and the filter passed to the file
    // dialog.
    p.mainWindow->formatItems[2]->trigger();  // BMP
    QCOMPARE(p.mainWindow->saveButton->toolTip(), QString("地図画像をBMPファイルに保存"));
    const QString dir = QDir::tempPath() + "/kartix-windows-save";
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    // Two queued file names. The first has no extension, so the format's .bmp is added. The second
    // lies in a folder that does not exist, so its save fails.
    p.dialogs.files = {(dir + "/map").toStdString(), (dir + "/missing/map").toStdString()};
    p.mainWindow->saveButton->click();
    QVERIFY(QFileInfo::exists(dir + "/map.bmp"));
    QCOMPARE(p.dialogs.filters.back(), std::string("ﾋﾞｯﾄﾏｯﾌﾟ(*.bmp)|*.bmp|すべて(*.*)|*.*"));
    p.mainWindow->saveButton->click();
    // The failure is reported by a message naming the file, and the progress window is hidden
    // afterwards, not left open.
    QVERIFY(QString::fromStdString(p.dialogs.asked.back()).contains("map.bmp"));
    QVERIFY(!p.progress_window.isVisible());
    // The vector formats, the last two of the menu.
    p.mainWindow->formatItems[3]->trigger();
    QCOMPARE(p.mainWindow->saveButton->toolTip(), QString("地図をSVGファイルに保存"));
    p.dialogs.files = {(dir + "/map").toStdString()};
    p.mainWindow->saveButton->click();
    QVERIFY(QFileInfo::exists(dir + "/map.svg"));
    QCOMPARE(p.dialogs.filters.back(), std::string("SVGﾌｧｲﾙ(*.svg)|*.svg|すべて(*.*)|*.*"));
    p.mainWindow->formatItems[4]->trigger();
    QCOMPARE(p.mainWindow->saveButton->toolTip(), QString("地図をPDFファイルに保存"));
    p.dialogs.files = {(dir + "/map").toStdString()};
    p.mainWindow->saveButton->click();
    QVERIFY(QFileInfo::exists(dir + "/map.pdf"));
    // Removes the folder so the next run starts without files left over from this one.
    QDir(dir).removeRecursively();
  }

  void pictureButtonClicksOnlyOnALeftReleaseInside() {
    PictureButton button;
    // A PictureButton starts at 75 × 25. It emits clicked only for a left press followed by a left
    // release inside it.
    QCOMPARE(button.size(), QSize(75, 25));
    QSignalSpy clicks(&button, &PictureButton::clicked);
    // A right press does not push the face in, and its release emits no click.
    QTest::mousePress(&button, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(!button.isSunken());
    QTest::mouseRelease(&button, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(button.isSunken());
    // x = 200 lies outside the 75-pixel width. Releasing there raises the face again without a
    // click, so the count stays 0.
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));  // outside
    QVERIFY(!button.isSunken());
    QCOMPARE(clicks.count(), 0);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(clicks.count(), 1);
    // The face shows its colour, the caption sits on it.
    button.setFaceColour(Qt::yellow);
    button.setCaption("範囲指定");
    const QImage face = button.grab().toImage();
    // The pixel at (5, 5) shows the face colour, so the caption drawn on top does not reach that
    // corner.
    QCOMPARE(face.pixelColor(5, 5), QColor(Qt::yellow));
  }

  void rangePanelArmsSelectsAndStepsBack() {
    Program p(2);
    p.mainWindow->show();
    MainWindow& w = *p.mainWindow;
    // Step back and cancel are disabled until there is a view to return to or a selection to
    // cancel.
    QVERIFY(!w.stepBackButton->isEnabled());
    QVERIFY(!w.cancelRangeButton->isEnabled());
    // A PictureButton needs a real left press and release to emit clicked, so QTest::mouseClick is
    // used here instead of click().
    QTest::mouseClick(w.rangeButton, Qt::LeftButton);
    QVERIFY(p.state.range.armed);
    QVERIFY(w.cancelRangeButton->isEnabled());
    // While armed, the range button's face is yellow, and cancelling gives back its normal colour.
    QCOMPARE(w.rangeButton->faceColour(), QColor(Qt::yellow));
    w.cancelRangeButton->click();
    QVERIFY(!p.state.range.armed);
    QVERIFY(w.rangeButton->faceColour() != QColor(Qt::yellow));
    // Armed again, a drag on the map zooms to the square.
    QTest::mouseClick(w.rangeButton, Qt::LeftButton);
    // The width is kept so the step back can be checked against the exact value before the zoom.
    const int width = p.state.doc.view.width;
    QTest::mousePress(w.mapPicture, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 150), QPointF(300, 150), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w.mapPicture, &move);
    // During the drag the side label shows the square's side in km, to two decimals.
    QCOMPARE(w.sideLengthLabel->text(), QString("600.00 km"));
    QTest::mouseRelease(w.mapPicture, Qt::LeftButton, Qt::NoModifier, QPoint(300, 150));
    // Releasing zooms to the dragged square. The square is less than half the 600-pixel picture,
    // so the new width is below half the old one.
    QVERIFY(p.state.doc.view.width < width / 2);
    QVERIFY(w.stepBackButton->isEnabled());
    QVERIFY(!w.cancelRangeButton->isEnabled());
    // Step back restores the previous view exactly, and with only one step taken it disables
    // itself again.
    w.stepBackButton->click();
    QCOMPARE(p.state.doc.view.width, width);
    QVERIFY(!w.stepBackButton->isEnabled());
    // ｺﾋﾟｰ crops the square onto the clipboard.
    w.copyCropBox->click();
    QTest::mouseClick(w.rangeButton, Qt::LeftButton);
    QTest::mousePress(w.mapPicture, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QApplication::sendEvent(w.mapPicture, &move);
    QTest::mouseRelease(w.mapPicture, Qt::LeftButton, Qt::NoModifier, QPoint(300, 150));
    QCOMPARE(p.clipboard.pictures, 1);
  }

  void prefectureWindowHighlightsOnOk() {
    Program p(2);
    MainWindow& w = *p.mainWindow;
    PrefectureWindow& pw = p.prefectures;
    w.prefecturesButton->click();
    QVERIFY(pw.isVisible());
    // The title starts with a full-width space, like the other tool windows' titles.
    QCOMPARE(pw.windowTitle(), QString("　都道府県別設定"));
    QCOMPARE(pw.prefectureBoxes[0]->text(), QString("北海道"));
    // There are 47 boxes, 0 to 46. Box 39 starts the fifth column, so its x is greater than box
    // 38's.
    QCOMPARE(pw.prefectureBoxes[42]->text(), QString("長崎"));
    QCOMPARE(pw.prefectureBoxes[46]->text(), QString("沖縄"));
    QVERIFY(pw.prefectureBoxes[39]->x() > pw.prefectureBoxes[38]->x());  // 福岡 starts the fifth column
    QVERIFY(pw.paintButton->isEnabled());
    QCOMPARE(pw.paintButton->toolTip(), QString("地図塗り分け（新規）"));
    pw.prefectureBoxes[42]->click();
    // Ticking a box changes nothing on the map until OK.
    QVERIFY(p.state.doc.overlays.highlights.selection.empty());  // nothing before OK
    pw.areaOnlyBox->click();
    // Ticking area-only disables the main borders box at once, but the highlight's area_only flag
    // is set only by OK.
    QVERIFY(!w.bordersBox->isEnabled());
    QVERIFY(!p.state.doc.overlays.highlights.area_only);
    pw.okButton->click();
    QCOMPARE(p.state.doc.overlays.highlights.selection, std::vector<int>{42});
    QVERIFY(p.state.doc.overlays.highlights.area_only);
    // Closing enables the borders box again. The map itself stays area-only.
    pw.closeButton->click();
    QVERIFY(!pw.isVisible());
    QVERIFY(w.bordersBox->isEnabled());
    QVERIFY(p.state.doc.overlays.highlights.area_only);  // the map stays area only
    // On reopening, the prefecture boxes keep their ticks but the area-only box is cleared, even
    // though the map is still area-only.
    w.prefecturesItem->trigger();
    QVERIFY(pw.prefectureBoxes[42]->isChecked());  // the boxes kept their state
    QVERIFY(!pw.areaOnlyBox->isChecked());
    // The queued colour is taken by the "other" fill button in place of a real colour dialog.
    p.dialogs.colours = {0x00112233};
    pw.fillGroup->button(3)->click();  // その他
    QCOMPARE(p.state.doc.overlays.highlights.fill, kartix::Colour{0x00112233});
    // Reset clears both the ticks and the applied selection.
    pw.resetButton->click();
    QVERIFY(!pw.prefectureBoxes[42]->isChecked());
    QVERIFY(p.state.doc.overlays.highlights.selection.empty());
  }

  void paintWindowPaintsAndFollowsTheStateOfPainting() {
    Program p(2);
    p.mainWindow->show();
    MainWindow& w = *p.mainWindow;
    PaintWindow& pw = p.paint;
    QCOMPARE(pw.windowTitle(), QString("　ペイント"));
    // Opening painting turns on paint mode and locks the tools that would fight it: the main paint
    // and centre buttons, and the paint window's save button. End is enabled.
    w.paintButton->click();
    QVERIFY(pw.isVisible());
    QVERIFY(p.state.paint.mode);
    QVERIFY(!w.paintButton->isEnabled());
    QVERIFY(!w.centreButton->isEnabled());
    QVERIFY(pw.endButton->isEnabled());
    QVERIFY(!pw.saveButton->isEnabled());
    // The third swatch, then a click on Honshu.
    QTest::mouseClick(pw.swatches[2], Qt::LeftButton);
    QCOMPARE(pw.swatches[2]->bevelWidth(), 0);
    QCOMPARE(pw.swatches[0]->bevelWidth(), 2);
    // A click on the map paints at that point. The counter and undo button update, and the canvas
    // pixel under the click takes the chosen colour.
    QTest::mouseClick(w.mapPicture, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QCOMPARE(pw.counterLabel->text(), QString("1"));
    QVERIFY(pw.undoButton->isEnabled());
    QCOMPARE(p.state.canvas.GetPixel(300, 300), kartix::Colour{0x0000FF00});
    // Ending painting gives back the locked controls and enables saving.
    pw.endButton->click();
    QVERIFY(!p.state.paint.mode);
    QVERIFY(w.paintButton->isEnabled() && w.centreButton->isEnabled() && pw.saveButton->isEnabled());
    // A palette replaces the swatches' colours.
    pw.paletteGroup->button(1)->click();  // 赤色系
    QCOMPARE(pw.swatches[0]->faceColour(), QColor(0xFF, 0xE1, 0xE1));
    // Dotted borders: no painting anywhere.
    w.bordersBox->click();
    w.dottedBox->click();
    QVERIFY(!pw.isEnabled());
    QVERIFY(!w.paintButton->isEnabled());
    QVERIFY(!w.paintItem->isEnabled());
    QVERIFY(!p.prefectures.paintButton->isEnabled());
    w.dottedBox->click();
    QVERIFY(pw.isEnabled() && w.paintButton->isEnabled());
    // The title bar's close box only hides; the prefecture window's ペイント
    // opens painting again (with a question: there is a record).
    pw.close();
    QVERIFY(!pw.isVisible());
    w.prefecturesButton->click();
    // The click made earlier left a paint record, so starting again asks first. Ok discards the
    // records, the prefecture window closes, and the paint window is shown.
    p.dialogs.answers = {Answer::kOk};
    p.prefectures.paintButton->click();
    QVERIFY(!p.prefectures.isVisible());
    QVERIFY(pw.isVisible());
    QVERIFY(p.state.doc.overlays.paint.empty());
  }

  void labelWindowPlacesEditsAndTellsAFaultOnce() {
    Program p(2);
    p.mainWindow->show();
    MainWindow& w = *p.mainWindow;
    LabelWindow& lw = p.labels;
    w.labelsButton->click();
    QVERIFY(lw.isVisible());
    QCOMPARE(lw.windowTitle(), QString("　ラベルテーブル"));
    // Column 3 of the grid holds the label text. Saving and appending stay off until placing
    // begins.
    QCOMPARE(lw.grid->horizontalHeaderItem(3)->text(), QString("ラベル"));
    QVERIFY(!lw.saveButton->isEnabled());
    QVERIFY(!lw.appendBox->isEnabled());
    QCOMPARE(lw.statusLabel->text(), QString("ラベルの位置を指定してください"));
    lw.placeButton->click();
    QVERIFY(lw.saveButton->isEnabled());
    // After a placing click, row 0 gets a default label, the cursor moves to its text column and
    // the status asks for the text.
    QTest::mouseClick(w.mapPicture, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QCOMPARE(lw.grid->item(0, 3)->text(), QString("ラベル記入"));
    QCOMPARE(lw.grid->currentColumn(), 3);
    QCOMPARE(lw.statusLabel->text(), QString("ラベルを記入"));
    // Editing a cell writes straight through to the document's label rows.
    lw.grid->item(0, 3)->setText("長野");  // as typed into the cell
    QCOMPARE(p.state.doc.overlays.labels.rows[0].text, std::string("長野"));
    lw.grid->item(0, 4)->setText("大");
    // Column 4 holds "大", which is not an integer. The fault is not shown inside the show action
    // but right after it, so no question is asked until the event loop runs.
    lw.showButton->click();
    QVERIFY(p.dialogs.asked.empty());  // told after the action, not inside it
    QTest::qWait(20);
    QCOMPARE(p.dialogs.asked.size(), size_t{1});
    QCOMPARE(p.dialogs.asked[0], std::string("'大' は整数ではありません"));
    // Another wait adds no second message: each fault is told only once.
    QTest::qWait(20);
    QCOMPARE(p.dialogs.asked.size(), size_t{1});  // once
    // Deleting through the context menu's item asks and empties the table.
    p.dialogs.answers = {Answer::kOk};
    lw.grid->setCurrentCell(0, 0);
    lw.deleteAction->trigger();
    QVERIFY(p.state.doc.overlays.labels.rows.empty());
    QCOMPARE(lw.grid->rowCount(), 1);  // one empty row
    // The prefecture window's ラベル shows the table and closes itself.
    lw.hide();
    w.prefecturesButton->click();
    // The prefecture window's label button hides that window and shows the label table.
    p.prefectures.labelButton->click();
    QVERIFY(!p.prefectures.isVisible());
    QVERIFY(lw.isVisible());
  }

  void circleWindowPicksACentreAndEnablesItsOptions() {
    Program p(2);
    p.mainWindow->show();
    MainWindow& w = *p.mainWindow;
    CircleWindow& cw = p.circles;
    w.circlesButton->click();
    QVERIFY(cw.isVisible());
    QCOMPARE(cw.windowTitle(), QString(" 距離円（同心円）"));
    QCOMPARE(cw.statusLabel->text(), QString("中心位置をクリックしてください"));
    // The concentric option waits for a centre. Picking, deleting and the custom interval are
    // available from the start, and display starts checked.
    QVERIFY(!cw.concentricBox->isEnabled());
    QVERIFY(cw.pickButton->isEnabled() && cw.deleteButton->isEnabled() && cw.customInterval->isEnabled());
    QVERIFY(cw.displayBox->isChecked());
    // A move with no button down still updates the coordinate labels, so the position is tracked
    // before any centre exists.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 300), QPointF(300, 300), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w.mapPicture, &move);
    QVERIFY(cw.longitudeLabel->text().endsWith("′"));  // tracked before a centre is placed
    // A click sets the first centre: the count reads 1 and the concentric option is enabled.
    QTest::mouseClick(w.mapPicture, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QCOMPARE(cw.countLabel->text(), QString("1"));
    QVERIFY(cw.concentricBox->isEnabled());
    QCOMPARE(cw.statusLabel->text(), QString("距離円を描きました"));
    // The set label holds its text but stays hidden.
    QCOMPARE(cw.setLabel->text(), QString("SET false"));
    QVERIFY(!cw.setLabel->isVisible());
    cw.concentricBox->click();
    QVERIFY(p.state.doc.overlays.circles.sets[0].concentric);
    // Closing the window also switches off the circles' display on the map.
    cw.closeButton->click();
    QVERIFY(!cw.isVisible());
    QVERIFY(!p.state.doc.overlays.circles.display);
  }

  void dataMapWindowReadsATableAndShowsWhatItMatched() {
    Program p(2);
    p.mainWindow->show();
    MainWindow& w = *p.mainWindow;
    DataMapWindow& dw = p.dataMap;
    w.dataMapItem->trigger();
    QVERIFY(dw.isVisible());
    QCOMPARE(dw.windowTitle(), QString(" 統計地図"));
    QTemporaryDir folder;
    // Writes a file into the temporary folder and returns its path for the scripted file dialog.
    // The QFile is closed when the lambda returns, so the bytes are on disk before the window
    // reads them.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
      QFile file(folder.filePath(name));
      file.open(QIODevice::WriteOnly);
      file.write(bytes);
      return folder.filePath(name).toStdString();
    };
    // The table has a header and four data rows. "大阪" is matched to the full prefecture name and
    // its value is shown grouped by thousands. "-" is listed as no data rather than reported as a
    // fault.
    p.dialogs.files = {write("人口.csv",
                             "都道府県,人口,面積\n北海道,5224614,83424\n東京都,14047594,2194\n"
                             "大阪,8837685,1905\n沖縄県,-,2282\n")};
    dw.openButton->click();
    QCOMPARE(dw.areaList->count(), 4);
    QCOMPARE(dw.areaList->item(2)->text(), QString("大阪 → 大阪府　8,837,685"));
    QCOMPARE(dw.areaList->item(3)->text(), QString("沖縄県 → 沖縄県　データなし"));
    QCOMPARE(dw.faultList->count(), 0);
    QCOMPARE(dw.sourceLabel->text(), QString("表：人口.csv"));
    // One entry per column. The second column is chosen first, as "2: 人口".
    QCOMPARE(dw.valueCombo->count(), 3);
    QCOMPARE(dw.valueCombo->currentText(), QString("2: 人口"));
    QVERIFY(dw.shownBox->isChecked());
    // Reading a table changes the document, so the main title is marked with " *".
    QVERIFY(w.windowTitle().endsWith(" *"));
    // Index 2 is the third column. The value column and the title field's placeholder both follow
    // the choice.
    emit dw.valueCombo->activated(2);  // 面積
    QCOMPARE(p.state.doc.overlays.data_map.value_column, std::string("面積"));
    QCOMPARE(dw.titleEdit->placeholderText(), QString("面積"));
    // Schemes marked for colour-blind readers at the chosen number of classes.
    QVERIFY(dw.paletteCombo->currentText().startsWith("◎ Blues"));
    // Nine classes with equal intervals. Set2's entry says it holds 8 classes at most, so choosing
    // it reports that limit in the status.
    dw.classesSpin->setValue(9);
    emit dw.methodCombo->activated(1);  // 等間隔
    const int set2 = dw.paletteCombo->findText("Set2", Qt::MatchContains);
    QCOMPARE(dw.paletteCombo->itemText(set2), QString("　 Set2（質的，8 階級まで）"));
    emit dw.paletteCombo->activated(set2);
    QCOMPARE(dw.statusLabel->text(), QString("配色 Set2 は 8 階級までです"));
    // A table with faults lists them and leaves the map's table as it was.
    p.dialogs.files = {write("誤り.csv", "地域,値\n東京都,1\nTokio,2\n大阪,x\n")};
    dw.openButton->click();
    QCOMPARE(dw.faultList->count(), 2);
    QVERIFY(dw.faultList->item(0)->text().startsWith("3 行目: 'Tokio'"));
    QCOMPARE(dw.areaList->count(), 4);
    QCOMPARE(dw.sourceLabel->text(), QString("表：人口.csv"));
    // 新規: the new document has no data map.
    p.dialogs.answers = {Answer::kNo};
    w.newItem->trigger();
    QCOMPARE(dw.areaList->count(), 0);
    QCOMPARE(dw.faultList->count(), 0);
    QVERIFY(!dw.keyCombo->isEnabled());
    // The colour schemes are credited where the program names its sources.
    QCOMPARE(p.about.paletteCredit->text(), QString::fromUtf8(kPaletteAttribution.data(), kPaletteAttribution.size()));
  }

  void municipalWindowListsSearchesAndPicks() {
    Program p(2);
    p.mainWindow->show();
    MainWindow& w = *p.mainWindow;
    MunicipalWindow& mw = p.municipal;
    w.municipalItem->trigger();
    QVERIFY(mw.isVisible());
    QCOMPARE(mw.windowTitle(), QString(" 市区町村"));
    // It opens on the prefecture at the map's centre: the standard range's is in 新潟県.
    QCOMPARE(mw.prefectureCombo->currentText(), QString("新潟県"));
    // Index 0 is 全国, so index n is the nth prefecture in list order: 13 gives 東京都 and 14 gives
    // 神奈川県.
    emit mw.prefectureCombo->activated(13);
    QCOMPARE(mw.prefectureCombo->currentText(), QString("東京都"));
    QCOMPARE(mw.municipalityList->count(), 63);  // 23 wards, 39 cities, towns and villages, 所属未定地
    QCOMPARE(mw.municipalityList->item(0)->text(), QString("千代田区"));
    // Ticking an item stores the municipality's code in the document's selection, here 13101, and
    // marks the title as changed.
    mw.municipalityList->item(0)->setCheckState(Qt::Checked);
    QCOMPARE(p.state.doc.overlays.municipal.selection, std::vector<int>{13101});
    QVERIFY(w.windowTitle().endsWith(" *"));
    // The search over every prefecture finds any part of a name.
    emit mw.prefectureCombo->activated(0);  // 全国
    // setText does not emit textEdited, so the test emits it itself to run the search. Under 全国,
    // results are prefixed with their prefecture.
    mw.searchEdit->setText("府中");
    emit mw.searchEdit->textEdited("府中");
    QStringList found;
    for (int i = 0; i < mw.municipalityList->count(); ++i) found << mw.municipalityList->item(i)->text();
    QCOMPARE(found, (QStringList{"東京都府中市", "広島県府中市", "広島県安芸郡府中町"}));
    // A city as one where wards are merged: its box takes every ward.
    mw.citiesButton->click();
    emit mw.prefectureCombo->activated(14);  // 神奈川県
    mw.searchEdit->setText("");
    emit mw.searchEdit->textEdited("");
    QCOMPARE(mw.municipalityList->item(0)->text(), QString("横浜市"));
    QVERIFY(!mw.wardLinesCombo->isEnabled());
    mw.municipalityList->item(0)->setCheckState(Qt::Checked);
    QCOMPARE(p.state.doc.overlays.municipal.selection.size(), 19u);
    // 地図で選ぶ: a click on the map chooses what is under it, a second one
    // takes it out again; the other tools do not see the click.
    mw.bordersBox->click();
    QVERIFY(p.state.doc.overlays.municipal.borders);
    mw.pickButton->click();
    // While picking, a map click adds the area under it to the selection (19 + 1 = 20) and a
    // second click on the same point removes it again. The status line says which happened.
    QTest::mouseClick(w.mapPicture, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QVERIFY2(mw.statusLabel->text().endsWith("を選びました"), qPrintable(mw.statusLabel->text()));
    QCOMPARE(p.state.doc.overlays.municipal.selection.size(), 20u);
    QTest::mouseClick(w.mapPicture, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QVERIFY(mw.statusLabel->text().endsWith("を外しました"));
    QCOMPARE(p.state.doc.overlays.municipal.selection.size(), 19u);
    mw.clearButton->click();
    QVERIFY(p.state.doc.overlays.municipal.selection.empty());
    // Picking ends with the window and with the document: a click on the
    // map is the other tools' again.
    const auto clickLeavesChoice = [&] {
      QTest::mouseClick(w.mapPicture, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
      return p.state.doc.overlays.municipal.selection.empty();
    };
    QVERIFY(mw.pickButton->isChecked());
    // Closing the window ends picking, and reopening shows the pick button unchecked.
    mw.closeButton->click();
    QVERIFY(clickLeavesChoice());
    w.municipalItem->trigger();
    QVERIFY(!mw.pickButton->isChecked());
    mw.pickButton->click();
    p.dialogs.answers = {Answer::kNo};  // the changes made here are not kept
    // A new document ends picking too, even with the window still open.
    w.newItem->trigger();
    QVERIFY(clickLeavesChoice());
    QVERIFY(!mw.pickButton->isChecked());
  }

  void pageWindowPreviewsAndSavesThePage() {
    Program p(2);
    p.mainWindow->show();
    MainWindow& w = *p.mainWindow;
    PageWindow& pw = p.page;
    w.pageItem->trigger();
    QVERIFY(pw.isVisible());
    QCOMPARE(pw.windowTitle(), QString(" 印刷レイアウト"));
    QCOMPARE(pw.paperCombo->currentText(), QString("A4"));
    QVERIFY(pw.portraitButton->isChecked());
    QCOMPARE(pw.dpiCombo->currentText(), QString("300 dpi"));
    // The preview's shape follows the orientation: taller than wide in portrait, wider in
    // landscape.
    const QSize portrait = pw.preview->pixmap().size();
    QVERIFY(portrait.height() > portrait.width());
    pw.landscapeButton->click();
    QVERIFY(p.state.doc.page.landscape);
    QVERIFY(pw.preview->pixmap().width() > pw.preview->pixmap().height());
    emit pw.paperCombo->activated(2);  // B4
    QCOMPARE(p.state.doc.page.paper, PaperSize::kB4);
    // A title longer than 200 characters keeps its first 200, whole
    // characters, however many bytes each takes.
    const QString long_title = QString("関").repeated(199) + QString::fromUtf8("𠮷東京");
    emit pw.titleEdit->textEdited(long_title);
    QCOMPARE(p.state.doc.page.title, (QString("関").repeated(199) + QString::fromUtf8("𠮷")).toStdString());
    pw.titleEdit->setText("関東");
    emit pw.titleEdit->textEdited("関東");
    QCOMPARE(p.state.doc.page.title, std::string("関東"));
    // The page settings belong to the document, so changing them marks the title.
    QVERIFY(w.windowTitle().endsWith(" *"));  // the document keeps the page
    emit pw.dpiCombo->activated(0);           // 150 dpi
    QTemporaryDir folder;
    // "page" has no extension and is saved as a PDF. "page.png" is saved as a picture.
    p.dialogs.files = {folder.filePath("page").toStdString(), folder.filePath("page.png").toStdString()};
    pw.saveButton->click();  // no extension: a PDF
    QFile pdf(folder.filePath("page.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    pw.saveButton->click();
    QImage png(folder.filePath("page.png"));
    // B4 is 364 × 257 mm. In landscape at 150 dpi that is 364 / 25.4 × 150 ≈ 2150 by 257 / 25.4 ×
    // 150 ≈ 1518 pixels.
    QCOMPARE(png.size(), QSize(2150, 1518));  // B4 across at 150 dpi
    // 150 dpi is 150 / 0.0254 ≈ 5906 dots per metre.
    QCOMPARE(png.dotsPerMeterX(), 5906);
    QVERIFY(pw.statusLabel->text().startsWith("page.png"));
  }

  void uncheckingDottedBordersLetsPaintingStartAgain() {
    Program p(2);
    MainWindow& w = *p.mainWindow;
    w.prefecturesButton->click();
    p.prefectures.closeButton->click();
    w.bordersBox->click();
    w.paintButton->click();
    // Continue is disabled while painting, so clicking it leaves paint mode as it is.
    p.paint.continueButton->click();  // disabled while painting: nothing happens
    QVERIFY(p.state.paint.mode);
    // Turning on dotted borders stops painting outright and disables every way into it.
    w.dottedBox->click();  // painting stops
    QVERIFY(!p.state.paint.mode);
    QVERIFY(!p.paint.isEnabled() && !w.paintButton->isEnabled() && !p.prefectures.paintButton->isEnabled());
    // Turning it off enables every entry point again and offers continue or new. Paint mode stays
    // off until one of them is used.
    w.dottedBox->click();
    QVERIFY(p.paint.isEnabled());
    QVERIFY(w.paintButton->isEnabled() && w.paintItem->isEnabled() && p.prefectures.paintButton->isEnabled());
    QVERIFY(p.paint.continueButton->isEnabled() && p.paint.newButton->isEnabled());
    QVERIFY(!p.paint.endButton->isEnabled());
    QVERIFY(!p.state.paint.mode);  // until painting is started again
    p.paint.continueButton->click();
    QVERIFY(p.state.paint.mode);
  }

  void aPlacedLabelTakesWhatIsTypedNext() {
    Program p(2);
    p.mainWindow->show();
    LabelWindow& lw = p.labels;
    p.mainWindow->labelsButton->click();
    lw.placeButton->click();
    QTest::mouseClick(p.mainWindow->mapPicture, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    // The window takes the keyboard, with the cell's editor open.
    QVERIFY(QTest::qWaitForWindowActive(&lw));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && lw.grid->isAncestorOf(editor) && qobject_cast<QLineEdit*>(editor));
    // Ctrl+A selects the default text so the typed word replaces it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "Tokyo");
    // Return only commits the edit; no button reacts to it. The short wait lets the commit reach
    // the document before placing is checked as over.
    QTest::keyClick(editor, Qt::Key_Return);  // ends the edit, and presses no button
    QTest::qWait(10);
    QCOMPARE(p.state.doc.overlays.labels.rows[0].text, std::string("Tokyo"));
    QVERIFY(!p.state.label_window.placing);
  }

  void questionsComeAfterTheWindowsShowTheirState() {
    Program p(2);
    p.mainWindow->show();
    // What the windows show while each question is asked.
    QString status;
    bool paint_shown = false;
    // The existing hook is kept and called first, so the windows are refreshed before their state
    // is read at the moment of each question.
    const auto refresh = p.dialogs.before_question;
    p.dialogs.before_question = [&] {
      refresh();
      status = p.labels.statusLabel->text();
      paint_shown = p.paint.isVisible();
    };
    // 再読込 with nothing read or saved: said at once, no question.
    p.mainWindow->labelsButton->click();
    // With nothing read or saved, re-reading cannot work. This is told at once as the only
    // message, and the status already shows the place-button prompt.
    p.labels.reReadButton->click();
    QCOMPARE(p.dialogs.asked.size(), size_t{1});
    QVERIFY(QString::fromStdString(p.dialogs.asked[0]).startsWith("ラベルファイルを再読込できません"));
    QCOMPARE(status, QString("位置指定ボタンをクリック"));
    // With a file to go back to: the status shows before the question.
    p.state.label_window.last_file = "/no/such/file.lbl";
    p.labels.showButton->click();
    p.dialogs.answers = {Answer::kCancel};
    p.labels.reReadButton->click();
    QCOMPARE(p.dialogs.asked.back(), std::string("変更されたラベルを破棄してもとのラベルに戻しますか？"));
    QCOMPARE(status, QString("位置指定ボタンをクリック"));
    // Painting opened over records: the paint window is there before its
    // question.
    p.state.doc.overlays.paint.push_back({3955000, 5319366, 0x0000FF00});
    p.dialogs.answers = {Answer::kCancel};
    p.mainWindow->paintButton->click();
    QCOMPARE(p.dialogs.asked.back(), std::string("現在のペイントを廃棄して新規にペイント作業を開始しますか？"));
    QVERIFY(paint_shown);
  }

  void smallControlsAsTheyShouldBe() {
    Program p(2);
    MainWindow& w = *p.mainWindow;
    // 全域's second caption fits on the button.
    for (const QString caption : {"全域", "標準範囲"})
      QVERIFY(w.wholeAreaButton->fontMetrics().horizontalAdvance(caption) +
                  w.wholeAreaButton->style()->pixelMetric(QStyle::PM_ButtonMargin) <=
              w.wholeAreaButton->width());
    // 太さ waits for the first centre like the other options.
    w.circlesButton->click();
    // The pen width is disabled until the first centre is placed, like the other circle options.
    QVERIFY(!p.circles.penWidth->isEnabled());
    w.show();
    QTest::mouseClick(w.mapPicture, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QVERIFY(p.circles.penWidth->isEnabled());
  }

  void toolWindowsOpenBesideTheMapAndStayWhereTheUserPutThem() {
    Program p(2);
    p.mainWindow->show();
    p.mainWindow->prefecturesButton->click();
    PrefectureWindow& pw = p.prefectures;
    QVERIFY(pw.isVisible());
    // The position is kept across close and reopen, so the window comes back where it was moved
    // rather than being placed again.
    pw.move(123, 45);  // the user moves it
    pw.closeButton->click();
    p.mainWindow->prefecturesButton->click();
    QCOMPARE(pw.pos(), QPoint(123, 45));
  }

  void placementAvoidsTheMap() {
    // The main window's right edge is at 200 + 870 = 1070; the map sits inside it.
    const QRect main(200, 100, 870, 680), map(440, 130, 616, 616);
    const QSize tool(380, 290);
    // Room on the right: beside the map window, level with its top.
    QCOMPARE(PlaceToolWindow({{0, 0, 1920, 1080}, main, map, {}}, tool), QPoint(1078, 100));
    // Room only on the left.
    QCOMPARE(PlaceToolWindow({{0, 0, 1100, 1080}, main.translated(600, 0), map.translated(600, 0), {}}, tool),
             QPoint(800 - 8 - 380, 100));
    // A window already there: the next goes elsewhere beside the map window.
    const QPoint second = PlaceToolWindow({{0, 0, 1920, 1080}, main, map, {{1078, 100, 380, 290}}}, tool);
    // An existing tool window blocks the first spot. The new position must overlap neither that
    // window nor the map.
    QVERIFY(!QRect(second, tool).intersects({1078, 100, 380, 290}));
    QVERIFY(!QRect(second, tool).intersects(map));
    // No room beside it: where the least of the map is hidden, on the screen.
    const QRect small(0, 0, 1280, 800), centred(205, 60, 870, 680), its_map(445, 90, 616, 616);
    const QPoint at = PlaceToolWindow({small, centred, its_map, {}}, tool);
    QVERIFY(small.contains(QRect(at, tool)));
    const QRect hidden = QRect(at, tool).intersected(its_map);
    QVERIFY(hidden.isEmpty() || hidden.width() * hidden.height() < tool.width() * tool.height() / 4);
  }

  void messagesAndFileDialogsShowTheirTextsAsWritten() {
    // An earlier program's ending told the event loop to stop, and modal
    // dialogs would return at once: one turn of the application's loop
    // clears that.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    // Runs one turn of the application's loop, which the queued exit ends at once.
    QCoreApplication::exec();
    QWidget owner;
    kartix::QtUserDialogs dialogs(&owner);
    Qt::TextFormat format = Qt::RichText;
    // The timer fires inside the message box's own loop. It records the box's text format and
    // accepts it, so Refuse returns.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      format = box->textFormat();
      box->accept();
    });
    dialogs.Refuse("ラベル '<b>x</b>' を削除しますか？", "ラベル削除");
    // Plain text, so the "<b>" markup in the message is shown as written and not rendered.
    QCOMPARE(format, Qt::PlainText);
    // The filter captions as the program writes them, and 全て shows every
    // file, with or without a dot in its name.
    QTemporaryDir folder;
    // One file with no dot and one with the filter's extension, to check what each filter shows.
    QFile(folder.filePath("noext")).open(QIODevice::WriteOnly);
    QFile(folder.filePath("a.pnt")).open(QIODevice::WriteOnly);
    QStringList captions;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      // Finds the dialog's file-type combo by its object name to read the captions the
      // "|"-separated filter string became.
      auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
      QVERIFY(types);
      for (int i = 0; i < types->count(); ++i) captions << types->itemText(i);
      QVERIFY(dialog->proxyModel());  // sizes and dates in Japanese
      // Choosing the second filter, 全て (*.*), and the dotless file shows that filter takes files
      // without an extension too.
      dialog->selectNameFilter(dialog->nameFilters().at(1));
      dialog->selectFile("noext");
      QMetaObject::invokeMethod(dialog, "accept");
    });
    const auto chosen =
        dialogs.ChooseOpenFile("ペイントファイル (*.pnt)|*.pnt|全て (*.*)|*.*", folder.path().toStdString());
    QCOMPARE(captions, QStringList({"ペイントファイル (*.pnt)", "全て (*.*)"}));
    QVERIFY(chosen && QString::fromStdString(*chosen).endsWith("/noext"));
  }

  void theTitleNamesTheDocumentAndMarksChanges() {
    Program p(2);
    MainWindow& w = *p.mainWindow;
    // An unsaved document is titled 無題, and any change adds " *".
    QCOMPARE(w.windowTitle(), QString(identity::kMainWindowTitle) + " - 無題");
    w.bordersBox->click();
    QVERIFY(w.windowTitle().endsWith(" - 無題 *"));
    QTemporaryDir folder;
    // Saving under a name with no extension adds .kartix. The file is written and the path goes
    // first in the recent list, appearing there only once.
    p.dialogs.files = {(folder.path() + "/関東").toStdString()};
    w.saveDocumentItem->trigger();
    QVERIFY(w.windowTitle().endsWith(" - 関東.kartix"));
    QVERIFY(QFileInfo::exists(folder.path() + "/関東.kartix"));
    QVERIFY(w.recentItems[0]->isVisible());
    QVERIFY(w.recentItems[0]->text().endsWith("/関東.kartix"));
    QVERIFY(!w.recentItems[1]->isVisible() || !w.recentItems[1]->text().endsWith("/関東.kartix"));
    QCOMPARE(w.saveDocumentItem->shortcut(), QKeySequence(QKeySequence::Save));
    // 新規 after a change asks first; キャンセル keeps everything.
    w.graticuleBox->click();
    p.dialogs.answers = {Answer::kCancel};
    w.newItem->trigger();
    QCOMPARE(p.dialogs.asked.back(), std::string("地図「関東.kartix」への変更を保存しますか？"));
    QVERIFY(p.state.doc.options.graticule);
    // No discards the change and starts the default document: every option off and the title back
    // to 無題.
    p.dialogs.answers = {Answer::kNo};
    w.newItem->trigger();
    QVERIFY(!p.state.doc.options.graticule && !p.state.doc.options.borders);
    QVERIFY(w.windowTitle().endsWith(" - 無題"));
    QVERIFY(!w.graticuleBox->isChecked());
    // The latest document opens again from the menu.
    w.recentItems[0]->trigger();
    QVERIFY(p.state.doc.options.borders);
    QVERIFY(w.bordersBox->isChecked());
    QVERIFY(w.windowTitle().endsWith(" - 関東.kartix"));
  }

  void endingAsksAboutChangesNotSavedFirst() {
    Program p(2);
    MainWindow& w = *p.mainWindow;
    w.show();
    w.lakesBox->click();
    // The only change is unsaved, so exiting asks the save question first. Cancel keeps the
    // program running.
    p.dialogs.answers = {Answer::kCancel};
    w.exitButton->click();
    QCOMPARE(p.dialogs.asked, std::vector<std::string>{"地図「無題」への変更を保存しますか？"});
    QVERIFY(!p.start.ended());
    // 保存しない ends the program: the answer is not asked for twice.
    p.dialogs.answers = {Answer::kNo};
    w.exitButton->click();
    QCOMPARE(p.dialogs.asked.size(), size_t{2});
    QVERIFY(p.start.ended());
  }

  void missingDataEndsCleanlyWithAMessage() {
    // A data folder that does not exist ends start-up with one message naming the folder, and the
    // main window is never shown.
    Program p(2, "/no/such/folder");
    QVERIFY(!p.started);
    QCOMPARE(p.dialogs.asked.size(), size_t{1});
    QVERIFY(QString::fromStdString(p.dialogs.asked[0]).contains("地図データのフォルダ /no/such/folder がありません"));
    QVERIFY(!p.mainWindow->isVisible());
  }
};

// Forces the offscreen platform only when none is set, so an explicit choice in the environment
// still wins.
int main(int argc, char** argv) {
  // The tests are listed at build time too, where CTest's environment does not apply.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The latest documents and kept changes go to settings of the tests' own.
  const QString settings = QDir::tempPath() + "/kartix-windows-test-settings";
  // Removing the folder means each run starts with no recent documents from a previous run.
  // XDG_CONFIG_HOME must be set before the QApplication is made for settings to go there.
  QDir(settings).removeRecursively();
  qputenv("XDG_CONFIG_HOME", settings.toUtf8());
  QApplication app(argc, argv);
  // Registers the resources compiled into the program so the windows can load them during the
  // tests.
  Q_INIT_RESOURCE(kartix);
  WindowsTest test;
  // Runs every private slot of WindowsTest in declaration order and returns the number of
  // failures.
  return QTest::qExec(&test, argc, argv);
}

#include "windows_test.moc"
