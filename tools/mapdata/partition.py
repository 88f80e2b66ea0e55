"""Who owns every piece of land: the N03 prefectures, extended over the sea.

Each point of the sea belongs to the prefecture whose coast is nearest (a
Voronoi diagram of seeds along the N03 coasts). The lines where that owner
changes, the N03 rings and the GSHHG shorelines are noded together and
polygonized; every resulting face lies wholly in one island and one owner.
"""

import numpy as np
from scipy.spatial import Voronoi, cKDTree
from shapely.geometry import LineString, MultiLineString, Point, Polygon
from shapely.ops import linemerge, polygonize, unary_union
from shapely.prepared import prep
from shapely.strtree import STRtree

import geo


class SeaOwners:
    """Nearest-coast ownership of the sea."""

    def __init__(self, seeds):
        self.xy = np.array([(x * geo.LON_SCALE, y) for x, y, _ in seeds])
        self.labels = np.array([p for _, _, p in seeds])
        self.tree = cKDTree(self.xy)

    def owner(self, lon, lat):
        _, i = self.tree.query((lon * geo.LON_SCALE, lat))
        return int(self.labels[i])

    def boundary_lines(self):
        """Voronoi ridges between seeds of different prefectures, in lon/lat."""
        xy = self.xy
        lo, hi = xy.min(axis=0) - 10, xy.max(axis=0) + 10
        # A frame of far-away points keeps every ridge near Japan finite.
        frame = [(lo[0], lo[1]), (lo[0], hi[1]), (hi[0], lo[1]), (hi[0], hi[1]),
                 ((lo[0] + hi[0]) / 2, lo[1]), ((lo[0] + hi[0]) / 2, hi[1]),
                 (lo[0], (lo[1] + hi[1]) / 2), (hi[0], (lo[1] + hi[1]) / 2)]
        vor = Voronoi(np.vstack([xy, frame]))
        n = len(xy)
        lines = []
        for (i, j), verts in zip(vor.ridge_points, vor.ridge_vertices):
            if i >= n or j >= n or -1 in verts or self.labels[i] == self.labels[j]:
                continue
            a, b = vor.vertices[verts[0]], vor.vertices[verts[1]]
            lines.append(((a[0] / geo.LON_SCALE, a[1]), (b[0] / geo.LON_SCALE, b[1])))
        return lines


def outside(lines, lands):
    """The lines (point pairs) that do not lie wholly inside the lands."""
    tree = STRtree(list(lands))
    prepared = {id(g): prep(g) for g in lands}
    out = []
    for a, b in lines:
        line = LineString((a, b))
        if not any(prepared[id(g)].contains(line) for g in tree.query(line)):
            out.append((a, b))
    return out


def faces_of_islands(islands, cut_lines):
    """For each island (a Polygon), the faces the cut lines divide it into.

    Returns {island id: [Polygon]}; islands no line crosses are one face."""
    lines = [LineString(l) for l in cut_lines]
    tree = STRtree(lines)
    out = {}
    for k, island in enumerate(islands):
        prepared = prep(island)
        crossing = [l for l in tree.query(island) if prepared.intersects(l)]
        if not crossing:
            out[k] = [island]
            continue
        # Merged into long lines first: noding a hundred thousand two-point
        # lines one by one takes many times longer.
        noded = unary_union([island.exterior, linemerge(MultiLineString(crossing))])
        faces = [f for f in polygonize(noded) if prepared.contains(f.representative_point())]
        out[k] = faces
    return out


class Owners:
    """The prefecture owning a point: the N03 polygon holding it, else the
    prefecture of the nearest coast."""

    def __init__(self, n03_parts, sea):
        self.parts = n03_parts
        self.plane_parts = [geo.to_plane(poly) for _, poly in n03_parts]
        self.plane_tree = STRtree(self.plane_parts)
        self.plane_index = {id(poly): k for k, poly in enumerate(self.plane_parts)}
        self.prepared = [(p, prep(poly), poly) for p, poly in n03_parts]
        self.tree = STRtree([poly for _, poly in n03_parts])
        self.index = {id(poly): k for k, (_, poly) in enumerate(n03_parts)}
        self.sea = sea

    def n03_owner(self, point):
        for poly in self.tree.query(point):
            p, prepared, _ = self.prepared[self.index[id(poly)]]
            if prepared.contains(point):
                return p
        return None

    def owner(self, point):
        p = self.n03_owner(point)
        return p if p is not None else self.sea.owner(point.x, point.y)

    def nearest(self, point):
        """The prefecture whose N03 land is nearest the point."""
        nearest = self.plane_tree.nearest(geo.to_plane(point))
        return self.parts[self.plane_index[id(nearest)]][0]

    def nearest_of(self, point, candidates):
        """The candidate prefecture whose N03 land is nearest the point."""
        here = geo.to_plane(point)
        best, best_d = None, None
        for (p, _), poly in zip(self.parts, self.plane_parts):
            if p in candidates:
                d = poly.distance(here)
                if best_d is None or d < best_d:
                    best, best_d = p, d
        return best


# An island belongs to every prefecture N03 puts at least this much land on.
MIN_SHARE_KM2 = 10.0
MIN_PIECE_KM2 = 0.02
MIN_PIECE_FRACTION = 0.01


def resolve_island(faces, owners):
    """[(face, prefecture)] for one island.

    Faces inside N03 belong to its prefecture, the others to the nearest
    coast's. Where N03 puts a prefecture on the island, the island is that
    prefecture's, or is shared among the prefectures N03 puts there; Voronoi
    cells of a neighbour reaching over an island are not a share of it."""
    labelled = []
    n03_area = {}
    for f in faces:
        point = f.representative_point()
        p = owners.n03_owner(point)
        if p is not None:
            n03_area[p] = n03_area.get(p, 0.0) + geo.area_km2(f)
        labelled.append((f, p if p is not None else owners.sea.owner(point.x, point.y)))
    total = sum(geo.area_km2(f) for f in faces)
    sharing = {p for p, a in n03_area.items()
               if a >= MIN_SHARE_KM2 or (a >= MIN_PIECE_KM2 and a >= MIN_PIECE_FRACTION * total)}
    if not sharing:
        # N03 left it out (an islet its simplification dropped): the
        # prefecture whose land is nearest.
        owner = owners.nearest(faces[0].representative_point() if len(faces) == 1
                               else unary_union(faces).representative_point())
        return [(f, owner) for f, _ in labelled]
    if len(sharing) == 1:
        owner = next(iter(sharing))
        return [(f, owner) for f, _ in labelled]
    return [(f, p if p in sharing else owners.nearest_of(f.representative_point(), sharing))
            for f, p in labelled]
