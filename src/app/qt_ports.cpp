#include "app/qt_ports.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "app/progress_window.h"
#include "app/widgets.h"

namespace kartix {

namespace {
QWidget* g_acting_window = nullptr;
}  // namespace

DialogOwnerScope::DialogOwnerScope(QWidget* owner) : previous_(g_acting_window) { g_acting_window = owner; }
DialogOwnerScope::~DialogOwnerScope() { g_acting_window = previous_; }
QWidget* DialogOwnerScope::Current() { return g_acting_window; }

// The window a question belongs to, so that it appears centred over it: the
// window whose handler raised it, else the window the user is working in,
// else the map window once it is shown.
QWidget* QtUserDialogs::Owner() const {
  if (QWidget* acting = DialogOwnerScope::Current(); acting && acting->isVisible()) return acting;
  if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
  return parent_ && parent_->isVisible() ? parent_ : nullptr;
}

Answer QtUserDialogs::Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) {
  ShowStateFirst();
  QMessageBox box(Owner());
  box.setWindowTitle(QString::fromStdString(caption));
  // Texts carry file names and the user's labels: never markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  box.setIcon(icon == Icon::kQuestion      ? QMessageBox::Question
              : icon == Icon::kExclamation ? QMessageBox::Warning
                                           : QMessageBox::Information);
  switch (buttons) {
    case Buttons::kOk:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case Buttons::kOkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case Buttons::kYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case Buttons::kYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case Buttons::kSaveDiscardCancel:
      box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
      box.button(QMessageBox::Save)->setText("保存する");
      box.button(QMessageBox::Discard)->setText("保存しない");
      box.button(QMessageBox::Cancel)->setText("キャンセル");
      box.setDefaultButton(QMessageBox::Save);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok:
      return Answer::kOk;
    case QMessageBox::Yes:
    case QMessageBox::Save:
      return Answer::kYes;
    case QMessageBox::No:
    case QMessageBox::Discard:
      return Answer::kNo;
    default:
      return buttons == Buttons::kYesNo ? Answer::kNo : Answer::kCancel;
  }
}

std::optional<Colour> QtUserDialogs::ChooseColour(Colour start) {
  ShowStateFirst();
  const QColor chosen = QColorDialog::getColor(widgets::ToQColor(start), Owner());
  if (!chosen.isValid()) return std::nullopt;
  return widgets::FromQColor(chosen);
}

namespace {

// "name(*.ext)|*.ext|all(*.*)|*.*" pairs become Qt's filters. The dialog
// shows each caption exactly as written (its patterns hidden), and filters
// by the pattern after it, where "*.*" means every file, as its caption
// says, not only names with a dot.
QStringList NameFilters(const QStringList& parts) {
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    if (pattern == "*.*") pattern = "*";
    filters << parts[i] + " (" + pattern + ")";
  }
  return filters;
}

void ShowCaptionsAsWritten(QFileDialog& dialog) { dialog.setOption(QFileDialog::HideNameFilterDetails, true); }

// The dialog writes a file's size and date in the environment's locale,
// English on most machines; every other text of the program is Japanese.
class JapaneseSizesAndDates : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    constexpr int kSizeColumn = 1, kDateColumn = 3;
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role == Qt::DisplayRole && files) {
      const QLocale japanese(QLocale::Japanese, QLocale::Japan);
      const QModelIndex source = mapToSource(index);
      if (index.column() == kSizeColumn && !files->isDir(source))
        return japanese.formattedDataSize(files->size(source));
      if (index.column() == kDateColumn) return japanese.toString(files->lastModified(source), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
  }
};

void ShowDatesInJapanese(QFileDialog& dialog) { dialog.setProxyModel(new JapaneseSizesAndDates(&dialog)); }

}  // namespace

std::optional<std::string> QtUserDialogs::ChooseSaveFile(const std::string& filter, const std::string& folder,
                                                         bool add_extension) {
  ShowStateFirst();
  const QStringList parts = QString::fromStdString(filter).split('|');
  QFileDialog dialog(Owner(), QString(), QString::fromStdString(folder));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  ShowCaptionsAsWritten(dialog);
  ShowDatesInJapanese(dialog);
  dialog.setNameFilters(NameFilters(parts));
  // The dialog adds the format's extension to a bare name before it checks
  // for a file to overwrite, so "map" asks about an existing map.png.
  if (add_extension && parts.size() > 1) dialog.setDefaultSuffix(QString(parts[1]).remove("*."));
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtUserDialogs::ChooseOpenFile(const std::string& filter, const std::string& folder) {
  ShowStateFirst();
  QFileDialog dialog(Owner(), QString(), QString::fromStdString(folder));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  ShowCaptionsAsWritten(dialog);
  ShowDatesInJapanese(dialog);
  dialog.setNameFilters(NameFilters(QString::fromStdString(filter).split('|')));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

void QtBusyCursor::Begin() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void QtBusyCursor::End() { QApplication::restoreOverrideCursor(); }

// The picture goes on the clipboard as PNG only, encoded once here. Offered
// as an image, Qt would encode it again in a dozen formats for every program
// that asks, and a clipboard manager asks for all of them when Kartix ends:
// at 2400 pixels that kept the ending program alive for more than a second.
// Every program that takes a pasted picture reads PNG.
bool QtClipboard::PutPicture(ImageView picture) {
  // The raster's memory as it is: an image of 32-bit pixels is written as a
  // PNG of three channels, with no copy of the picture made.
  const QImage view(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                    static_cast<qsizetype>(picture.stride * sizeof(Pixel)), QImage::Format_RGB32);
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !view.save(&buffer, "PNG") || png.isEmpty()) return false;
  auto* data = new QMimeData;
  data->setData("image/png", png);
  QGuiApplication::clipboard()->setMimeData(data);
  return true;
}

void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

std::string QtClipboard::Text() { return QGuiApplication::clipboard()->text().toStdString(); }

bool QtShell::Open(const std::string& path_or_address) {
  const QString text = QString::fromStdString(path_or_address);
  if (text.startsWith("http://") || text.startsWith("https://")) return QDesktopServices::openUrl(QUrl(text));
  if (!QFileInfo::exists(text)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(text));
}

void QtProgress::Show(const std::string& text) { window_.showText(QString::fromStdString(text)); }
void QtProgress::Hide() { window_.hide(); }

}  // namespace kartix
