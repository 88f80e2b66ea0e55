#!/usr/bin/python3
"""Builds the map data files of data/ from GSHHG and the N03 municipalities.

    /usr/bin/python3 tools/mapdata/build_mapdata.py [--n03 FILE] [--municipalities FILE] [--out DIR]

Needs Debian's gmt, gmt-gshhg-full, python3-shapely, python3-scipy and
python3-numpy. Writes islands.bin, prefec.bin, sislands.bin, hoppou.bin,
border.bin, lake.bin, others.bin, others.txt, the municipal files
municip.bin, municip.txt, mborder.bin, mborder.txt, and figures.md (the
checks that data/README.md quotes).
"""

import argparse
import os
import sys
import time

from shapely.geometry import Point, Polygon, box
from shapely.prepared import prep

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bays  # noqa: E402
import chaining  # noqa: E402
import fitting  # noqa: E402
import geo  # noqa: E402
import gshhg  # noqa: E402
import islands as japan_islands  # noqa: E402
import mapunits  # noqa: E402
import municipal_faces  # noqa: E402
import municipal_files  # noqa: E402
import municipalities as M  # noqa: E402
import n03  # noqa: E402
import partition  # noqa: E402
import pieces  # noqa: E402
import prefectures as P  # noqa: E402
import report  # noqa: E402

GEODATA = os.path.join(os.path.dirname(__file__), "..", "..", "..", "shared", "geodata")
DEFAULT_N03 = os.path.join(GEODATA, "n03-2021-prefectures-s0010.geojson")
DEFAULT_MUNICIPALITIES = os.path.join(GEODATA, "n03-2021-municipalities-s0010.geojson")

# The northern islands: Kunashiri, and the Habomai islands, Shikotan and
# Etorofu east of the Nemuro peninsula.
NORTHERN = [box(145.40, 43.60, 146.30, 44.60), box(145.83, 43.10, 149.30, 45.80)]

# GSHHG joins islands that are separate: split these along the N03 border.
# (Innoshima, 広島県, and Ikinajima, 愛媛県.)
SPLIT_ALONG_BORDER = [Point(133.1767, 34.3081)]

LAKE_COUNT = 10


class Island:
    """A piece of Japan's land as the files hold it."""

    def __init__(self, polygon, prefecture, faces, in_lake=False, noded=False):
        self.polygon = polygon
        self.prefecture = prefecture  # 99 when shared
        self.faces = faces            # [(face, prefecture)]
        self.in_lake = in_lake
        self.noded = noded  # made of faces, not a GSHHG ring
        self.area = geo.area_km2(polygon)
        self.key = "%.6f,%.6f" % polygon.representative_point().coords[0]

    def points(self):
        return mapunits.ring_to_map(self.polygon.exterior.coords, noded=self.noded)


def log(t0, text):
    print("[%5.1fs] %s" % (time.time() - t0, text), flush=True)


def build(n03_path, municipal_path, out_dir):
    t0 = time.time()
    prefs = n03.load(n03_path)
    parts = n03.parts(prefs)
    municipalities = M.load(municipal_path)
    log(t0, "%d municipalities" % len(municipalities))
    land = japan_islands.choose_japan(gshhg.coast_rings(1), parts)
    log(t0, "%d GSHHG land rings are Japan's" % len(land))

    # One partition for both: its faces are cut by the prefecture lines and
    # the municipal ones, each face has its prefecture, and within it its
    # municipality. The prefecture lines come from the prefecture file: the
    # municipal file was simplified prefecture by prefecture, so its two
    # sides of a prefecture boundary are two different lines.
    sea = partition.SeaOwners(n03.coastal_seeds(prefs))
    owners = partition.Owners(parts, sea)
    municipal_geoms = {m.index: m.geom for m in municipalities}
    municipal_sea = partition.SeaOwners(n03.coastal_seeds(municipal_geoms))
    municipal_owners = municipal_faces.MunicipalOwners(municipalities, municipal_sea)
    # Ridges inside N03's land cut nothing there (N03 names the owner), and
    # between the municipalities' coasts across an island there are hundreds
    # of thousands of them.
    cut_lines = sea.boundary_lines() + list(n03.edges_by_prefecture(prefs).keys()) + \
        partition.outside(municipal_sea.boundary_lines(), prefs.values()) + \
        list(n03.edges_by_prefecture(municipal_geoms).keys())
    log(t0, "%d cut lines" % len(cut_lines))
    faces = partition.faces_of_islands(land, cut_lines)
    log(t0, "%d faces" % sum(len(v) for v in faces.values()))

    # Every island with its owner(s).
    resolved = []
    for k, poly in enumerate(land):
        labelled = partition.resolve_island(faces[k], owners)
        if len({p for _, p in labelled}) > 1:
            labelled = pieces.hand_over_slivers(labelled)
        resolved.append((poly, labelled))
    resolved.sort(key=lambda r: -r[0].area)
    main = resolved[:4]
    rest = resolved[4:]
    by_role = {}
    for poly, labelled in main:
        labels = {p for _, p in labelled}
        role = (P.HOKKAIDO if 0 in labels else P.KYUSHU if P.INDEX["福岡県"] in labels
                else P.SHIKOKU if P.INDEX["高知県"] in labels else P.HONSHU)
        by_role[role] = Island(poly, P.NO_PREFECTURE, labelled)
    if len(by_role) != 4:
        raise SystemExit("the four largest islands are not the four main islands")

    others, shared, northern = [], [], []
    for poly, labelled in rest:
        labels = sorted({p for _, p in labelled})
        point = poly.representative_point()
        if len(labels) == 1:
            island = Island(poly, labels[0], labelled)
            if labels[0] == 0 and any(b.contains(point) for b in NORTHERN):
                northern.append(island)
            else:
                others.append(island)
        elif any(poly.contains(p) for p in SPLIT_ALONG_BORDER):
            for p, ps in pieces.merge(labelled).items():
                for piece in ps:
                    inside = prep(piece)
                    others.append(Island(piece, p, [(f, q) for f, q in labelled
                                                    if q == p and inside.contains(f.representative_point())],
                                         noded=True))
        else:
            shared.append(Island(poly, P.NO_PREFECTURE, labelled))
    log(t0, "%d islands, %d shared, %d northern" % (len(others), len(shared), len(northern)))

    # Lakes and the islands in them.
    all_land = [i.polygon for i in by_role.values()] + [i.polygon for i in others + shared + northern]
    prepared_land = [prep(p) for p in all_land]
    lakes = []
    for ring in gshhg.coast_rings(2):
        lake = Polygon(ring)
        point = lake.representative_point()
        if any(p.contains(point) for p in prepared_land):
            lakes.append(lake)
    lakes.sort(key=lambda l: -geo.area_km2(l))
    shipped_lakes = lakes[:LAKE_COUNT]
    for ring in gshhg.coast_rings(3):
        poly = Polygon(ring)
        point = poly.representative_point()
        if any(l.contains(point) for l in lakes):
            owner = owners.owner(point)
            others.append(Island(poly, owner, [(poly, owner)], in_lake=True))

    # The enclosed water areas; islands inside them must be drawn after them.
    bay_nagasaki = bays.closed_bay(by_role[P.KYUSHU].polygon, bays.OMURA)
    bay_kochi = bays.closed_bay(by_role[P.SHIKOKU].polygon, bays.URANOUCHI)
    in_bay = [prep(bay_nagasaki), prep(bay_kochi)]
    log(t0, "bays: %.1f and %.1f km²" % (geo.area_km2(bay_nagasaki), geo.area_km2(bay_kochi)))

    # Islands into the entries the built-in lists describe, largest first.
    def may_fill_a_slot(i):
        point = i.polygon.representative_point()
        return not i.in_lake and not any(b.contains(point) for b in in_bay)
    by_key = {i.key: i for i in others}
    queues = fitting.largest_first([(i.key, i.prefecture, i.area) for i in others if may_fill_a_slot(i)])
    special = {P.HONSHU, P.HOKKAIDO, P.KYUSHU, P.SHIKOKU, P.BAY_KOCHI, P.BAY_NAGASAKI, P.SHARED_ISLAND}
    island_keys = fitting.fit_slots(P.ISLANDS, queues, skip=special)
    small_keys = fitting.fit_slots(P.SMALL_ISLANDS, queues)
    used = set(island_keys) | set(small_keys)
    shared.sort(key=lambda i: -i.area)
    entry_39 = shared[0]

    islands_table = []
    for position, key in enumerate(island_keys):
        if position in (P.HONSHU, P.HOKKAIDO, P.KYUSHU, P.SHIKOKU):
            islands_table.append(by_role[position])
        elif position == P.BAY_KOCHI:
            islands_table.append(Island(bay_kochi, P.INDEX["高知県"], []))
        elif position == P.BAY_NAGASAKI:
            islands_table.append(Island(bay_nagasaki, P.INDEX["長崎県"], []))
        elif position == P.SHARED_ISLAND:
            islands_table.append(entry_39)
        else:
            islands_table.append(by_key[key])
    small_table = [by_key[k] for k in small_keys]
    rest_islands = [i for i in others if i.key not in used] + shared[1:]
    rest_islands.sort(key=lambda i: (i.prefecture, -i.area, i.key))

    # Prefecture areas on the main islands, in the order of the list.
    # A prefecture with more pieces than the list has entries for it (the
    # small Saga exclaves beyond the Chikugo) lends the extra ones to its
    # neighbour here; the borders still go round them.
    areas = {}
    for role in (P.HONSHU, P.HOKKAIDO, P.KYUSHU, P.SHIKOKU):
        fitted = pieces.limit_pieces(by_role[role].faces, P.PREFECTURE_AREAS.count)
        for p, ps in pieces.merge(fitted).items():
            areas.setdefault(p, []).extend((piece, role) for piece in ps)
    prefecture_table = []
    taken = {}
    for p in P.PREFECTURE_AREAS:
        k = taken.get(p, 0)
        taken[p] = k + 1
        if k < len(areas.get(p, [])):
            prefecture_table.append((p, areas[p][k][0], areas[p][k][1]))
        elif k == 0:
            raise SystemExit("prefecture %s has no land on the main islands" % P.NAMES[p])
    for p, ps in areas.items():
        if len(ps) > P.PREFECTURE_AREAS.count(p):
            raise SystemExit("%s has %d pieces on the main islands: %s" % (P.NAMES[p], len(ps), ", ".join(
                "%.3f km² at %.4f %.4f" % ((geo.area_km2(g),) + g.representative_point().coords[0]) for g, _ in ps)))

    # Land borders: edges between faces of different prefectures on one island.
    border_edges = []
    for island in [by_role[r] for r in (P.HONSHU, P.KYUSHU, P.SHIKOKU)] + shared:
        border_edges.extend(borders_of(island.faces))
    border_lines = [mapunits.ring_to_map(line, closed=False, noded=True) for line in chaining.chain(border_edges)]
    border_lines = [l for l in border_lines if len(l) >= 2]
    log(t0, "%d border edges in %d polylines" % (len(border_edges), len(border_lines)))

    # Municipalities: the faces of every island, each prefecture's share
    # divided among its municipalities.
    main_islands = [islands_table[k] for k in (P.HONSHU, P.HOKKAIDO, P.KYUSHU, P.SHIKOKU)]
    every_island = [i for k, i in enumerate(islands_table) if k not in (P.BAY_KOCHI, P.BAY_NAGASAKI)] + \
        small_table + northern + rest_islands
    municipal = municipal_files.MunicipalMap(municipalities)
    for island in every_island:
        main_island = any(island is m for m in main_islands)
        municipal.add_island(municipal_faces.label(island.faces, municipal_owners),
                             None if main_island else island.polygon)
    municipal.remove_water(list(shipped_lakes) + [bay_nagasaki, bay_kochi])
    log(t0, "%d municipal polygons, %d municipal border edges" % (
        len(municipal.polygons()), sum(len(e) for e in municipal.borders().values())))

    # Write.
    os.makedirs(out_dir, exist_ok=True)
    tables = {
        "islands.bin": [i.points() for i in islands_table],
        "prefec.bin": [mapunits.ring_to_map(piece.exterior.coords, noded=True) for _, piece, _ in prefecture_table],
        "sislands.bin": [i.points() for i in small_table],
        "hoppou.bin": [i.points() for i in sorted(northern, key=lambda i: -i.area)],
        "border.bin": border_lines,
        "lake.bin": [mapunits.ring_to_map(l.exterior.coords) for l in shipped_lakes],
        "others.bin": [i.points() for i in rest_islands],
    }
    for name, polys in tables.items():
        if any(len(p) < 2 for p in polys):
            raise SystemExit("%s would hold a polygon of fewer than two points" % name)
        mapunits.write_table(os.path.join(out_dir, name), polys)
    mapunits.write_index_lines(os.path.join(out_dir, "others.txt"), [i.prefecture for i in rest_islands])
    municipal.write(out_dir)
    log(t0, "files written to %s" % out_dir)

    figures = report.Figures(tables, islands_table, small_table, northern, rest_islands, prefecture_table,
                             prefs, owners, land, shipped_lakes, lakes, border_edges, municipal, municipal_owners)
    with open(os.path.join(out_dir, "figures.md"), "w", encoding="utf-8") as f:
        f.write(figures.markdown())
    log(t0, "figures written")


def borders_of(labelled):
    """Edges lying between faces of different prefectures."""
    owner_of = {}
    for face, p in labelled:
        for ring in [face.exterior] + list(face.interiors):
            c = list(ring.coords)
            for a, b in zip(c, c[1:]):
                key = (a, b) if a < b else (b, a)
                owner_of.setdefault(key, []).append(p)
    return [e for e, ps in owner_of.items() if len(ps) == 2 and ps[0] != ps[1]]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--n03", default=DEFAULT_N03, help="the N03 prefectures GeoJSON")
    parser.add_argument("--municipalities", default=DEFAULT_MUNICIPALITIES, help="the N03 municipalities GeoJSON")
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "..", "data"))
    args = parser.parse_args()
    build(args.n03, args.municipalities, args.out)


if __name__ == "__main__":
    main()
