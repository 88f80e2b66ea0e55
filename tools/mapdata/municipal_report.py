"""The checks of the municipal files, as figures.md states them."""

import math

from shapely.geometry import LineString, Point
from shapely.strtree import STRtree

import geo
import prefectures as P
from mapunits import from_map


def markdown(municipal, owners):
    rows = ["## Municipalities", "",
            "%d municipalities (%d wards of %d designated cities, %d 所属未定地) in %d rings; %d boundary "
            "polylines (%s)." % (
                len(municipal.municipalities), sum(1 for m in municipal.municipalities if m.city()),
                len({(m.prefecture, m.city()) for m in municipal.municipalities if m.city()}),
                sum(1 for m in municipal.municipalities if not m.code), len(municipal.records), len(municipal.lines),
                ", ".join("%d of rank %d" % (municipal.ranks.count(r), r) for r in (0, 1, 2))), ""]
    rows += _areas(municipal)
    rows += _boundaries(municipal)
    rows += _islands(municipal, owners)
    return rows


def _areas(municipal):
    """Each municipality's shipped land against its N03 polygon."""
    shipped = {m.index: 0.0 for m in municipal.municipalities}
    for m, piece in municipal.polygons():
        shipped[m] += geo.area_km2(piece)
    diffs = []
    for m in municipal.municipalities:
        n03 = geo.area_km2(m.geom)
        diffs.append((abs(shipped[m.index] - n03) / n03 if n03 else 0.0, shipped[m.index] - n03, m, n03))
    within = [sum(1 for d in diffs if d[0] <= limit) for limit in (0.01, 0.05, 0.2)]
    rows = ["### Areas against N03", "",
            "The shipped land of each municipality against the area of its N03 polygon (lakes and the two "
            "bays are left out of the land, and GSHHG's coast is not N03's): %d within 1 %%, %d within 5 %%, "
            "%d within 20 %% of %d. The largest differences:" % tuple(within + [len(diffs)]), "",
            "| municipality | N03 km² | shipped km² | difference |", "|---|---:|---:|---:|"]
    for rel, absolute, m, n03 in sorted(diffs, key=lambda d: -abs(d[1]))[:12]:
        rows.append("| %s%s%s | %.1f | %.1f | %+.1f %% |" % (P.NAMES[m.prefecture], m.county_or_city, m.name, n03,
                                                          n03 + absolute, 100 * rel * (1 if absolute >= 0 else -1)))
    return rows + [""]


def _boundaries(municipal):
    """N03's edges between two municipalities of one prefecture, against the
    shipped boundary lines."""
    lines = [LineString(from_map(points)) for points in municipal.lines]
    tree = STRtree(lines)
    edges = {}
    for m in municipal.municipalities:
        for poly in getattr(m.geom, "geoms", [m.geom]):
            for ring in [poly.exterior] + list(poly.interiors):
                c = list(ring.coords)
                for a, b in zip(c, c[1:]):
                    edges.setdefault((a, b) if a < b else (b, a), set()).add(m.index)
    inner = [e for e, ms in edges.items() if len(ms) == 2 and
             len({municipal.municipalities[k].prefecture for k in ms}) == 1]
    distances = []
    for a, b in inner:
        mid = Point((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        near = min((l.distance(mid) for l in tree.query(mid.buffer(0.01))), default=1.0)
        distances.append(near * 111195 * math.cos(math.radians(mid.y)))
    distances.sort()
    n = len(distances)
    on_line = sum(1 for d in distances if d <= 2.0)
    far = sum(1 for d in distances if d > 1000.0)
    return ["### Boundaries against N03", "",
            "Of N03's %d edges between two municipalities of one prefecture, the middles of %d (%.1f %%) lie "
            "within 2 m of a shipped boundary line (a map unit is about 1 m); median %.2f m, 99th percentile "
            "%.1f m. %d lie more than 1 km from any: they run where GSHHG has water (lagoons open to the sea, "
            "land reclaimed after GSHHG), where no boundary on land is drawn." % (
                n, on_line, 100.0 * on_line / n, distances[n // 2], distances[int(n * 0.99)], far), ""]


def _islands(municipal, owners):
    """Each island but the main ones in the municipality N03 puts it in."""
    agree = nearest = shared = 0
    wrong = []
    for island, ms in municipal.islands:
        point = island.representative_point()
        found = owners.n03_owner(point)
        if len(ms) > 1:
            shared += 1
            if found is not None and found not in ms:
                wrong.append((island, found, ms))
        elif found is None:
            nearest += 1
        elif found in ms:
            agree += 1
        else:
            wrong.append((island, found, ms))
    rows = ["### Islands in their municipality", "",
            "- %d islands lie in the N03 polygon of their municipality;" % agree,
            "- %d islets N03 does not hold have the nearest municipality of their prefecture;" % nearest,
            "- %d islands are shared by two or more municipalities;" % shared,
            "- %d disagree%s" % (len(wrong), ":" if wrong else ".")]
    names = municipal.municipalities
    for island, found, ms in wrong[:20]:
        c = island.representative_point()
        rows.append("  - %.3f km² at %.4f E %.4f N: N03 says %s, shipped in %s" % (
            geo.area_km2(island), c.x, c.y, names[found].name, "・".join(names[m].name for m in sorted(ms))))
    return rows + [""]
