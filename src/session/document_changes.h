// Whether the session's document has changes its file does not hold.
#pragma once

#include <string>

#include "session/session.h"

namespace kartix {

// Whether the document differs from its file (or, never saved, from the
// document it started as). The latitude factor, which every redraw refines
// again, is no change.
bool DocumentChanged(const Session& session);
// The file's name, or 無題 for a document never saved.
std::string DocumentName(const Session& session);
// The document as it stands counts as saved.
void MarkDocumentSaved(Session& session);

}  // namespace kartix
