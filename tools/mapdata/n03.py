"""The N03 prefecture polygons and the seeds that extend them over the sea."""

import json
import math

from shapely.geometry import shape

import prefectures

# Coastal edges are sampled every this many degrees (about 200 m), and
# densely within a short distance of a point where a land border meets the sea.
SEED_STEP = 0.002
JUNCTION_STEP = 0.0002
JUNCTION_REACH = 0.02
JUNCTION_OFFSET = 0.0001  # about 10 m: seeds beside, never on, a junction


def load(path):
    """{prefecture index: MultiPolygon or Polygon} from the GeoJSON file."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    out = {}
    for feature in data["features"]:
        out[prefectures.INDEX[feature["properties"]["N03_001"]]] = shape(feature["geometry"])
    if len(out) != 47:
        raise SystemExit("expected 47 prefectures in %s, found %d" % (path, len(out)))
    return out


def parts(prefs):
    """[(prefecture, Polygon)] of every part of every prefecture."""
    out = []
    for p, geom in prefs.items():
        for poly in getattr(geom, "geoms", [geom]):
            out.append((p, poly))
    return out


def _rings(poly):
    yield list(poly.exterior.coords)[:-1]
    for hole in poly.interiors:
        yield list(hole.coords)[:-1]


def edges_by_prefecture(prefs):
    """Undirected edges (point pairs) of every ring, with the prefectures using each."""
    users = {}
    for p, poly in parts(prefs):
        for ring in _rings(poly):
            for i in range(len(ring)):
                a, b = ring[i], ring[(i + 1) % len(ring)]
                if a == b:
                    continue
                key = (a, b) if a < b else (b, a)
                users.setdefault(key, set()).add(p)
    return users


def _sample(a, b, step, skip_start, skip_end):
    """Points along a-b every `step`, without the ends unless asked."""
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    n = max(1, int(length / step))
    for i in range(n + 1):
        if (i == 0 and skip_start) or (i == n and skip_end):
            continue
        t = i / n
        yield (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def coastal_seeds(prefs):
    """[(x, y, prefecture)] sampled along each prefecture's sea coast.

    An edge used by one prefecture only is coast; one used by two is a land
    border. A junction, a point where both meet, gets no seed of its own:
    each prefecture gets one a few metres along its coast instead, so the
    border carries on straight to the sea."""
    users = edges_by_prefecture(prefs)
    coast = {e: next(iter(ps)) for e, ps in users.items() if len(ps) == 1}
    border_points = set()
    for (a, b), ps in users.items():
        if len(ps) > 1:
            border_points.update((a, b))
    seeds = set()
    for (a, b), p in coast.items():
        near_a, near_b = a in border_points, b in border_points
        for x, y in _sample(a, b, SEED_STEP, near_a, near_b):
            seeds.add((x, y, p))
        for end, other, near in ((a, b, near_a), (b, a, near_b)):
            if not near:
                continue
            length = math.hypot(other[0] - end[0], other[1] - end[1])
            reach = min(JUNCTION_REACH, length / 2)
            d = JUNCTION_OFFSET
            while d < reach:
                t = d / length
                seeds.add((end[0] + (other[0] - end[0]) * t, end[1] + (other[1] - end[1]) * t, p))
                d += JUNCTION_STEP if d >= JUNCTION_OFFSET else JUNCTION_OFFSET
    return sorted(seeds)
