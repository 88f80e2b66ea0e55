// The program: the application object, its windows in creation order, the
// ports, and the error handler that reports an error and goes on.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "app/main_window.h"
#include "app/qt_ports.h"
#include "session/session.h"

class KartixApplication : public QApplication {
 public:
  KartixApplication(int& argc, char** argv);
  ~KartixApplication() override;
  int run();

  // An error escaping an event handler is shown in a message box; the
  // program goes on.
  bool notify(QObject* receiver, QEvent* event) override;

  kartix::Session session;
  Windows windows;
  MainWindow* mainWindow = nullptr;

 private:
  QTranslator qt_japanese_;
  QTimer autosave_;
  std::unique_ptr<kartix::QtUserDialogs> dialogs_;
  kartix::QtClipboard clipboard_;
  kartix::QtShell shell_;
  kartix::QtBusyCursor busy_;
  std::unique_ptr<kartix::QtProgress> progress_;
  std::unique_ptr<kartix::Ports> ports_;
};
