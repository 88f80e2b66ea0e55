"""The two enclosed water areas: a bay of a main island closed across its mouth."""

from shapely.geometry import LineString, Point
from shapely.ops import polygonize, unary_union

# Closing lines measured on GSHHG full (see data/README.md).
OMURA = ((129.75750, 33.05458), (129.75833, 33.05536))
URANOUCHI = ((133.43961, 33.43745), (133.43792, 33.43914))


def _extended(line, factor):
    (x0, y0), (x1, y1) = line
    dx, dy = (x1 - x0) * factor, (y1 - y0) * factor
    return LineString([(x0 - dx, y0 - dy), (x1 + dx, y1 + dy)])


def closed_bay(island, line):
    """The water the island's coast and the closing line enclose."""
    for factor in (0.05, 0.2, 0.5):
        noded = unary_union([island.exterior, _extended(line, factor)])
        water = [f for f in polygonize(noded) if not island.contains(f.representative_point())]
        if water:
            return max(water, key=lambda f: f.area)
    raise RuntimeError("the closing line %r does not close a bay" % (line,))
