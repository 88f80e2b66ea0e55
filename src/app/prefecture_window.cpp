/*
 * Builds the prefecture settings window from fixed pixel positions and sends each user change into
 * the session through act. The prefecture check boxes write session_.prefecture_window.checked
 * directly, while the radio groups, 県域のみ and the buttons call kartix functions on the session.
 * refresh works the other way, copying that state back into the widgets with their signals
 * blocked. ペイント and ラベル only call their std::function hooks, and do nothing while those are unset.
 */
#include "app/prefecture_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include "app/widgets.h"
#include "painting/prefecture_settings.h"

namespace {

constexpr int kRow = 24;  // pixels per row of prefecture boxes
// The five columns: the first index of each, the last column ending at 46.
constexpr int kColumnStarts[] = {0, 10, 20, 30, 39, kartix::kPrefectureCount};

// Builds a titled box of radio buttons, two to a row, whose ids are the items' indexes; item 3
// sits at x 74, y 42 in the box. The group belongs to the box and is returned for connecting and
// for checking by id.
template <std::size_t N>
QButtonGroup* ColourGroup(QWidget* parent, const char* caption,
                          const std::array<kartix::PrefectureColourItem, N>& items, QRect at) {
  auto* box = new QGroupBox(caption, parent);
  box->setGeometry(at);
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < static_cast<int>(N); ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(items[i].caption.data(), int(items[i].caption.size())), box);
    b->setGeometry(10 + (i % 2) * 64, 20 + (i / 2) * 22, 62, 20);
    group->addButton(b, i);
  }
  return group;
}

}  // namespace

PrefectureWindow::PrefectureWindow(kartix::Session& session, const kartix::Ports& ports, QWidget* parent)
    : ToolWindow(session, ports, "　都道府県別設定", {620, 330}, parent) {
  widgets::Text(this, "県別ハイライト設定", {12, 8, 300, 22}, 0, true);

  // Box i goes in the column whose range holds it, one row per index from that column's start:
  // prefecture 12 is in column 1, at x 96, y 84.
  for (int column = 0; column < 5; ++column)
    for (int i = kColumnStarts[column]; i < kColumnStarts[column + 1]; ++i) {
      auto* box = new QCheckBox(QString::fromStdString(kartix::PrefectureShortName(i)), this);
      box->setGeometry(12 + column * 84, 36 + (i - kColumnStarts[column]) * kRow, 82, kRow);
      prefectureBoxes[i] = box;
      connect(box, &QCheckBox::toggled, this,
              [this, i](bool on) { act([this, i, on] { session_.prefecture_window.checked[i] = on; }); });
    }

  fillGroup = ColourGroup(this, "ハイライト", kartix::HighlightItems(), {440, 30, 168, 70});
  borderGroup = ColourGroup(this, "都府県界", kartix::BorderItems(), {440, 104, 168, 92});
  // idToggled also fires for the button being turned off, so only the newly checked id is passed
  // on.
  connect(fillGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) act([this, id] { kartix::ChooseHighlightItem(session_, id, ports_.dialogs); });
  });
  connect(borderGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) act([this, id] { kartix::ChooseBorderItem(session_, id, ports_.dialogs); });
  });
  areaOnlyBox = new QCheckBox("県域のみ", this);
  areaOnlyBox->setGeometry(448, 200, 150, 22);
  // clicked, unlike toggled, fires only on the user's action, so setting the box in refresh never
  // reaches SetAreaOnlyBox.
  connect(areaOnlyBox, &QCheckBox::clicked, this, &PrefectureWindow::onAreaOnlyClicked);

  auto button = [this](const char* caption, QRect at, const char* hint) {
    return widgets::Button(this, caption, at, hint);
  };
  okButton = button("OK", {440, 228, 80, 28}, "指定した県を描く");
  okButton->setDefault(true);
  closeButton = button("閉じる", {528, 228, 80, 28}, nullptr);
  resetButton = button("リセット", {440, 262, 80, 28}, "県指定を解除する");
  paintButton = button("ペイント", {440, 296, 80, 28}, "地図塗り分け（新規）");
  labelButton = button("ラベル", {528, 296, 80, 28}, "ラベル編集・表示");
  connect(okButton, &QPushButton::clicked, this, &PrefectureWindow::onOkClicked);
  connect(closeButton, &QPushButton::clicked, this, &PrefectureWindow::onCloseClicked);
  connect(resetButton, &QPushButton::clicked, this, &PrefectureWindow::onResetClicked);
  connect(paintButton, &QPushButton::clicked, this, [this] {
    if (paintRequested) paintRequested();
  });
  connect(labelButton, &QPushButton::clicked, this, [this] {
    if (labelsRequested) labelsRequested();
  });
}

// Also takes the keyboard, so that Return is its OK and Esc its 閉じる.
void PrefectureWindow::showOrRaise() {
  ToolWindow::showOrRaise();
  activateWindow();
}

void PrefectureWindow::refresh() {
  const kartix::PrefectureWindowState& w = session_.prefecture_window;
  // Signals are blocked while each widget is set, or the changes would come back through act, and
  // a radio group would run ChooseHighlightItem or ChooseBorderItem again. fill_item and
  // border_item must be ids that the groups hold, since the result of button() is used unchecked.
  for (int i = 0; i < kartix::kPrefectureCount; ++i) {
    const QSignalBlocker block(prefectureBoxes[i]);
    prefectureBoxes[i]->setChecked(w.checked[i]);
  }
  {
    const QSignalBlocker block(fillGroup);
    fillGroup->button(w.fill_item)->setChecked(true);
  }
  {
    const QSignalBlocker block(borderGroup);
    borderGroup->button(w.border_item)->setChecked(true);
  }
  const QSignalBlocker block(areaOnlyBox);
  areaOnlyBox->setChecked(w.area_only);
}

void PrefectureWindow::onOkClicked() {
  act([this] { kartix::ApplyPrefectureSettings(session_); });
}

void PrefectureWindow::onAreaOnlyClicked(bool checked) {
  act([this, checked] { kartix::SetAreaOnlyBox(session_, checked); });
}

void PrefectureWindow::onCloseClicked() {
  act([this] {
    kartix::ClosePrefectureSettings(session_);
    hide();
  });
}

void PrefectureWindow::onResetClicked() {
  act([this] { kartix::ResetPrefectureSettings(session_); });
}

// The title bar's close box closes as 閉じる does.
void PrefectureWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps Qt from closing the window itself; onCloseClicked hides it after
  // ClosePrefectureSettings has run.
  event->ignore();
  onCloseClicked();
}
