"""The municipal files: each municipality's land as polygons, its boundaries
with their ranks, and the table of names.

    municip.bin   rings, municipality after municipality, each municipality's
                  pieces largest first, each piece's outline then its holes
                  (where a neighbour, a lake or a bay lies inside it); a
                  municipality's rings are filled together, even-odd
    municip.txt   code, prefecture, county or designated city, name, first
                  polygon and count (UTF-8, tab-separated, a header line)
    mborder.bin   the boundaries on land as chained polylines
    mborder.txt   the rank of each polyline: 0 between wards of one city,
                  1 between municipalities, 2 between prefectures
"""

import os

from shapely.ops import unary_union
from shapely.strtree import STRtree

import chaining
import mapunits
import municipalities as M


class MunicipalMap:
    def __init__(self, municipalities):
        self.municipalities = municipalities
        self.pieces = {m.index: [] for m in municipalities}
        self.edge_labels = {}
        self.border_edges = []
        self.islands = []  # (island, {municipality}) of every island but the four main ones
        self._borders = None

    def add_island(self, labelled, island=None):
        """[(face, municipality)] of one island (the island given unless it
        is a main island)."""
        if island is not None:
            self.islands.append((island, {m for _, m in labelled}))
        by_label = {}
        for f, m in labelled:
            by_label.setdefault(m, []).append(f)
            for ring in [f.exterior] + list(f.interiors):
                c = list(ring.coords)
                for a, b in zip(c, c[1:]):
                    key = (a, b) if a < b else (b, a)
                    self.edge_labels.setdefault(key, []).append(m)
        for m, faces in by_label.items():
            u = unary_union(faces)
            self.pieces[m].extend(getattr(u, "geoms", [u]))
        self._borders = None

    def remove_water(self, waters):
        """Leaves the lakes and enclosed bays the map draws out of the
        municipalities' land, so a highlighted municipality never covers
        them; the islands in them are pieces of their own."""
        tree = STRtree(waters)
        for m, pieces in self.pieces.items():
            out = []
            for piece in pieces:
                near = [w for w in tree.query(piece) if w.intersects(piece)]
                if near:
                    left = piece.difference(unary_union(near))
                    out.extend(g for g in getattr(left, "geoms", [left]) if g.area > 0)
                else:
                    out.append(piece)
            self.pieces[m] = out

    def borders(self):
        """{rank: [(a, b)]} of the edges between two municipalities."""
        if self._borders is None:
            self._borders = {}
            self.border_edges = []
            for e, ms in self.edge_labels.items():
                if len(ms) == 2 and ms[0] != ms[1]:
                    r = M.rank(self.municipalities[ms[0]], self.municipalities[ms[1]])
                    self._borders.setdefault(r, []).append(e)
                    self.border_edges.append((e, r))
        return self._borders

    def polygons(self):
        """[(municipality, Polygon)] in file order."""
        out = []
        for m in self.municipalities:
            for piece in sorted(self.pieces[m.index], key=lambda g: -g.area):
                out.append((m.index, piece))
        return out

    def missing(self):
        """Municipalities that were given no land."""
        return [m for m in self.municipalities if not self.pieces[m.index]]

    def write(self, out_dir):
        self.borders()
        records, spans = [], {}
        for m, piece in self.polygons():
            for ring in [piece.exterior] + list(piece.interiors):
                points = mapunits.ring_to_map(ring.coords, noded=True)
                if len(points) < 3:
                    continue
                first, count = spans.get(m, (len(records), 0))
                spans[m] = (first, count + 1)
                records.append(points)
        for m in self.municipalities:
            spans.setdefault(m.index, (len(records), 0))
        lines, ranks = [], []
        for r in sorted(self._borders):
            for line in chaining.chain(self._borders[r]):
                points = mapunits.ring_to_map(line, closed=False, noded=True)
                if len(points) >= 2:
                    lines.append(points)
                    ranks.append(r)
        mapunits.write_table(os.path.join(out_dir, "municip.bin"), records)
        mapunits.write_table(os.path.join(out_dir, "mborder.bin"), lines)
        mapunits.write_index_lines(os.path.join(out_dir, "mborder.txt"), ranks)
        with open(os.path.join(out_dir, "municip.txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write(M.table_lines(self.municipalities, spans))
        self.records, self.lines, self.ranks = records, lines, ranks
