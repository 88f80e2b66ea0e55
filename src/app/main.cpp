// Kartix: the start dialog, then the map window, until the exit questions
// end the program.
#include "app/kartix_application.h"

int main(int argc, char** argv) {
  KartixApplication app(argc, argv);
  return app.run();
}
