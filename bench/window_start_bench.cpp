// The program's start as a user sees it: the time from main until the start
// dialog is on screen, and from a click on its 実行 until the first map is
// on screen (its picture painted and the window exposed). One start per
// process; bench/window_start.py runs it several times under Xvfb.
//   window_start_bench [ITEM]   ITEM: the start dialog's magnification, 0..3
//                               (x2, x3, x4, x5); its own choice by default
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "app/kartix_application.h"
#include "app/main_window.h"
#include "app/picture_view.h"
#include "app/start_dialog.h"

namespace {

// Notes when the watched widget has finished its first paint.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(std::function<void()> done) : done_(std::move(done)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && done_) {
      // Queued: it runs once this paint has been handled and flushed.
      QTimer::singleShot(0, std::exchange(done_, nullptr));
    }
    return false;
  }

 private:
  std::function<void()> done_;
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  KartixApplication app(argc, argv);
  qint64 dialog_shown = 0, clicked = 0, map_shown = 0;
  FirstPaint first_map([&] {
    map_shown = clock.elapsed();
    app.exit(0);  // not quit(): that would close the windows, asking the exit questions
  });
  app.mainWindow->mapPicture->installEventFilter(&first_map);
  FirstPaint first_dialog([&] {
    dialog_shown = clock.elapsed();
    QTimer::singleShot(0, [&] {
      if (argc > 1) app.windows.start->magnificationGroup->button(std::atoi(argv[1]))->click();
      clicked = clock.elapsed();
      app.windows.start->startButton->click();
    });
  });
  app.windows.start->installEventFilter(&first_dialog);
  app.windows.start->show();
  QTimer::singleShot(10000, &app, [&] { app.exit(1); });
  if (app.exec() != 0) {
    std::fprintf(stderr, "window_start_bench: no map within 10 s\n");
    return 1;
  }
  std::printf("start dialog %lld ms after main; first map %lld ms after 実行\n", static_cast<long long>(dialog_shown),
              static_cast<long long>(map_shown - clicked));
  // The program's exit questions are not part of the start: leave at once.
  std::fflush(stdout);
  std::_Exit(0);
}
