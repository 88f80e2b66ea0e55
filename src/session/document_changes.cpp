#include "session/document_changes.h"

#include "document/document_json.h"

namespace kartix {

namespace {

// The text that tells changes: the document with a fixed latitude factor.
std::string ComparedText(const Session& s) { return DocumentJson(s.doc, 1.0f); }

}  // namespace

bool DocumentChanged(const Session& s) { return ComparedText(s) != s.file.saved_text; }

std::string DocumentName(const Session& s) { return s.file.path.empty() ? "無題" : s.file.path.filename().string(); }

void MarkDocumentSaved(Session& s) { s.file.saved_text = ComparedText(s); }

}  // namespace kartix
