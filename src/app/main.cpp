// Kartix: the start dialog, then the map window, until the exit questions
// end the program.
#include <cstdio>

#include "app/kartix_application.h"
#include "engine/installed_files.h"

int main(int argc, char** argv) {
  // The Paint and Label folders live in the folder the program starts from.
  if (kartix::WorkingFolder().empty()) {
    std::fprintf(stderr, "kartix: %s\n", kartix::kNoWorkingFolder);
    return 1;
  }
  KartixApplication app(argc, argv);
  return app.run();
}
