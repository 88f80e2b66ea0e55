"""GSHHG full-resolution shorelines through `gmt coast`, joined into rings.

`gmt coast -M -W` writes each shoreline cut at the edges of GSHHG's bins.
The cut ends of neighbouring pieces carry exactly the same coordinates, so
the pieces join end to start into closed rings. Chains that never close run
out of the requested box (the Asian mainland) and are dropped.
"""

import subprocess
import tempfile

REGION = "122/154/20/46"


def read_pieces(text):
    """Pieces of a `gmt coast -M -W` listing as lists of (lon, lat) strings."""
    pieces, current = [], None
    for line in text.splitlines():
        if line.startswith(">"):
            current = []
            pieces.append(current)
        elif line.strip():
            lon, lat = line.split()[:2]
            current.append((lon, lat))
    return [p for p in pieces if len(p) >= 2]


def join_rings(pieces):
    """Closed rings (first point not repeated) from pieces joined end to start."""
    rings = []
    by_start = {}
    for p in pieces:
        if p[0] == p[-1]:
            rings.append(p[:-1])
        else:
            by_start.setdefault(p[0], []).append(p)
    used = set()
    for start, plist in list(by_start.items()):
        for piece in plist:
            if id(piece) in used:
                continue
            used.add(id(piece))
            chain = list(piece)
            closed = False
            while True:
                nxt = [q for q in by_start.get(chain[-1], []) if id(q) not in used]
                if chain[-1] == chain[0]:
                    closed = True
                    break
                if not nxt:
                    break
                used.add(id(nxt[0]))
                chain.extend(nxt[0][1:])
            if closed:
                rings.append(chain[:-1])
    return rings


def coast_rings(level):
    """Rings of one GSHHG level (1 land, 2 lakes, 3 islands in lakes) as float pairs."""
    with tempfile.TemporaryDirectory() as scratch:  # GMT leaves its history file there
        out = subprocess.run(
            ["gmt", "coast", "-R" + REGION, "-Df", "-A0/%d/%d" % (level, level), "-M", "-W"],
            check=True, capture_output=True, text=True, cwd=scratch).stdout
    return [[(float(x), float(y)) for x, y in ring] for ring in join_rings(read_pieces(out))]
