// The main window's handlers for moving around the map, the pointer on the
// picture, and getting the map out.
#include <QScrollBar>
#include <QWheelEvent>

#include "app/circle_window.h"
#include "app/main_window.h"
#include "app/message_window.h"
#include "app/progress_window.h"
#include "navigation/pointer_dispatch.h"
#include "navigation/range_selection.h"
#include "navigation/view_navigation.h"
#include "output/map_output.h"

// An empty message means there is nothing to tell, so the label and the message window are left
// alone. Otherwise repaint() paints the width label at once instead of waiting for the event loop,
// so the new width is on screen before the message window appears.
void MainWindow::showZoomMessage(const std::string& message) {
  if (message.empty()) return;
  widthLabel->setText(QString::fromStdString(session_.width_text));
  widthLabel->repaint();
  windows_.message->showMessage(QString::fromStdString(message));
}

void MainWindow::onSpinnerClicked(kartix::SpinnerControl spinner, int direction) {
  showZoomMessage(kartix::SpinnerClick(session_, spinner, direction));
  refresh();
}

// The core gets both modifier flags and the raw delta. The result is true when Shift or Ctrl was
// held, which the layout's hints list as the keys for moving the map instead of zooming it.
bool MainWindow::onWheel(Qt::KeyboardModifiers modifiers, int delta) {
  const bool shift = modifiers & Qt::ShiftModifier, ctrl = modifiers & Qt::ControlModifier;
  showZoomMessage(kartix::WheelTurn(session_, shift, ctrl, delta));
  refresh();
  return shift || ctrl;
}

void MainWindow::wheelEvent(QWheelEvent* event) {
  const QPoint d = event->angleDelta();
  // The vertical angle is used first; a purely sideways wheel, for example an angleDelta of (120,
  // 0), passes its x value of 120 instead.
  onWheel(event->modifiers(), d.y() != 0 ? d.y() : d.x());
  // Accepting the event keeps it from going on to the parent widget.
  event->accept();
}

// The wheel over the map zooms or moves it; it never scrolls the picture.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // This filter is installed on the scroll area's viewport in buildControls. Returning true stops
  // QScrollArea from scrolling the picture by itself.
  if (event->type() == QEvent::Wheel && watched == mapScroll->viewport()) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::onWholeAreaClicked() {
  kartix::ToggleWholeArea(session_, ports_->progress);
  refresh();
  // The scroll bars take the core's positions only after refresh has shown the new state.
  applyScroll();
}

void MainWindow::onStandardRangeItem() {
  kartix::SetStandardRange(session_);
  refresh();
}

void MainWindow::onWholeAreaItem() {
  kartix::ShowWholeArea(session_, ports_->progress);
  refresh();
  applyScroll();
}

void MainWindow::onZoomStepChosen(int step) {
  // The step comes from the menu as a value of kartix::kZoomSteps and is stored as it is, with no
  // call on the core.
  session_.navigation.zoom_step = step;
  refresh();
}

void MainWindow::onMoveStepChosen(int step) {
  session_.navigation.move_step = step;
  refresh();
}

void MainWindow::onCentreClicked() {
  kartix::ArmCentreSetting(session_);
  refresh();
}

void MainWindow::onRangeClicked() {
  kartix::ArmRangeSelection(session_);
  refresh();
}

void MainWindow::onCancelRangeClicked() {
  kartix::CancelRangeSelection(session_);
  refresh();
}

void MainWindow::onStepBackClicked() {
  kartix::StepBackRange(session_);
  refresh();
}

// The flag is only stored; no refresh follows.
void MainWindow::onCopyCropClicked(bool checked) { session_.range.copy_crop = checked; }

void MainWindow::onMapPressed(int x, int y) {
  kartix::PointerPress(session_, *ports_, x, y);
  refresh();
}

// A move does not run a full refresh. It updates the readouts and the circle window, and update()
// schedules a repaint of the picture.
void MainWindow::onMapMoved(int x, int y) {
  kartix::PointerMove(session_, *ports_, x, y);
  refreshReadouts();
  windows_.circles->refresh();  // the centre's place while one is picked
  mapPicture->update();
}

void MainWindow::onMapReleased(int x, int y) {
  kartix::PointerRelease(session_, *ports_, x, y);
  refresh();
}

void MainWindow::onMapDoubleClicked(int x, int y) {
  kartix::PointerDoubleClick(session_, *ports_, x, y);
  refresh();
}

void MainWindow::onCopyClicked() {
  std::string error;
  // The lambda writes the error by reference. The refusal is shown only after the picture is back,
  // the controls are refreshed and the scroll is applied.
  withPictureHidden([&] { error = kartix::CopyMapToClipboard(session_, ports_->clipboard, ports_->progress); });
  refresh();
  applyScroll();
  if (!error.empty()) ports_->dialogs.Refuse(error, "クリップボードにコピー");
}

void MainWindow::onClearClipboardClicked() {
  kartix::ClearClipboard(session_, ports_->clipboard);
  refresh();
}

void MainWindow::onSaveClicked() {
  const auto path = kartix::ChooseImageFile(session_, ports_->dialogs, startup_folder_);
  // The controls are refreshed even when no file was chosen, before the early return.
  refresh();
  if (!path) return;
  std::string error;
  withPictureHidden(
      [&] { error = kartix::WriteMapImage(session_, *path, session_.controls.image_format, ports_->progress); });
  refresh();
  applyScroll();
  if (!error.empty()) ports_->dialogs.Refuse(error, "地図画像の保存");
}

void MainWindow::onFormatChosen(kartix::ImageFormat format) {
  session_.controls.image_format = format;
  refresh();
}

void MainWindow::withPictureHidden(const std::function<void()>& work) {
  // The destructor runs on a normal return and also when work throws. Either way the picture is
  // shown again and the progress window is hidden.
  struct Restore {
    MainWindow* form;
    ~Restore() {
      form->mapPicture->show();
      form->windows_.progress->hide();
    }
  } restore{this};
  mapPicture->hide();
  work();
}

void MainWindow::applyScroll() {
  mapScroll->horizontalScrollBar()->setValue(session_.controls.scroll_x);
  mapScroll->verticalScrollBar()->setValue(session_.controls.scroll_y);
}

void MainWindow::refreshReadouts() {
  const kartix::PointerState& p = session_.pointer;
  longitudeLabel->setText(QString::fromStdString(p.longitude_text));
  latitudeLabel->setText(QString::fromStdString(p.latitude_text));
  mapXLabel->setText(QString::fromStdString(p.map_x_text));
  mapYLabel->setText(QString::fromStdString(p.map_y_text));
  distanceLabel->setText(QString::fromStdString(p.distance_text));
  sideLengthLabel->setText(QString::fromStdString(session_.side_length_text));
}
