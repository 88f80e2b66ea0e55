"""Which municipality owns each face of an island, once its prefecture is known.

Within a prefecture the same rules as for prefectures apply: a face inside
an N03 municipality of that prefecture is that municipality's; any other
face (land GSHHG has and the 1 % N03 coast misses) goes to the municipality
of the nearest coast; a municipality N03 puts only a scrap of land on an
island is no owner of it; an islet N03 dropped goes to the nearest
municipality of its prefecture; detached slivers go to a neighbour of the
same prefecture.
"""

from shapely.ops import unary_union
from shapely.prepared import prep
from shapely.strtree import STRtree

import geo

# A municipality owns part of an island when N03 puts at least this much of
# it there, or at least MIN_PIECE_KM2 and this share of the prefecture's part
# of the island (the smallest municipalities have a few km²), or at least
# MIN_OWN_FRACTION of the municipality itself (a small one wholly there).
MIN_SHARE_KM2 = 1.0
MIN_PIECE_KM2 = 0.02
MIN_PIECE_FRACTION = 0.01
MIN_OWN_FRACTION = 0.5
# A detached piece of a municipality smaller than this, beside a larger piece
# of its own, is an artefact of the coarse N03 coast.
SLIVER_KM2 = 0.5


class MunicipalOwners:
    def __init__(self, municipalities, sea):
        self.municipalities = municipalities
        self.parts = [(m.index, poly) for m in municipalities for poly in getattr(m.geom, "geoms", [m.geom])]
        self.prepared = [prep(poly) for _, poly in self.parts]
        self.tree = STRtree([poly for _, poly in self.parts])
        self.index = {id(poly): k for k, (_, poly) in enumerate(self.parts)}
        self.plane = [geo.to_plane(poly) for _, poly in self.parts]
        self.of_prefecture = {}
        for k, (m, _) in enumerate(self.parts):
            self.of_prefecture.setdefault(municipalities[m].prefecture, []).append(k)
        self.sea = sea
        self.area = {m.index: geo.area_km2(m.geom) for m in municipalities}

    def n03_owner(self, point):
        for poly in self.tree.query(point):
            k = self.index[id(poly)]
            if self.prepared[k].contains(point):
                return self.parts[k][0]
        return None

    def nearest_of(self, point, prefecture, candidates=None):
        """The municipality of the prefecture (among candidates, if given)
        whose N03 land is nearest the point."""
        here = geo.to_plane(point)
        best, best_d = None, None
        for k in self.of_prefecture[prefecture]:
            m = self.parts[k][0]
            if candidates is not None and m not in candidates:
                continue
            d = self.plane[k].distance(here)
            if best_d is None or d < best_d:
                best, best_d = m, d
        return best

    def first_guess(self, face, prefecture):
        point = face.representative_point()
        m = self.n03_owner(point)
        if m is not None and self.municipalities[m].prefecture == prefecture:
            return m, True
        m = self.sea.owner(point.x, point.y)
        if self.municipalities[m].prefecture == prefecture:
            return m, False
        return self.nearest_of(point, prefecture), False


def label(faces, owners):
    """[(face, municipality)] for [(face, prefecture)] of one island."""
    by_prefecture = {}
    for f, p in faces:
        by_prefecture.setdefault(p, []).append(f)
    out = []
    for p, fs in by_prefecture.items():
        out.extend(_label_prefecture(fs, p, owners))
    return _hand_over_slivers(out, owners.municipalities)


def _label_prefecture(faces, prefecture, owners):
    guesses = [owners.first_guess(f, prefecture) for f in faces]
    areas = [geo.area_km2(f) for f in faces]
    total = sum(areas)
    n03_area = {}
    for (m, inside), a in zip(guesses, areas):
        if inside:
            n03_area[m] = n03_area.get(m, 0.0) + a
    sharing = {m for m, a in n03_area.items()
               if a >= MIN_SHARE_KM2 or (a >= MIN_PIECE_KM2 and a >= MIN_PIECE_FRACTION * total) or
               a >= MIN_OWN_FRACTION * owners.area[m]}
    if not sharing:
        point = faces[0].representative_point() if len(faces) == 1 else unary_union(faces).representative_point()
        m = owners.nearest_of(point, prefecture)
        return [(f, m) for f in faces]
    if len(sharing) == 1:
        m = next(iter(sharing))
        return [(f, m) for f in faces]
    return [(f, m if m in sharing else owners.nearest_of(f.representative_point(), prefecture, sharing))
            for f, (m, _) in zip(faces, guesses)]


def _segments(poly):
    for ring in [poly.exterior] + list(poly.interiors):
        c = list(ring.coords)
        for a, b in zip(c, c[1:]):
            yield (a, b) if a < b else (b, a)


def _hand_over_slivers(labelled, municipalities):
    """Detached pieces under SLIVER_KM2 beside a larger piece of their own go
    to the neighbour of the same prefecture they share the longest edge with."""
    by_label = {}
    for k, (f, m) in enumerate(labelled):
        by_label.setdefault(m, []).append(k)
    if len(by_label) < 2:
        return labelled
    edge_faces = {}
    for k, (f, _) in enumerate(labelled):
        for s in _segments(f):
            edge_faces.setdefault(s, []).append(k)
    labels = [m for _, m in labelled]
    for m, ks in by_label.items():
        if len(ks) < 2:
            continue
        merged = unary_union([labelled[k][0] for k in ks])
        pieces = sorted(getattr(merged, "geoms", [merged]), key=lambda g: -g.area)
        for piece in pieces[1:]:
            if geo.area_km2(piece) >= SLIVER_KM2:
                continue
            inside = prep(piece)
            mine = [k for k in ks if inside.contains(labelled[k][0].representative_point())]
            mine_set = set(mine)
            shared = {}
            for k in mine:
                for s in _segments(labelled[k][0]):
                    for other in edge_faces[s]:
                        if other in mine_set:
                            continue
                        q = labels[other]
                        if q != m and municipalities[q].prefecture == municipalities[m].prefecture:
                            shared[q] = shared.get(q, 0.0) + ((s[0][0] - s[1][0]) ** 2 + (s[0][1] - s[1][1]) ** 2) ** 0.5
            if shared:
                target = max(sorted(shared), key=lambda q: shared[q])
                for k in mine:
                    labels[k] = target
    return [(f, m) for (f, _), m in zip(labelled, labels)]
