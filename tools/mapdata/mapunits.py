"""Map units and the program's polygon file format.

x = (longitude - 100) x 100000 and y = latitude x 150000, truncated toward
zero, as signed 32-bit integers. A file is records back to back: a signed
32-bit little-endian point count, then the x, y pairs.
"""

import math
import struct


# Binary floating point holds 130.1 as 130.09999999999999; a millionth of a
# map unit keeps such a value from truncating to the unit below.
_NOISE = 1e-6


def _trunc(v):
    return math.trunc(v + _NOISE) if v >= 0 else math.trunc(v - _NOISE)


def to_map(lon, lat):
    return (_trunc((lon - 100.0) * 100000.0), _trunc(lat * 150000.0))


# A vertex this close (in degrees) to the line through its neighbours was
# made where another line crossed this one when the faces were noded: it
# adds nothing to the shape (a map unit is 1e-5 degrees).
NODED_VERTEX = 1e-9


def without_noded_vertices(coords, closed):
    """The coordinates without vertices lying on the line between the
    vertices before and after them."""
    coords = list(coords)
    if closed and len(coords) > 1 and coords[0] == coords[-1]:
        coords = coords[:-1]
    if len(coords) < 3:
        return coords
    kept = [coords[0]]
    for k in range(1, len(coords) if closed else len(coords) - 1):
        a, b, c = kept[-1], coords[k], coords[(k + 1) % len(coords)]
        dx, dy = c[0] - a[0], c[1] - a[1]
        length = math.hypot(dx, dy)
        if length > 0 and abs(dx * (b[1] - a[1]) - dy * (b[0] - a[0])) / length < NODED_VERTEX and \
                0 <= (b[0] - a[0]) * dx + (b[1] - a[1]) * dy <= length * length:
            continue
        kept.append(b)
    if not closed:
        kept.append(coords[-1])
    return kept


def ring_to_map(coords, closed=True, noded=False):
    """Points in map units without consecutive repeats; a closed ring does not
    repeat its first point at the end. Noded lines (edges of faces) lose the
    vertices their noding added."""
    if noded:
        coords = without_noded_vertices(coords, closed)
    out = []
    for lon, lat in coords:
        p = to_map(lon, lat)
        if not out or out[-1] != p:
            out.append(p)
    if closed:
        while len(out) > 1 and out[-1] == out[0]:
            out.pop()
    return out


def from_map(points):
    """Longitude and latitude of points in map units."""
    return [(100 + x / 100000.0, y / 150000.0) for x, y in points]


def record(points):
    return struct.pack("<i", len(points)) + b"".join(struct.pack("<ii", x, y) for x, y in points)


def write_table(path, polygons):
    with open(path, "wb") as f:
        for points in polygons:
            f.write(record(points))


def write_index_lines(path, values):
    """One decimal value per line, lines ending in CR LF."""
    with open(path, "wb") as f:
        for v in values:
            f.write(b"%d\r\n" % v)
