/*
 * Builds the tool window for distance circles and mirrors the session's circle state into it. Each
 * control's user signal runs one kartix core call through act, acting on session_.circle_window or
 * the circle overlay. refresh then copies that state back into the controls. Close also hides the
 * window. refresh blocks signals only on the interval group and the pen width box, whose setters
 * would otherwise call back into the core. The check boxes and line edit listen to signals that
 * programmatic changes do not emit.
 */
#include "app/circle_window.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "app/widgets.h"
#include "overlays/circles.h"

using widgets::Button;
using widgets::Q;
using widgets::Text;

CircleWindow::CircleWindow(kartix::Session& session, const kartix::Ports& ports, QWidget* parent)
    : ToolWindow(session, ports, " 距離円（同心円）", {372, 300}, parent) {
  pickButton = Button(this, "中心指定", {8, 8, 90, 28});
  Text(this, "経度", {110, 6, 34, 18});
  longitudeLabel = Text(this, "", {146, 6, 80, 18});
  Text(this, "緯度", {110, 24, 34, 18});
  latitudeLabel = Text(this, "", {146, 24, 80, 18});
  xLabel = Text(this, "", {230, 6, 80, 18});
  yLabel = Text(this, "", {230, 24, 80, 18});

  auto* intervals = new QGroupBox("半径/間隔", this);
  intervals->setGeometry(8, 48, 170, 96);
  intervalGroup = new QButtonGroup(intervals);
  const char* items[] = {" 10km", " 20km", " 50km", "100km", "200km", " 指定"};
  for (int i = 0; i < 6; ++i) {
    auto* b = new QRadioButton(items[i], intervals);
    // Six buttons in two columns of three, with ids 0 to 5, where 5 is 指定. For example, i=4 lands
    // in column 1 (x=88), row 1 (y=44).
    b->setGeometry(10 + (i / 3) * 78, 20 + (i % 3) * 24, 74, 22);
    intervalGroup->addButton(b, i);
  }
  Text(this, "指定半径", {10, 150, 60, 22});
  customInterval = new QLineEdit(this);
  customInterval->setGeometry(72, 150, 70, 22);
  Text(this, "km", {146, 150, 24, 22});

  concentricBox = new QCheckBox("同心円", this);
  concentricBox->setGeometry(192, 52, 90, 22);
  centreBox = new QCheckBox("中心表示", this);
  centreBox->setGeometry(192, 76, 90, 22);
  distanceBox = new QCheckBox("距離表示", this);
  distanceBox->setGeometry(192, 100, 90, 22);
  displayBox = new QCheckBox("距離円表示", this);
  displayBox->setGeometry(192, 124, 100, 22);
  addBox = new QCheckBox("距離円追加", this);
  addBox->setGeometry(192, 148, 100, 22);
  addBox->setToolTip("距離円を追加する");

  penWidthCaption = Text(this, "太さ", {10, 184, 34, 24});
  penWidth = new QSpinBox(this);
  penWidth->setGeometry(46, 184, 50, 24);
  penWidth->setRange(1, 5);
  Text(this, "色", {110, 184, 20, 24});
  colourSwatch = widgets::Swatch(this, {132, 186, 20, 20});
  colourButton = Button(this, "...", {156, 184, 30, 24});

  Text(this, "円の数", {200, 186, 50, 20});
  countLabel = Text(this, "0", {252, 186, 40, 20});
  deleteButton = Button(this, "円削除", {192, 220, 80, 28}, "距離円を削除");
  closeButton = Button(this, "閉じる", {282, 220, 80, 28});
  statusLabel = Text(this, "", {8, 264, 356, 22});
  setLabel = Text(this, "", {300, 186, 60, 20});
  // Hidden, although refresh keeps its text up to date.
  setLabel->hide();

  connect(pickButton, &QPushButton::clicked, this, [this] { act([this] { kartix::StartCentrePicking(session_); }); });
  connect(intervalGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    // idToggled fires for the button turned off as well. Only the newly checked id reaches
    // SetCircleInterval.
    if (on) act([this, id] { kartix::SetCircleInterval(session_, id, ports_.dialogs); });
  });
  // textEdited fires only for user typing, not for setText, so refresh writing the text back does
  // not call SetCustomInterval again.
  connect(customInterval, &QLineEdit::textEdited, this, [this](const QString& text) {
    act([this, text] { kartix::SetCustomInterval(session_, text.toStdString()); });
  });
  // clicked is not emitted by setChecked, so refresh can set these boxes without reaching the
  // core.
  connect(concentricBox, &QCheckBox::clicked, this,
          [this](bool on) { act([this, on] { kartix::SetConcentric(session_, on); }); });
  connect(centreBox, &QCheckBox::clicked, this,
          [this](bool on) { act([this, on] { kartix::SetShowCentre(session_, on); }); });
  connect(distanceBox, &QCheckBox::clicked, this,
          [this](bool on) { act([this, on] { kartix::SetShowDistance(session_, on); }); });
  connect(displayBox, &QCheckBox::clicked, this,
          [this](bool on) { act([this, on] { kartix::SetCirclesShown(session_, on); }); });
  connect(addBox, &QCheckBox::clicked, this,
          [this](bool on) { act([this, on] { kartix::SetAddMode(session_, on); }); });
  connect(penWidth, &QSpinBox::valueChanged, this, [this](int w) {
    // valueChanged also fires for programmatic changes. The comparison skips values the session
    // already holds.
    if (w != session_.circle_window.pen_width) act([this, w] { kartix::SetCirclePenWidth(session_, w); });
  });
  connect(colourButton, &QPushButton::clicked, this,
          [this] { act([this] { kartix::ChooseCircleColour(session_, ports_.dialogs); }); });
  connect(deleteButton, &QPushButton::clicked, this, [this] { act([this] { kartix::DeleteCircles(session_); }); });
  connect(closeButton, &QPushButton::clicked, this, [this] {
    act([this] { kartix::CloseCircles(session_); });
    // The window is hidden after CloseCircles has run.
    hide();
  });
}

void CircleWindow::refresh() {
  const kartix::CircleWindowState& w = session_.circle_window;
  const kartix::CircleOverlay& circles = session_.doc.overlays.circles;
  {
    // The blocker keeps setChecked from firing idToggled and so calling SetCircleInterval, which
    // is given the dialogs port. interval_item must be 0 to 5, or button() returns null.
    const QSignalBlocker block(intervalGroup);
    intervalGroup->button(w.interval_item)->setChecked(true);
  }
  // The text is set only when it differs, because setText would move the cursor while the user is
  // typing.
  if (customInterval->text().toStdString() != w.custom_interval) customInterval->setText(Q(w.custom_interval));
  concentricBox->setChecked(w.concentric);
  centreBox->setChecked(w.show_centre);
  distanceBox->setChecked(w.show_distance);
  displayBox->setChecked(circles.display);
  addBox->setChecked(w.add_mode);
  {
    const QSignalBlocker block(penWidth);
    penWidth->setValue(w.pen_width);
  }
  widgets::ShowColour(colourSwatch, w.colour);
  // Until the first centre only 中心指定, 円削除, 閉じる and 指定半径 are
  // at hand.
  for (QWidget* option :
       std::initializer_list<QWidget*>{intervalGroup->button(0)->parentWidget(), concentricBox, centreBox, distanceBox,
                                       displayBox, addBox, colourButton, penWidth, penWidthCaption})
    option->setEnabled(w.options_enabled);
  longitudeLabel->setText(Q(w.longitude_text));
  latitudeLabel->setText(Q(w.latitude_text));
  xLabel->setText(Q(w.x_text));
  yLabel->setText(Q(w.y_text));
  // Counts the circle sets held in the overlay, not the rings drawn.
  countLabel->setText(QString::number(circles.sets.size()));
  statusLabel->setText(Q(w.status));
  setLabel->setText(Q(w.set_text));
}
