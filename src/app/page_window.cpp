/*
 * Builds the print-layout tool window. Each control passes its choice to the session's page
 * setters through act, and refresh shows session_.doc.page back in the controls. While the window
 * is visible, refresh also renders a preview of the page. Saving hands status_ to SavePage, and
 * refresh then shows that status under the preview.
 */
#include "app/page_window.h"

#include <QImage>
#include <QPixmap>

#include "app/widgets.h"
#include "output/print_page.h"

using widgets::Button;
using widgets::Combo;
using widgets::Edit;
using widgets::Q;
using widgets::ShowIndex;
using widgets::Text;

namespace {

// The paper combo is filled in this order, and both the activated handler and refresh translate
// between combo index and PaperSize through this array.
constexpr kartix::PaperSize kPapers[] = {kartix::PaperSize::kA4, kartix::PaperSize::kA3, kartix::PaperSize::kB4,
                                         kartix::PaperSize::kB5};
// The combo's first entries follow this order. A document's resolution that is not listed here is
// added after them by refresh.
constexpr int kDpis[] = {150, 200, 300, 400, 600};
constexpr int kPreviewHeight = 360;

}  // namespace

PageWindow::PageWindow(kartix::Session& session, const kartix::Ports& ports, QWidget* parent)
    : ToolWindow(session, ports, " 印刷レイアウト", {420, 560}, parent) {
  build();
  connectControls();
}

void PageWindow::build() {
  Text(this, "用紙", {8, 8, 40, 24});
  paperCombo = Combo(this, {50, 8, 70, 24});
  for (const kartix::PaperSize p : kPapers) paperCombo->addItem(Q(std::string(kartix::PaperName(p))));
  portraitButton = new QRadioButton("縦", this);
  portraitButton->setGeometry(132, 8, 50, 24);
  landscapeButton = new QRadioButton("横", this);
  landscapeButton->setGeometry(184, 8, 50, 24);
  Text(this, "余白", {246, 8, 32, 24});
  marginSpin = new QSpinBox(this);
  marginSpin->setGeometry(280, 8, 60, 24);
  marginSpin->setRange(kartix::kLeastMargin, kartix::kMostMargin);
  marginSpin->setSuffix(" mm");
  Text(this, "タイトル", {8, 40, 56, 24});
  titleEdit = Edit(this, {66, 40, 346, 24});
  // Counted in UTF-16 units here: a character beyond them takes two.
  titleEdit->setMaxLength(static_cast<int>(2 * kartix::kLongestTitle));
  titleEdit->setPlaceholderText("地図の上に書く題（なしでもよい）");
  Text(this, "画像の解像度", {8, 72, 86, 24});
  dpiCombo = Combo(this, {96, 72, 90, 24});
  for (const int dpi : kDpis) dpiCombo->addItem(QString("%1 dpi").arg(dpi));
  dpiCombo->setToolTip("PNG・JPEG・BMP で保存するときの解像度（PDF は線と文字のまま）");
  preview = new QLabel(this);
  preview->setGeometry(8, 104, 404, kPreviewHeight);
  preview->setAlignment(Qt::AlignCenter);
  preview->setStyleSheet("background: #808080;");
  saveButton = Button(this, "保存…", {240, 472, 84, 28}, "ページを PDF か画像で保存");
  closeButton = Button(this, "閉じる", {332, 472, 80, 28});
  statusLabel = Text(this, "", {8, 508, 404, 44});
  statusLabel->setWordWrap(true);
}

void PageWindow::connectControls() {
  connect(paperCombo, &QComboBox::activated, this,
          [this](int i) { act([this, i] { kartix::SetPagePaper(session_, kPapers[i]); }); });
  connect(portraitButton, &QRadioButton::clicked, this,
          [this] { act([this] { kartix::SetPageLandscape(session_, false); }); });
  connect(landscapeButton, &QRadioButton::clicked, this,
          [this] { act([this] { kartix::SetPageLandscape(session_, true); }); });
  // valueChanged also fires on programmatic changes. The comparison with the stored margin keeps
  // an unchanged value from being sent to the session.
  connect(marginSpin, &QSpinBox::valueChanged, this, [this](int mm) {
    if (mm != session_.doc.page.margin_mm) act([this, mm] { kartix::SetPageMargin(session_, mm); });
  });
  connect(titleEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { act([this, text] { kartix::SetPageTitle(session_, text.toStdString()); }); });
  connect(dpiCombo, &QComboBox::activated, this,
          [this](int i) { act([this, i] { kartix::SetPageDpi(session_, kDpis[i]); }); });
  connect(saveButton, &QPushButton::clicked, this,
          [this] { act([this] { kartix::SavePage(session_, ports_, status_); }); });
  connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
}

void PageWindow::showOrRaise() {
  ToolWindow::showOrRaise();
  // The preview is skipped while the window is hidden, so it is refreshed after the base call to
  // draw it once the window shows.
  refresh();
}

void PageWindow::refresh() {
  const kartix::PageSettings& page = session_.doc.page;
  // The position of page.paper in kPapers is the combo index. For example, kB4 gives index 2.
  ShowIndex(paperCombo,
            static_cast<int>(std::find(std::begin(kPapers), std::end(kPapers), page.paper) - std::begin(kPapers)));
  portraitButton->setChecked(!page.landscape);
  landscapeButton->setChecked(page.landscape);
  {
    const QSignalBlocker block(marginSpin);
    // The blocker stops setValue from raising valueChanged and sending the margin back to
    // SetPageMargin.
    marginSpin->setValue(page.margin_mm);
  }
  widgets::ShowText(titleEdit, page.title);
  const int* dpi = std::find(std::begin(kDpis), std::end(kDpis), page.dpi);
  if (dpi == std::end(kDpis)) {
    // A document's own resolution, which the list does not offer.
    if (dpiCombo->findText(QString("%1 dpi").arg(page.dpi)) < 0) dpiCombo->addItem(QString("%1 dpi").arg(page.dpi));
    ShowIndex(dpiCombo, dpiCombo->findText(QString("%1 dpi").arg(page.dpi)));
  } else {
    ShowIndex(dpiCombo, static_cast<int>(dpi - std::begin(kDpis)));
  }
  statusLabel->setText(Q(status_));
  // The page as it will print; drawn only while the window shows.
  if (!isVisible()) return;
  // Drawn at three times the preview's size and reduced: at its own 30 dpi
  // or so the map is too small for its paint (a click's point falls on a
  // line, which then takes the colour) and its texts stop at their least
  // size, so that it would not look as the page prints.
  constexpr int kOversampling = 3;
  kartix::MapCanvas picture;
  // The requested height is 352 px times 3, that is 1056 px. After reduction the preview is 352 px
  // tall, 8 px short of the label.
  kartix::DrawPagePreview(session_, (kPreviewHeight - 8) * kOversampling, picture);
  const kartix::Raster& r = picture.Pixels();
  // A QImage built over an existing buffer does not copy it. The row stride is the width times the
  // size of one Pixel, read as 32-bit RGB.
  const QImage image(reinterpret_cast<const uchar*>(r.Rows(0, r.Height())), r.Width(), r.Height(),
                     static_cast<qsizetype>(r.Width() * sizeof(kartix::Pixel)), QImage::Format_RGB32);
  // scaled produces its own image before picture goes out of scope. Dividing by kOversampling, a
  // 1056 px tall render becomes 352 px.
  preview->setPixmap(QPixmap::fromImage(image.scaled(r.Width() / kOversampling, r.Height() / kOversampling,
                                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
