/*
 * Implements the main map window's methods, which are thin wrappers over the kartix core. The
 * constructor builds a fixed-size window. Connect then hands it the ports and sibling windows, and
 * Start loads the map and shows it. Each handler after that makes one core call on the shared
 * MapState and calls Refresh. Refresh copies that state back into every control, blocking signals
 * so the copying does not re-enter the handlers. Connect must run before Start or any handler,
 * because ports_ stays null until then and these methods dereference it.
 */
#include "app/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/Unit5.h"
#include "app/Unit6.h"
#include "app/Unit7.h"
#include "app/start.h"
#include "engine/Umapdata.h"
#include "output/map_output.h"
#include "output/map_size.h"

using kartix::ColourGroup;
using kartix::Option;

// startup_folder_ is the working folder at construction, so HelpPage looks beside that folder even
// if the current path changes later.
TForm1::TForm1(kartix::MapState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), startup_folder_(std::filesystem::current_path()) {
  setWindowTitle("  白地図 Kartix Ver 6.0");
  // No title-bar buttons: the program ends through its exit questions.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  emblem_ = QPixmap(":/kartix/emblem.png");
  auto* client = new QWidget(this);
  client->setFixedSize(855, 646);
  setCentralWidget(client);
  BuildControls(client);
  BuildMenus();
  // With the fixed 855x646 client, this constraint keeps the window at its content size so the
  // user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::Connect(const kartix::Ports& ports, const Windows& windows) {
  ports_ = &ports;
  windows_ = windows;
  // When the constants window closes by itself, the box is unchecked with its signals blocked, so
  // CheckBox7Click does not run again to hide a window already gone.
  windows_.constants->OnClosed = [this] {
    const QSignalBlocker block(CheckBox7);
    CheckBox7->setChecked(false);
  };
}

bool TForm1::Start(int magnification_item, const std::filesystem::path& data_folder) {
  std::string error;
  auto face = kartix::TextFace::OpenMapFace(error);
  if (!face) {
    ports_->dialogs.Refuse(error, "白地図 Kartix");
    return false;
  }
  // The face is moved into the core by StartRun, so it is opened first. On either failure the user
  // is told why and the window is never shown.
  error = kartix::StartRun(state_, magnification_item, data_folder, std::move(face), ports_->progress);
  if (!error.empty()) {
    ports_->dialogs.Refuse("地図データを読み込めないため，終了します．\n\n" + error, "白地図 Kartix");
    return false;
  }
  RGSizeBox->setToolTip(QString::fromStdString(state_.controls.size_hint));
  if (QScreen* screen = QApplication::primaryScreen()) {
    // adjustSize fixes width() and height() before centring. For example, a 1920x1040 work area
    // centred at (960,520) and an 870x700 window give a top-left of (525,170).
    adjustSize();
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  show();
  Refresh();
  return true;
}

bool TForm1::ExitSequence() {
  return kartix::RunExitSequence(state_, ports_->dialogs, ports_->clipboard);
}

void TForm1::ExitIfConfirmed() {
  if (ExitSequence()) windows_.start->close();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A close request from the window system asks the exit questions instead.
  event->ignore();
  ExitIfConfirmed();
}

void TForm1::RadioGroupClick(ColourGroup group, int item) {
  kartix::SelectColourItem(state_, group, item, ports_->dialogs);
  Refresh();
}

void TForm1::OptionClick(Option option, bool checked) {
  kartix::SetOption(state_, option, checked);
  Refresh();
}

void TForm1::RGSizeClick(int item) {
  kartix::SetMapSize(state_, item, ports_->progress);
  Refresh();
  // ApplyScroll runs after Refresh, once the picture view holds the picture at its new size.
  ApplyScroll();
}

void TForm1::ReductionClick(int reduction) {
  kartix::SetReduction(state_, reduction, ports_->progress);
  Refresh();
  ApplyScroll();
}

void TForm1::CheckBox7Click(bool checked) {
  if (checked) {
    windows_.constants->Refresh(state_.constants);
    // The window is only placed when it is not already visible, so a position the user chose is
    // kept. Its x is clamped so it ends inside the screen: a right edge of 1800 gives 1808, and
    // with a 300-wide window and a free right edge of 1919, min(1808, 1619) gives 1619.
    if (!windows_.constants->isVisible()) {
      // Beside the map window, where it hides nothing of the map.
      QPoint at = frameGeometry().topRight() + QPoint(8, 0);
      if (const QScreen* screen = this->screen()) {
        const QRect free = screen->availableGeometry();
        at.setX(std::min(at.x(), free.right() - windows_.constants->width()));
      }
      windows_.constants->move(at);
    }
    windows_.constants->show();
    windows_.constants->raise();
  } else {
    windows_.constants->hide();
  }
}

void TForm1::Image2Click() { windows_.about->exec(); }

void TForm1::Tutorial1Click() {
  windows_.usage->show();
  windows_.usage->raise();
}

std::filesystem::path TForm1::HelpPage() const {
  // Help/readme.htm below the start-up folder, else the one installed with
  // the program, so that help opens from any folder.
  const std::filesystem::path here = startup_folder_ / "Help" / "readme.htm";
  std::error_code ec;
  if (std::filesystem::exists(here, ec)) return here;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  // Candidates are tried in order. If /proc/self/exe cannot be read, exe is empty and the first
  // three become relative paths.
  for (const auto& candidate : {exe / "Help" / "readme.htm", exe.parent_path() / "Help" / "readme.htm",
                                exe.parent_path() / "share" / "kartix" / "Help" / "readme.htm",
                                std::filesystem::path(KARTIX_SOURCE_DIR) / "Help" / "readme.htm"})
    if (std::filesystem::exists(candidate, ec)) return candidate;
  // When no candidate exists, the path below the start-up folder is returned anyway, so the
  // shell's failure produces the refusal message.
  return here;
}

void TForm1::readmehtm1Click() {
  if (!ports_->shell.Open(HelpPage().string()))
    ports_->dialogs.Refuse("インターネットエクスプローラの起動に失敗しました　　　　", "readme.htm呼び出しエラー");
}

// Kartix has no home page of its own yet: the item opens the bundled help.
void TForm1::N8Click() { readmehtm1Click(); }

void TForm1::Refresh() {
  const kartix::MainControls& c = state_.controls;
  Image1->Show(&state_.canvas.Pixels(), state_.size.width, state_.size.height);
  // The thumbnail is only redrawn once the core has marked it ready. Until then Image2 keeps
  // whatever it last showed.
  if (state_.thumbnail_ready) Image2->Show(&state_.thumbnail, kartix::kThumbnailSide, kartix::kThumbnailSide);
  Label10->setText(QString::fromStdString(state_.width_text));
  Label33->setText(QString::fromStdString(state_.side_length_text));
  for (int i = 0; i < static_cast<int>(OptionBoxes.size()); ++i) {
    if (!OptionBoxes[i]) continue;
    const QSignalBlocker block(OptionBoxes[i]);
    OptionBoxes[i]->setChecked(kartix::OptionValue(state_, static_cast<Option>(i)));
  }
  CheckBox4->setEnabled(c.dotted_enabled);
  CBOneDeg->setEnabled(c.one_degree_enabled);
  {
    const QSignalBlocker block(RegNo);
    RegNo->setChecked(state_.options.data_credit);
  }
  for (int g = 0; g < 4; ++g) {
    const QSignalBlocker block(ColourGroups[g]);
    ColourGroups[g]->button(c.colour_items[g])->setChecked(true);
  }
  for (int i = 0; i < 3; ++i) {
    QAbstractButton* b = RGSize->button(i);
    b->setText(QString::fromStdString(c.size_items[i]));
    if (i == 2) b->setEnabled(c.third_size_enabled);
  }
  {
    const QSignalBlocker block(RGSize);
    RGSize->button(c.size_item)->setChecked(true);
  }
  const kartix::NavigationState& n = state_.navigation;
  BtnCenter->setEnabled(!n.centre_mode);
  Button3->setText(n.whole_area_next ? "全域" : "標準範囲");
  Button3->setToolTip(n.whole_area_next ? "日本全域を表示" : "標準範囲を表示");
  // The menus act on triggered, which checking an item here does not send.
  for (int i = 0; i < 3; ++i) {
    ReductionItems[i]->setChecked(kartix::kReductions[i] == state_.size.reduction);
    ZoomSteps[i]->setChecked(kartix::kZoomSteps[i] == n.zoom_step);
    MoveSteps[i]->setChecked(kartix::kMoveSteps[i] == n.move_step);
    // The Formats index is compared with the ImageFormat value, so the three menu items follow
    // that enum's first three values.
    Formats[i]->setChecked(static_cast<int>(state_.controls.image_format) == i);
  }
  BtnSave->setToolTip(QString::fromStdString(kartix::SaveHint(state_.controls.image_format)));
  RefreshReadouts();
  Image1->update();
  // The constants window is refreshed even while hidden, so it shows current values whenever it is
  // next opened.
  windows_.constants->Refresh(state_.constants);
}
