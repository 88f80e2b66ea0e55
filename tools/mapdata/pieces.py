"""Prefecture pieces on an island: faces of one owner merged, and detached
slivers handed to the neighbour they touch most."""

from shapely.ops import unary_union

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


def shared_length(a, b):
    sa = set(_segments(a))
    return sum(((p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2) ** 0.5 for p, q in _segments(b) if (p, q) in sa)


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
    labelled = list(labelled)
    while True:
        pieces = merge(labelled)
        found = None
        for p, ps in sorted(pieces.items()):
            piece = choose(p, ps)
            if piece is not None:
                found = (p, piece)
                break
        if not found:
            return labelled
        p, piece = found
        neighbours = {}
        for q, qs in pieces.items():
            if q != p:
                for other in qs:
                    neighbours[q] = neighbours.get(q, 0.0) + shared_length(piece, other)
        target = max(sorted(neighbours), key=lambda q: neighbours[q])
        if neighbours[target] == 0:
            raise RuntimeError("a sliver of prefecture %d touches no neighbour" % p)
        relabelled = []
        for f, q in labelled:
            if q == p and piece.contains(f.representative_point()):
                q = target
            relabelled.append((f, q))
        labelled = relabelled
