// The map document as the text of a .kartix file: JSON in UTF-8, every
// field written so that a person can read and edit it (Help/readme.htm
// describes each). Reading is all or nothing.
#pragma once

#include <string>
#include <string_view>

#include "document/map_document.h"

namespace kartix {

inline constexpr const char* kDocumentFormat = "kartix-map";
inline constexpr int kDocumentVersion = 1;

// What a file holds: the document without its map data.
struct DocumentContents {
  // The range, with the latitude factor the picture was refined from.
  ViewWindow view;
  int size_factor = 1, reduction = 1;  // the picture: 600 / reduction x size_factor pixels
  DisplayOptions options;
  ScaleBarPlace scale_bar;
  Overlays overlays;
  PageSettings page;
};

// The document's text. `drawn_from_factor` is the latitude factor its last
// picture was refined from: opened and drawn once, the file gives that
// picture again.
std::string DocumentJson(const MapDocument& document, float drawn_from_factor);

struct DocumentParse {
  std::string error;    // "" when the text was read; else where and what, without the file
  std::string warning;  // fields this version does not know, read past
};
DocumentParse ParseDocumentJson(std::string_view text, DocumentContents& contents);

// The contents in force in the document. The picture keeps the size factor
// it had where the run's magnification allows it; else it takes the
// largest the run has below it, and the result says so.
struct Applied {
  bool size_fitted = false;
  int side = 0;  // the picture's side in pixels, as opened
};
Applied ApplyContents(MapDocument& document, const DocumentContents& contents);

// The contents of a new document: the standard range at 600 pixels, every
// option and colour at its default, no overlay.
DocumentContents NewDocumentContents();

// The contents of a document as it stands.
DocumentContents ContentsOf(const MapDocument& document);

}  // namespace kartix
