"""The core's folders are layers: a file includes only from its own folder
and the folders its folder may use, and nothing in the core includes Qt.
Exits 1 with the offending lines otherwise."""
import pathlib
import re
import sys

# Which folders each folder may include besides itself. Peers (output,
# overlays, painting) use what lies below them, never each other.
BELOW_SESSION = ["engine", "text", "files", "render", "document", "ports", "session"]
ALLOWED = {
    "engine": [],
    "text": [],
    "files": [],
    "municipal": ["engine", "text"],
    "datamap": ["engine", "text", "municipal"],
    "render": ["engine", "text", "municipal", "datamap"],
    "document": ["engine", "text", "files", "municipal", "datamap", "render"],
    "ports": ["engine"],
    "session": ["engine", "text", "files", "render", "document", "ports"],
    "output": BELOW_SESSION,
    # The data map's window reads tables and names their colour schemes.
    "overlays": BELOW_SESSION + ["datamap", "municipal"],
    # The municipal window names and finds the municipalities.
    "painting": BELOW_SESSION + ["municipal"],
    "navigation": BELOW_SESSION + ["output", "overlays", "painting"],
    "file_menu": BELOW_SESSION + ["output", "overlays", "painting", "navigation"],
}
CORE = list(ALLOWED)
ALLOWED["cli"] = CORE
ALLOWED["app"] = CORE

src = pathlib.Path(sys.argv[1])
include = re.compile(r'#include\s+[<"]([^>"]+)[>"]')
problems = []
for path in sorted(src.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    folder = path.relative_to(src).parts[0]
    if folder not in ALLOWED:
        problems.append(f"{path}: the folder {folder} has no place in tests/check_layers.py")
        continue
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        m = include.match(line.strip())
        if not m:
            continue
        target = m.group(1)
        if folder != "app" and re.match(r"Q[A-Za-z]*(/|$)", target):
            problems.append(f"{path}:{number}: Qt in the core: {line.strip()}")
        top = target.split("/")[0]
        if "/" in target and top in ALLOWED and top != folder and top not in ALLOWED[folder]:
            problems.append(f"{path}:{number}: {folder} includes {top}: {line.strip()}")
print("\n".join(problems) if problems else "every include goes down the layers")
sys.exit(1 if problems else 0)
