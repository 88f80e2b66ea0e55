"""The core's folders are layers: a file includes only from its own folder
and the folders below it, and nothing in the core includes Qt. Exits 1 with
the offending lines otherwise."""
import pathlib
import re
import sys

# Lowest first; each may include itself and everything before it.
CORE = ["engine", "text", "municipal", "datamap", "render", "ports", "session", "output", "overlays", "painting", "navigation"]
TOP = {"cli": CORE + ["cli"], "app": CORE + ["app"]}

src = pathlib.Path(sys.argv[1])
include = re.compile(r'#include\s+[<"]([^>"]+)[>"]')
problems = []
for path in sorted(src.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    folder = path.relative_to(src).parts[0]
    allowed = CORE[: CORE.index(folder) + 1] if folder in CORE else TOP.get(folder, [])
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        m = include.match(line.strip())
        if not m:
            continue
        target = m.group(1)
        if folder != "app" and re.match(r"Q[A-Za-z]*(/|$)", target):
            problems.append(f"{path}:{number}: Qt in the core: {line.strip()}")
        top = target.split("/")[0]
        if "/" in target and top in CORE + list(TOP) and top not in allowed:
            problems.append(f"{path}:{number}: {folder} includes {top}: {line.strip()}")
print("\n".join(problems) if problems else "every include goes down the layers")
sys.exit(1 if problems else 0)
