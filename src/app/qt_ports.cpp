#include "app/qt_ports.h"

#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QUrl>

#include "app/Unit6.h"

namespace kartix {

Answer QtUserDialogs::Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) {
  QMessageBox box(parent_);
  box.setWindowTitle(QString::fromStdString(caption));
  box.setText(QString::fromStdString(text));
  box.setIcon(icon == Icon::kQuestion      ? QMessageBox::Question
              : icon == Icon::kExclamation ? QMessageBox::Warning
                                           : QMessageBox::Information);
  switch (buttons) {
    case Buttons::kOk: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::kOkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::kYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::kYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return Answer::kOk;
    case QMessageBox::Yes: return Answer::kYes;
    case QMessageBox::No: return Answer::kNo;
    default: return buttons == Buttons::kYesNo ? Answer::kNo : Answer::kCancel;
  }
}

std::optional<Colour> QtUserDialogs::ChooseColour(Colour start) {
  const QColor initial(start & 0xFF, (start >> 8) & 0xFF, (start >> 16) & 0xFF);
  const QColor chosen = QColorDialog::getColor(initial, parent_);
  if (!chosen.isValid()) return std::nullopt;
  return static_cast<Colour>(chosen.red() | chosen.green() << 8 | chosen.blue() << 16);
}

std::optional<std::string> QtUserDialogs::ChooseSaveFile(const std::string& filter, const std::string& folder) {
  // "name(*.ext)|*.ext|all(*.*)|*.*" pairs become Qt's "name (*.ext);;all (*)".
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString caption = parts[i];
    caption.replace("(*.*)", "(*)");
    filters << caption;
  }
  QFileDialog dialog(parent_, QString(), QString::fromStdString(folder));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  // The dialog adds the format's extension to a bare name before it checks
  // for a file to overwrite, so "map" asks about an existing map.png.
  if (parts.size() > 1) dialog.setDefaultSuffix(QString(parts[1]).remove("*."));
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

void QtClipboard::PutPicture(ImageView picture) {
  const QImage view(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                    static_cast<qsizetype>(picture.stride * sizeof(Pixel)), QImage::Format_RGB32);
  QGuiApplication::clipboard()->setImage(view.convertToFormat(QImage::Format_RGB888));
}

void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

bool QtShell::Open(const std::string& path_or_address) {
  const QString text = QString::fromStdString(path_or_address);
  if (text.startsWith("http://") || text.startsWith("https://")) return QDesktopServices::openUrl(QUrl(text));
  if (!QFileInfo::exists(text)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(text));
}

void QtProgress::Show(const std::string& text) { window_.ShowText(QString::fromStdString(text)); }
void QtProgress::Hide() { window_.hide(); }

}  // namespace kartix
