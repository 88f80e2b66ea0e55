/*
 * Runs the map window. It builds its controls and menus, starts a run once the start dialog picks
 * a magnification, and answers buttons and menu items by calling kartix functions on the session.
 * connectTo must be called after construction and before start or any handler, because it sets
 * ports_ and windows_. Each handler changes the session and then calls refresh, which copies the
 * session into the map window's controls and then into each tool window, so all windows show the
 * same state. Ending the program always goes through askToExit.
 */
#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include "app/about_box.h"
#include "app/circle_window.h"
#include "app/data_map_window.h"
#include "app/label_window.h"
#include "app/map_constants_window.h"
#include "app/message_window.h"
#include "app/municipal_window.h"
#include "app/page_window.h"
#include "app/paint_window.h"
#include "app/prefecture_window.h"
#include "app/program_identity.h"
#include "app/progress_window.h"
#include "app/start_dialog.h"
#include "app/usage_window.h"
#include "app/window_placement.h"
#include "engine/installed_files.h"
#include "file_menu/document_menu.h"
#include "file_menu/recovery.h"
#include "navigation/range_selection.h"
#include "output/map_output.h"
#include "overlays/circles.h"
#include "painting/painting.h"
#include "session/document_changes.h"
#include "session/map_size.h"
#include "session/start.h"

using kartix::ColourGroup;
using kartix::Option;

MainWindow::MainWindow(kartix::Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), startup_folder_(session.startup_folder) {
  setWindowTitle(identity::kMainWindowTitle);
  // No title-bar buttons: the program ends through its exit questions.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  emblem_ = QPixmap(":/kartix/emblem.png");
  auto* client = new QWidget(this);
  client->setFixedSize(855, 646);
  setCentralWidget(client);
  buildControls(client);
  buildMenus();
  // Together with the fixed client size, this keeps the window from being resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::connectTo(const kartix::Ports& ports, const Windows& windows) {
  ports_ = &ports;
  windows_ = windows;
  // Every question shows the windows as the action left them so far.
  ports.dialogs.before_question = [this] { refresh(); };
  for (ToolWindow* tool : toolWindows()) {
    // Any change made in a tool window redraws the map and all the other windows.
    tool->mapChanged = [this] { refresh(); };
    tool->placeFirst = [this](const QWidget* window) { return placeToolWindow(window); };
  }
  windows_.prefectures->paintRequested = [this] {
    // The prefecture window is hidden before acting, just as the main window's own Paint and
    // Labels buttons would act.
    windows_.prefectures->hide();
    onPaintClicked();
  };
  windows_.prefectures->labelsRequested = [this] {
    windows_.prefectures->hide();
    onLabelsClicked();
  };
  windows_.constants->closed = [this] {
    // The box's signals are blocked, so unchecking it does not run its handler again.
    const QSignalBlocker block(constantsBox);
    constantsBox->setChecked(false);
  };
}

MainWindow::Start MainWindow::start(int magnification_item, const std::filesystem::path& data_folder) {
  std::string error;
  auto face = kartix::TextFace::OpenMapFace(error);
  // Without the map text face nothing can be drawn, so the program ends instead of offering
  // another magnification.
  if (!face) {
    ports_->dialogs.Refuse(error, kartix::kProgramCaption);
    return Start::kCannotRun;
  }
  const kartix::StartResult started =
      kartix::StartRun(session_, magnification_item, data_folder, std::move(face), ports_->progress);
  // A shortage of memory is checked before the other failures and returns kChooseAgain, so a
  // smaller magnification can be tried.
  if (started.no_memory) {
    ports_->dialogs.Refuse(started.fatal, kartix::kProgramCaption);
    return Start::kChooseAgain;
  }
  if (!started.Started()) {
    ports_->dialogs.Refuse("地図データを読み込めないため，終了します．\n\n" + started.fatal, kartix::kProgramCaption);
    return Start::kCannotRun;
  }
  mapSizeBox->setToolTip(QString::fromStdString(session_.controls.size_hint));
  if (QScreen* screen = QApplication::primaryScreen()) {
    // adjustSize makes width() and height() final before the window is centred on the screen's
    // available area.
    adjustSize();
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  show();
  refresh();
  // Map data cut short: said once; the map draws what could be read.
  if (!started.damaged.empty()) ports_->dialogs.Refuse(started.damaged, kartix::kProgramCaption);
  return Start::kShown;
}

// Changes not saved first, then the program's own questions; a clean end
// leaves nothing to recover.
bool MainWindow::askToExit() {
  // Before the first redraw there is no document to settle and no recovery to forget.
  const bool started = session_.redraws.first_redraw_done;  // else the start dialog asks
  // This is taken before SettleChanges runs and is passed to RunExitSequence.
  const bool asked_to_save = started && kartix::DocumentChanged(session_);
  // A false result from SettleChanges cancels the exit.
  if (started && !kartix::SettleChanges(session_, *ports_)) return false;
  refresh();
  if (!kartix::RunExitSequence(session_, ports_->dialogs, ports_->clipboard, asked_to_save)) return false;
  // Recovery data are dropped only after every question has been answered and exit is confirmed.
  if (started) kartix::ForgetRecovery(settingsFolder());
  return true;
}

void MainWindow::onExitClicked() { exitIfConfirmed(); }

void MainWindow::exitIfConfirmed() {
  // Closing the start dialog is what ends the program.
  if (askToExit()) windows_.start->close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A close request from the window system asks the exit questions instead.
  event->ignore();
  exitIfConfirmed();
}

// The map window has no minimise button; a window manager that offers one
// all the same gets the window straight back.
void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
    QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); });
}

void MainWindow::onColourItemChosen(ColourGroup group, int item) {
  kartix::SelectColourItem(session_, group, item, ports_->dialogs);
  refresh();
}

void MainWindow::onOptionClicked(Option option, bool checked) {
  kartix::SetOption(session_, option, checked);
  refresh();
}

void MainWindow::onMapSizeChosen(int item) {
  kartix::SetMapSize(session_, item, ports_->progress);
  refresh();
  // The map size has changed, so the scroll position is reapplied after the redraw.
  applyScroll();
}

void MainWindow::onReductionChosen(int reduction) {
  kartix::SetReduction(session_, reduction, ports_->progress);
  refresh();
  applyScroll();
}

void MainWindow::onConstantsBoxClicked(bool checked) {
  if (checked) {
    windows_.constants->refresh(session_.constants);
    // The window is placed only when it goes from hidden to shown, so a window the user moved
    // keeps its place.
    if (!windows_.constants->isVisible()) windows_.constants->move(placeToolWindow(windows_.constants));
    windows_.constants->show();
    windows_.constants->raise();
  } else {
    windows_.constants->hide();
  }
}

// The constants window is not in this list; placeToolWindow adds it separately.
std::array<ToolWindow*, 7> MainWindow::toolWindows() const {
  return {windows_.prefectures, windows_.paint,     windows_.labels, windows_.circles,
          windows_.dataMap,     windows_.municipal, windows_.page};
}

// Beside the map window where the screen has room, else where it hides the
// least of the map and of the windows already open.
QPoint MainWindow::placeToolWindow(const QWidget* window) const {
  PlacementScene scene;
  // If screen() is null, scene.screen keeps its default value.
  if (const QScreen* screen = this->screen()) scene.screen = screen->availableGeometry();
  scene.main_frame = frameGeometry();
  // The map's rectangle is taken in global coordinates, the same as the frames of the windows.
  scene.map = QRect(mapScroll->mapToGlobal(QPoint(0, 0)), mapScroll->size());
  const auto tools = toolWindows();
  std::vector<const QWidget*> others(tools.begin(), tools.end());
  others.push_back(windows_.constants);
  // The window being placed and any hidden window take up no room.
  for (const QWidget* other : others)
    if (other != window && other->isVisible()) scene.taken.push_back(other->frameGeometry());
  return PlaceToolWindow(scene, FramedSize(window, this));
}

void MainWindow::onPrefecturesClicked() { windows_.prefectures->showOrRaise(); }

void MainWindow::onLabelsClicked() { windows_.labels->showOrRaise(); }

void MainWindow::onCirclesClicked() {
  // OpenCircles runs before the window is shown and refreshed, so the window opens on the circles'
  // current state.
  kartix::OpenCircles(session_);
  windows_.circles->showOrRaise();
  refresh();
}

void MainWindow::onDataMapClicked() { windows_.dataMap->showOrRaise(); }
void MainWindow::onMunicipalClicked() { windows_.municipal->showOrRaise(); }
void MainWindow::onPageClicked() { windows_.page->showOrRaise(); }

void MainWindow::onPaintClicked() {
  kartix::OpenPainting(session_, *ports_);
  refresh();
}

void MainWindow::onAboutClicked() { windows_.about->exec(); }

void MainWindow::onUsageClicked() {
  windows_.usage->show();
  windows_.usage->raise();
}

void MainWindow::onReadmeClicked() {
  // Help/readme.htm below the start-up folder, else the one installed with
  // the program, so that help opens from any folder.
  const std::filesystem::path page = kartix::FindInstalledFile("Help/readme.htm");
  // The help page is opened by the shell; failing that, the path is reported.
  if (!ports_->shell.Open(page.string()))
    ports_->dialogs.Refuse(kartix::HelpPageFailure(page.string()), "readme.htm呼び出しエラー");
}

// Kartix has no home page of its own yet: the item opens the bundled help,
// and says so when that fails.
void MainWindow::onHomePageClicked() {
  const std::filesystem::path page = kartix::FindInstalledFile("Help/readme.htm");
  if (!ports_->shell.Open(page.string()))
    ports_->dialogs.Refuse(kartix::HomePageFailure(page.string()), "ホームページ呼び出しエラー");
}

void MainWindow::refresh() {
  const kartix::MainControls& c = session_.controls;
  mapPicture->showRaster(&session_.canvas.Pixels(), session_.doc.size.width, session_.doc.size.height);
  // The thumbnail is redrawn only once the session marks it ready.
  if (session_.thumbnail_ready)
    thumbnail->showRaster(&session_.thumbnail, kartix::kThumbnailSide, kartix::kThumbnailSide);
  widthLabel->setText(QString::fromStdString(session_.width_text));
  for (int i = 0; i < static_cast<int>(optionBoxes.size()); ++i) {
    // A null entry is an option with no checkbox, and it is skipped. Writes are blocked so they do
    // not run the option handlers again.
    if (!optionBoxes[i]) continue;
    const QSignalBlocker block(optionBoxes[i]);
    optionBoxes[i]->setChecked(kartix::OptionValue(session_, static_cast<Option>(i)));
  }
  bordersBox->setEnabled(c.borders_enabled);
  dottedBox->setEnabled(c.dotted_enabled);
  oneDegreeBox->setEnabled(c.one_degree_enabled);
  {
    const QSignalBlocker block(dataCreditItem);
    dataCreditItem->setChecked(session_.doc.options.data_credit);
  }
  for (int g = 0; g < 4; ++g) {
    const QSignalBlocker block(colourGroups[g]);
    // Each of the four colour groups checks the button whose id is the chosen item.
    colourGroups[g]->button(c.colour_items[g])->setChecked(true);
  }
  for (int i = 0; i < 3; ++i) {
    QAbstractButton* b = mapSizeGroup->button(i);
    b->setText(QString::fromStdString(c.size_items[i]));
    // Only the third size button can be disabled.
    if (i == 2) b->setEnabled(c.third_size_enabled);
  }
  {
    const QSignalBlocker block(mapSizeGroup);
    mapSizeGroup->button(c.size_item)->setChecked(true);
  }
  const kartix::NavigationState& n = session_.navigation;
  const kartix::PaintButtons& painting = session_.paint.buttons;
  centreButton->setEnabled(!n.centre_mode && painting.main_centre);
  const bool paint_allowed = kartix::PaintingAllowed(session_);
  paintButton->setEnabled(painting.main_paint && paint_allowed);
  labelsButton->setEnabled(painting.main_labels);
  paintItem->setEnabled(paint_allowed);
  windows_.prefectures->paintButton->setEnabled(painting.settings_paint && paint_allowed);
  stepBackButton->setEnabled(kartix::CanStepBack(session_));
  cancelRangeButton->setEnabled(session_.range.armed);
  // The range button is yellow while a range is armed; otherwise it takes the palette's normal
  // button colour.
  rangeButton->setFaceColour(session_.range.armed ? QColor(Qt::yellow) : palette().color(QPalette::Button));
  {
    const QSignalBlocker block(copyCropBox);
    copyCropBox->setChecked(session_.range.copy_crop);
  }
  wholeAreaButton->setText(n.whole_area_next ? "全域" : "標準範囲");
  wholeAreaButton->setToolTip(n.whole_area_next ? "日本全域を表示" : "標準範囲を表示");
  // The menus act on triggered, which checking an item here does not send.
  for (int i = 0; i < 3; ++i) {
    // An item is checked when its constant equals the session's value; for example, the reduction
    // item whose kReductions entry matches doc.size.reduction.
    reductionItems[i]->setChecked(kartix::kReductions[i] == session_.doc.size.reduction);
    zoomStepItems[i]->setChecked(kartix::kZoomSteps[i] == n.zoom_step);
    moveStepItems[i]->setChecked(kartix::kMoveSteps[i] == n.move_step);
  }
  for (int i = 0; i < static_cast<int>(formatItems.size()); ++i)
    formatItems[i]->setChecked(static_cast<int>(session_.controls.image_format) == i);
  saveButton->setToolTip(QString::fromStdString(kartix::SaveHint(session_.controls.image_format)));
  refreshReadouts();
  refreshDocument();
  mapPicture->update();
  // The tool windows are refreshed after the map window, from the same session state.
  windows_.constants->refresh(session_.constants);
  windows_.paint->refresh();
  windows_.labels->refresh();
  windows_.circles->refresh();
  windows_.dataMap->refresh();
  windows_.municipal->refresh();
  windows_.page->refresh();
  // The fault is reported from a zero timer so the message box does not open in the middle of
  // refresh. The flag keeps it from being queued twice.
  if (session_.label_fault && !fault_told_later_) {
    fault_told_later_ = true;
    QTimer::singleShot(0, this, &MainWindow::tellLabelFault);
  }
}

// As the general error handler reports a conversion error: the message, once.
void MainWindow::tellLabelFault() {
  // The flag is cleared first, so a fault raised while the message is open can be queued again.
  fault_told_later_ = false;
  if (!session_.label_fault) return;
  const std::string message = session_.label_fault->Message();
  // The fault is reset before the message box opens, so any refresh while it is open finds nothing
  // to report.
  session_.label_fault.reset();
  ports_->dialogs.Refuse(message, kartix::kProgramCaption);
}
