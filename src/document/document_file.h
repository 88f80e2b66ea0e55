// .kartix files: the map document written whole or not at all, and read
// all or nothing.
#pragma once

#include <filesystem>
#include <string>

#include "document/document_json.h"

namespace kartix {

inline constexpr const char* kDocumentExtension = ".kartix";

// Returns "" or the failure naming the file; an existing file of that name
// is then left as it was.
std::string WriteDocumentFile(const std::filesystem::path& path, const MapDocument& document, float drawn_from_factor);

// The file's contents, or the refusal naming the file, the line and column
// and what was expected there (DocumentParse::error), and the warning of
// fields read past.
DocumentParse ReadDocumentFile(const std::filesystem::path& path, DocumentContents& contents);

}  // namespace kartix
