"""Prefecture pieces on an island: faces of one owner merged, and detached
slivers handed to the neighbour they touch most."""

from shapely.ops import unary_union
from shapely.prepared import prep

import geo

# A detached piece of a prefecture smaller than this is an artefact of the
# coarse N03 coast, not an exclave.
SLIVER_KM2 = 0.5


def _segments(poly):
    rings = [poly.exterior] + list(poly.interiors)
    for ring in rings:
        c = list(ring.coords)
        for a, b in zip(c, c[1:]):
            yield (a, b) if a < b else (b, a)


def merge(labelled):
    """{prefecture: [Polygon piece]} from [(face, prefecture)]."""
    by_label = {}
    for f, p in labelled:
        by_label.setdefault(p, []).append(f)
    out = {}
    for p, faces in by_label.items():
        u = unary_union(faces)
        out[p] = sorted(getattr(u, "geoms", [u]), key=lambda g: -g.area)
    return out


def hand_over_slivers(labelled):
    """Relabels faces so no prefecture keeps a detached piece under SLIVER_KM2
    beside a larger one of its own; returns the new [(face, prefecture)]."""
    def sliver(p, ps):
        return next((piece for piece in ps[1:] if geo.area_km2(piece) < SLIVER_KM2), None)
    return _hand_over(labelled, sliver)


def limit_pieces(labelled, allowed):
    """Relabels faces so prefecture p keeps at most allowed(p) pieces, its
    largest; the smaller ones go to the neighbour they touch most."""
    def extra(p, ps):
        return ps[-1] if len(ps) > allowed(p) else None
    return _hand_over(labelled, extra)


def _hand_over(labelled, choose):
    """Hands every piece `choose` picks to the neighbour it shares the most
    boundary with, all at once, until no piece is picked (faces of one
    island meet along identical edges, so an edge index finds neighbours)."""
    labelled = list(labelled)
    edge_faces = {}
    for k, (f, _) in enumerate(labelled):
        for s in _segments(f):
            edge_faces.setdefault(s, []).append(k)
    while True:
        labels = [p for _, p in labelled]
        picked = []
        for p, ps in sorted(merge(labelled).items()):
            for piece in _all_chosen(choose, p, ps):
                picked.append((p, piece))
        if not picked:
            return labelled
        points = [f.representative_point() for f, _ in labelled]
        for p, piece in picked:
            inside = prep(piece)
            x0, y0, x1, y1 = piece.bounds
            mine = {k for k, (_, q) in enumerate(labelled)
                    if q == p and x0 <= points[k].x <= x1 and y0 <= points[k].y <= y1 and inside.contains(points[k])}
            shared = {}
            for k in mine:
                for s in _segments(labelled[k][0]):
                    for other in edge_faces[s]:
                        if other not in mine and labels[other] != p:
                            q = labels[other]
                            shared[q] = shared.get(q, 0.0) + ((s[0][0] - s[1][0]) ** 2 + (s[0][1] - s[1][1]) ** 2) ** 0.5
            if not shared:
                raise RuntimeError("a sliver of prefecture %d touches no neighbour" % p)
            target = max(sorted(shared), key=lambda q: shared[q])
            for k in mine:
                labels[k] = target
        labelled = [(f, q) for (f, _), q in zip(labelled, labels)]


def _all_chosen(choose, p, ps):
    """Every piece `choose` would pick from ps, one after another."""
    ps = list(ps)
    out = []
    while True:
        piece = choose(p, ps)
        if piece is None:
            return out
        out.append(piece)
        ps = [q for q in ps if q is not piece]
