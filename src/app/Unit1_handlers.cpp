// The main window's handlers for moving around the map, the pointer on the
// picture, and getting the map out.
#include <QScrollBar>
#include <QWheelEvent>

#include "app/Unit1.h"
#include "app/Unit3.h"
#include "app/Unit6.h"
#include "navigation/pointer_tools.h"
#include "navigation/view_navigation.h"
#include "output/map_output.h"

void TForm1::ShowZoomMessage(const std::string& message) {
  if (message.empty()) return;
  Label10->setText(QString::fromStdString(state_.width_text));
  Label10->repaint();
  windows_.message->ShowMessage(QString::fromStdString(message));
}

// spinner is 1, 2 or 5, as BuildControls connects them: the west–east, north–south and
// shrink–enlarge arrow pairs. direction is -1 or +1 from ArrowPair. SpinnerClick returns a
// message, and ShowZoomMessage shows it only when it is not empty.
void TForm1::UpDownClick(int spinner, int direction) {
  ShowZoomMessage(kartix::SpinnerClick(state_, spinner, direction));
  Refresh();
}

// Both modifier flags go to WheelTurn, which decides between zooming and moving. The result is
// true when Shift or Ctrl was held.
bool TForm1::FormMouseWheel(Qt::KeyboardModifiers modifiers, int delta) {
  const bool shift = modifiers & Qt::ShiftModifier, ctrl = modifiers & Qt::ControlModifier;
  ShowZoomMessage(kartix::WheelTurn(state_, shift, ctrl, delta));
  Refresh();
  return shift || ctrl;
}

void TForm1::wheelEvent(QWheelEvent* event) {
  const QPoint d = event->angleDelta();
  // Takes the vertical wheel delta, and falls back to the horizontal one when the wheel reports
  // only horizontal movement.
  FormMouseWheel(event->modifiers(), d.y() != 0 ? d.y() : d.x());
  event->accept();
}

// The wheel over the map zooms or moves it; it never scrolls the picture.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // Only wheel events on the scroll area's viewport are taken. Returning true keeps QScrollArea
  // from ever seeing them.
  if (event->type() == QEvent::Wheel && watched == ScrollBox1->viewport()) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::Button3Click() {
  kartix::ToggleWholeArea(state_, ports_->progress);
  Refresh();
  // The scroll bars are set from state_.controls only after Refresh has run.
  ApplyScroll();
}

void TForm1::N3Click() {
  kartix::SetStandardRange(state_);
  Refresh();
}

void TForm1::N4Click() {
  kartix::ShowWholeArea(state_, ports_->progress);
  Refresh();
  ApplyScroll();
}

void TForm1::ZoomStepClick(int step) {
  state_.navigation.zoom_step = step;
  Refresh();
}

void TForm1::MoveStepClick(int step) {
  state_.navigation.move_step = step;
  Refresh();
}

void TForm1::BtnCenterClick() {
  kartix::ArmCentreSetting(state_);
  Refresh();
}

void TForm1::Image1MouseDown(int x, int y) {
  kartix::PointerPress(state_, x, y);
  Refresh();
}

// Unlike the other pointer handlers, a move skips the full Refresh. It updates only the five
// readout labels and repaints the picture, because moves arrive continuously while mouse tracking
// is on.
void TForm1::Image1MouseMove(int x, int y) {
  kartix::PointerMove(state_, x, y);
  RefreshReadouts();
  Image1->update();
}

void TForm1::Image1MouseUp(int x, int y) {
  kartix::PointerRelease(state_, x, y);
  Refresh();
}

void TForm1::Image1DblClick() {
  kartix::PointerDoubleClick(state_);
  Refresh();
}

void TForm1::CopyClick() {
  // The picture stays hidden while the copy runs. WithPictureHidden brings it back and hides the
  // progress window afterwards.
  WithPictureHidden([&] { kartix::CopyMapToClipboard(state_, ports_->clipboard, ports_->progress); });
  Refresh();
  ApplyScroll();
}

void TForm1::ClipboardClearClick() {
  kartix::ClearClipboard(state_, ports_->clipboard);
  Refresh();
}

void TForm1::SaveClick() {
  const auto path = kartix::ChooseImageFile(state_, ports_->dialogs, startup_folder_);
  // Refresh runs before the early return, so whatever the file dialog changed in state_ is shown
  // even when the user cancels.
  Refresh();
  if (!path) return;
  std::string error;
  WithPictureHidden([&] {
    error = kartix::WriteMapImage(state_, *path, state_.controls.image_format, ports_->progress);
  });
  Refresh();
  ApplyScroll();
  // The error is reported only after the picture is shown again and the scroll position is
  // restored.
  if (!error.empty()) ports_->dialogs.Refuse(error, "地図画像の保存");
}

void TForm1::FormatClick(kartix::ImageFormat format) {
  state_.controls.image_format = format;
  Refresh();
}

// Restore's destructor runs on every exit from this method, including an exception out of work. So
// Image1 is always shown again and the progress window is always hidden.
void TForm1::WithPictureHidden(const std::function<void()>& work) {
  struct Restore {
    TForm1* form;
    ~Restore() {
      form->Image1->show();
      form->windows_.progress->hide();
    }
  } restore{this};
  Image1->hide();
  work();
}

void TForm1::ApplyScroll() {
  ScrollBox1->horizontalScrollBar()->setValue(state_.controls.scroll_x);
  ScrollBox1->verticalScrollBar()->setValue(state_.controls.scroll_y);
}

void TForm1::RefreshReadouts() {
  const kartix::PointerState& p = state_.pointer;
  Label26->setText(QString::fromStdString(p.longitude_text));
  Label25->setText(QString::fromStdString(p.latitude_text));
  Label29->setText(QString::fromStdString(p.map_x_text));
  Label30->setText(QString::fromStdString(p.map_y_text));
  Label24->setText(QString::fromStdString(p.distance_text));
}
