// The main window's documents: ファイル's 新規, 開く…, 上書き保存, 名前を付けて
// 保存… and the latest documents, the title that names the document, and
// changes not saved kept against a crash.
#include <QSettings>

#include "app/main_window.h"
#include "app/program_identity.h"
#include "file_menu/document_menu.h"
#include "file_menu/recovery.h"

namespace {

constexpr const char* kRecentKey = "documents/recent";

// The user's settings: ~/.config/Kartix/kartix.conf on Linux.
class UserSettings : public QSettings {
 public:
  UserSettings() : QSettings(QSettings::NativeFormat, QSettings::UserScope, "Kartix", "kartix") {}
};

}  // namespace

std::filesystem::path MainWindow::settingsFolder() const {
  UserSettings settings;
  return std::filesystem::path(settings.fileName().toStdString()).parent_path();
}

void MainWindow::onNewClicked() {
  kartix::NewDocument(session_, *ports_);
  refresh();
}

void MainWindow::onOpenClicked() {
  kartix::OpenDocument(session_, *ports_);
  rememberRecent();
  refresh();
}

void MainWindow::onSaveDocumentClicked() {
  if (kartix::SaveDocument(session_, *ports_)) kartix::ForgetRecovery(settingsFolder());
  rememberRecent();
  refresh();
}

void MainWindow::onSaveDocumentAsClicked() {
  if (kartix::SaveDocumentAs(session_, *ports_)) kartix::ForgetRecovery(settingsFolder());
  rememberRecent();
  refresh();
}

void MainWindow::onRecentChosen(int index) {
  if (index < static_cast<int>(session_.file.recent.size()))
    kartix::OpenDocumentFile(session_, *ports_, session_.file.recent[index]);
  rememberRecent();
  refresh();
}

void MainWindow::openAtStart(const std::filesystem::path& document) {
  if (!kartix::OfferRecovery(session_, *ports_, settingsFolder()) && !document.empty())
    kartix::OpenDocumentFile(session_, *ports_, document, false);
  rememberRecent();
  refresh();
}

void MainWindow::keepForRecovery() {
  // A failure here is no reason to disturb the user's work; the next
  // minute tries again.
  kartix::KeepForRecovery(session_, settingsFolder());
}

// The latest documents outlive the run, in the user's settings.
void MainWindow::rememberRecent() {
  QStringList paths;
  for (const auto& p : session_.file.recent) paths << QString::fromStdString(p.string());
  UserSettings settings;
  settings.setValue(kRecentKey, paths);
}

void MainWindow::refreshDocument() {
  if (session_.file.recent.empty() && !recent_loaded_) {
    UserSettings settings;
    for (const QString& p : settings.value(kRecentKey).toStringList())
      if (session_.file.recent.size() < kartix::kRecentDocuments) session_.file.recent.push_back(p.toStdString());
  }
  recent_loaded_ = true;
  const bool changed = kartix::DocumentChanged(session_);
  setWindowTitle(QString(identity::kMainWindowTitle) + " - " + QString::fromStdString(kartix::DocumentName(session_)) +
                 (changed ? " *" : ""));
  for (int i = 0; i < static_cast<int>(recentItems.size()); ++i) {
    const bool shown = i < static_cast<int>(session_.file.recent.size());
    recentItems[i]->setVisible(shown);
    if (shown)
      recentItems[i]->setText(
          QString("&%1 %2").arg(i + 1).arg(QString::fromStdString(session_.file.recent[i].string())));
  }
}
