#include "output/cairo_calls.h"

#include <dlfcn.h>

#include <mutex>

namespace kartix {

namespace {

// The library by the name its package installs, so that a build against
// cairo's headers finds the interface those headers describe.
constexpr const char* kLibrary = "libcairo.so.2";

struct Loaded {
  CairoCalls calls;
  std::string error;  // empty when loaded
};

Loaded Load() {
  Loaded loaded;
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // The system's reason tells a missing library from a broken one.
    const char* why = dlerror();
    loaded.error = std::string("PDF を書くためのライブラリ ") + kLibrary + " を読み込めません";
    if (why) loaded.error += std::string("：") + why;
    return loaded;
  }
  // Kept loaded for the program's life: cairo's fonts and caches outlive
  // the documents.
  auto find = [&](const char* name, auto& function) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
    if (!function && loaded.error.empty())
      loaded.error = std::string("PDF を書くためのライブラリ ") + kLibrary + " に " + name + " がありません";
  };
#define KARTIX_CAIRO_FIND(name) find("cairo_" #name, loaded.calls.name);
  KARTIX_CAIRO_FUNCTIONS(KARTIX_CAIRO_FIND)
#undef KARTIX_CAIRO_FIND
  // Through cairo's handle, FreeType is looked for among the libraries
  // cairo brought with it.
#define KARTIX_FREETYPE_FIND(name) find("FT_" #name, loaded.calls.FT_##name);
  KARTIX_CAIRO_FREETYPE_FUNCTIONS(KARTIX_FREETYPE_FIND)
#undef KARTIX_FREETYPE_FIND
  return loaded;
}

}  // namespace

const CairoCalls* Cairo(std::string& error) {
  static std::once_flag once;
  static Loaded loaded;
  std::call_once(once, [] { loaded = Load(); });
  error = loaded.error;
  return loaded.error.empty() ? &loaded.calls : nullptr;
}

}  // namespace kartix
