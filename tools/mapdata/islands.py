"""Japan's land from GSHHG: which rings are Japan's, and their owners."""

from shapely.geometry import Polygon, box
from shapely.strtree import STRtree

import geo

# Within this distance of the N03 land a GSHHG island is Japan's (islets the
# 1 % simplified N03 data dropped lie up to a few km off its coast).
NEAR_KM = 40.0
# Land within reach that is not Japan's: the Korean coast and islands, and
# Urup and the Kurils beyond Etorofu.
NOT_JAPAN = [box(124.0, 34.2, 129.16, 39.0), box(149.3, 45.4, 154.0, 46.5)]


def choose_japan(rings, n03_parts):
    """The GSHHG rings (as Polygons) that touch N03 or lie within NEAR_KM of it."""
    polys = [Polygon(r) for r in rings]
    parts = [poly for _, poly in n03_parts]
    tree = STRtree(parts)
    reach = NEAR_KM / 111.195 / geo.LON_SCALE * 1.1  # degrees, generous; checked in km below
    chosen = []
    for poly in polys:
        c = poly.representative_point()
        if any(b.contains(c) for b in NOT_JAPAN):
            continue
        near = tree.query(poly.buffer(reach, 4) if poly.area < 1 else poly.envelope.buffer(reach))
        if not near:
            continue
        if any(part.intersects(poly) for part in near):
            chosen.append(poly)
            continue
        lat0 = c.y
        here = geo.local_km(poly, lat0)
        if min(here.distance(geo.local_km(part, lat0)) for part in near) <= NEAR_KM:
            chosen.append(poly)
    return chosen
