#include "app/kartix_application.h"

#include <QLibraryInfo>
#include <QLocale>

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
#include "document/document_file.h"
#include "engine/installed_files.h"

// The pictures and the usage text, compiled into the ui library.
static void LoadResources() { Q_INIT_RESOURCE(kartix); }

KartixApplication::KartixApplication(int& argc, char** argv) : QApplication(argc, argv) {
  LoadResources();
  // The name only: a display name would be appended to every window title.
  setApplicationName(identity::kApplicationTitle);
  setQuitOnLastWindowClosed(false);  // the start dialog's closing ends the program
  // Qt's own buttons and dialogs in Japanese, their dates and file types too.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  if (qt_japanese_.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&qt_japanese_);
  QFont font("IPAPGothic");
  font.setPointSize(9);
  setFont(font);

  windows.start = new StartDialog;
  mainWindow = new MainWindow(session);
  windows.usage = new UsageWindow;
  windows.message = new MessageWindow;
  windows.progress = new ProgressWindow;
  dialogs_ = std::make_unique<kartix::QtUserDialogs>(mainWindow);
  progress_ = std::make_unique<kartix::QtProgress>(*windows.progress);
  ports_ = std::make_unique<kartix::Ports>(kartix::Ports{*dialogs_, clipboard_, shell_, *progress_, busy_});
  windows.prefectures = new PrefectureWindow(session, *ports_);
  windows.paint = new PaintWindow(session, *ports_);
  windows.labels = new LabelWindow(session, *ports_);
  windows.circles = new CircleWindow(session, *ports_);
  windows.dataMap = new DataMapWindow(session, *ports_);
  windows.municipal = new MunicipalWindow(session, *ports_);
  windows.page = new PageWindow(session, *ports_);
  windows.about = new AboutBox(mainWindow);
  windows.constants = new MapConstantsWindow;
  mainWindow->connectTo(*ports_, windows);

  // A document named on the command line (a double click in the file
  // manager) opens once the map window is there.
  const QStringList arguments = QCoreApplication::arguments();
  const std::filesystem::path document = arguments.size() > 1 ? arguments[1].toStdString() : std::string();
  // Its picture may need a larger raster than ×4: the start dialog offers it.
  kartix::DocumentContents contents;
  if (!document.empty() && kartix::ReadDocumentFile(document, contents).error.empty() && contents.size_factor > 2)
    windows.start->magnificationGroup->button(contents.size_factor - 2)->setChecked(true);
  windows.start->startRequested = [this, document](int item) {
    switch (mainWindow->start(item, kartix::FindDataFolder())) {
      case MainWindow::Start::kShown:
        windows.start->hide();
        mainWindow->openAtStart(document);
        autosave_.start();
        break;
      case MainWindow::Start::kChooseAgain:
        break;  // the start dialog stays for a smaller magnification
      case MainWindow::Start::kCannotRun:
        windows.start->close();
        break;  // a clean exit
    }
  };
  windows.start->exitRequested = [this] { return mainWindow->askToExit(); };
  // Changes not saved are kept every minute against a crash.
  autosave_.setInterval(60 * 1000);
  connect(&autosave_, &QTimer::timeout, mainWindow, &MainWindow::keepForRecovery);
}

KartixApplication::~KartixApplication() {
  delete windows.constants;
  delete windows.progress;
  delete windows.page;
  delete windows.municipal;
  delete windows.dataMap;
  delete windows.circles;
  delete windows.labels;
  delete windows.paint;
  delete windows.prefectures;
  delete windows.message;
  delete windows.usage;
  delete mainWindow;  // owns the about box
  delete windows.start;
}

int KartixApplication::run() {
  windows.start->show();
  return exec();
}

bool KartixApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    dialogs_->Refuse("メモリが足りないため，この操作を続けられませんでした．", kartix::kProgramCaption);
  } catch (const std::exception& e) {
    dialogs_->Refuse(e.what(), kartix::kProgramCaption);
  } catch (...) {
    dialogs_->Refuse("予期しないエラーが発生しました", kartix::kProgramCaption);
  }
  return false;
}
