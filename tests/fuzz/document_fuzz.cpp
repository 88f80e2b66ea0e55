// A .kartix file: read all or nothing, and what is read saves as a text
// that reads the same document again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/document_json.h"

using namespace kartix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  DocumentContents contents;
  contents.overlays.paint = {{1, 2, 3}};
  if (!ParseDocumentJson(text, contents).error.empty()) {
    if (contents.overlays.paint != PaintRecords{{1, 2, 3}}) std::abort();  // a refused file changes nothing
    return 0;
  }
  MapDocument document;
  document.size.max_magnification = 5;
  ClearDocument(document);
  ApplyContents(document, contents);
  const std::string saved = DocumentJson(document, document.view.latitude_factor);
  DocumentContents again;
  if (!ParseDocumentJson(saved, again).error.empty()) std::abort();
  MapDocument reopened = document;
  ApplyContents(reopened, again);
  if (DocumentJson(reopened, reopened.view.latitude_factor) != saved) std::abort();
  return 0;
}
