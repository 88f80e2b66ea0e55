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


def ring_to_map(coords, closed=True):
    """Points in map units without consecutive repeats; a closed ring does not
    repeat its first point at the end."""
    out = []
    for lon, lat in coords:
        p = to_map(lon, lat)
        if not out or out[-1] != p:
            out.append(p)
    if closed:
        while len(out) > 1 and out[-1] == out[0]:
            out.pop()
    return out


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
