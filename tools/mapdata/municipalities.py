"""The N03 municipalities: the one partition every map file is made from.

A prefecture is the union of its municipalities, so the prefecture and the
municipal boundaries are the same lines.
"""

import json

from shapely.geometry import shape
from shapely.ops import unary_union

import prefectures

UNASSIGNED = "所属未定地"  # areas whose municipality is undecided; they carry no code

# Ranks of a municipal boundary, as municipal_borders.txt stores them.
RANK_WARD, RANK_MUNICIPALITY, RANK_PREFECTURE = 0, 1, 2


class Municipality:
    def __init__(self, index, code, prefecture, county_or_city, name, geom):
        self.index = index
        self.code = code              # int; 0 for 所属未定地
        self.prefecture = prefecture  # prefecture index
        self.county_or_city = county_or_city or ""
        self.name = name
        self.geom = geom

    def city(self):
        """The designated city of a ward, else None."""
        return self.county_or_city if self.county_or_city.endswith("市") else None


def load(path):
    """[Municipality] in prefecture order, then by code (所属未定地 last in
    its prefecture); the position in the list is the municipality's index."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    rows = []
    for feature in data["features"]:
        p = feature["properties"]
        code = int(p["N03_007"]) if p["N03_007"] else 0
        rows.append((prefectures.INDEX[p["N03_001"]], code if code else 10 ** 6, p["N03_003"], p["N03_004"],
                     shape(feature["geometry"])))
    rows.sort(key=lambda r: (r[0], r[1], r[3]))
    out = [Municipality(i, r[1] if r[1] < 10 ** 6 else 0, r[0], r[2], r[3], r[4]) for i, r in enumerate(rows)]
    if len(out) < 1800:
        raise SystemExit("expected about 1,906 municipalities in %s, found %d" % (path, len(out)))
    return out


def prefectures_of(municipalities):
    """{prefecture index: its land}, the union of its municipalities."""
    by_prefecture = {}
    for m in municipalities:
        by_prefecture.setdefault(m.prefecture, []).append(m.geom)
    out = {p: unary_union(geoms) for p, geoms in by_prefecture.items()}
    if len(out) != 47:
        raise SystemExit("expected 47 prefectures among the municipalities, found %d" % len(out))
    return out


def rank(a, b):
    """The rank of the boundary between municipalities a and b."""
    if a.prefecture != b.prefecture:
        return RANK_PREFECTURE
    if a.city() is not None and a.city() == b.city():
        return RANK_WARD
    return RANK_MUNICIPALITY


def table_lines(municipalities, spans):
    """The UTF-8 table: a header, then code, prefecture, county or city, name,
    first polygon and count, tab-separated, one municipality a line."""
    lines = ["code\tprefecture\tcounty_or_city\tname\tfirst\tcount"]
    for m in municipalities:
        first, count = spans[m.index]
        lines.append("%s\t%s\t%s\t%s\t%d\t%d" % ("%05d" % m.code if m.code else "", prefectures.NAMES[m.prefecture],
                                               m.county_or_city, m.name, first, count))
    return "\n".join(lines) + "\n"
