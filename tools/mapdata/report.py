"""The figures data/README.md quotes: counts, areas, and the checks."""

import math

from shapely.geometry import LineString, Point, Polygon

import geo
import mapunits
import municipal_report
import prefectures as P


from mapunits import from_map


class Figures:
    def __init__(self, tables, islands_table, small_table, northern, others, prefecture_table,
                 prefs, owners, land, shipped_lakes, all_lakes, border_edges, municipal=None,
                 municipal_owners=None):
        self.tables = tables
        self.islands_table = islands_table
        self.small_table = small_table
        self.northern = northern
        self.others = others
        self.prefecture_table = prefecture_table
        self.prefs = prefs
        self.owners = owners
        self.land = land
        self.shipped_lakes = shipped_lakes
        self.all_lakes = all_lakes
        self.border_edges = border_edges
        self.municipal = municipal
        self.municipal_owners = municipal_owners

    def markdown(self):
        out = []
        out += self.files()
        out += self.island_entries()
        out += self.prefecture_areas()
        out += self.island_checks()
        out += self.coast_agreement()
        out += self.lakes()
        out += self.borders()
        if self.municipal is not None:
            out += municipal_report.markdown(self.municipal, self.municipal_owners)
        return "\n".join(out) + "\n"

    def files(self):
        rows = ["## Files", "", "| file | polygons | points | largest polygon (points) |", "|---|---:|---:|---:|"]
        for name, polys in self.tables.items():
            rows.append("| %s | %d | %d | %d |" % (name, len(polys), sum(len(p) for p in polys),
                                                  max((len(p) for p in polys), default=0)))
        rows.append("| others.txt | %d lines | | |" % len(self.others))
        return rows + [""]

    def island_entries(self):
        rows = ["## islands.bin and sislands.bin entries", "",
                "| file | entry | prefecture | area km² | at |", "|---|---:|---|---:|---|"]
        for name, table in (("islands.bin", self.islands_table), ("sislands.bin", self.small_table)):
            for k, island in enumerate(table):
                c = island.polygon.representative_point()
                owner = P.NAMES[island.prefecture] if island.prefecture != P.NO_PREFECTURE else "99"
                rows.append("| %s | %d | %s | %.2f | %.3f E %.3f N |" % (name, k, owner, island.area, c.x, c.y))
        return rows + [""]

    def prefecture_areas(self):
        rows = ["## Prefecture areas on the main islands", "",
                "Area of each shipped polygon against N03's land of the same prefecture on the same "
                "main island (N03 parts lying mostly on it).", "",
                "| entry | prefecture | area km² | N03 km² | difference |", "|---:|---|---:|---:|---:|"]
        for entry, (p, piece, role) in enumerate(self.prefecture_table):
            shipped = Polygon(from_map(mapunits.ring_to_map(piece.exterior.coords, noded=True)))
            n03_area = 0.0
            for q, part in self.owners.parts:
                if q == p and part.intersects(piece):
                    overlap = part.intersection(piece).area
                    if overlap > 0.5 * part.area:
                        n03_area += geo.area_km2(part)
            a = geo.area_km2(shipped)
            diff = "%+.1f %%" % (100.0 * (a - n03_area) / n03_area) if n03_area else "—"
            rows.append("| %d | %s | %.1f | %.1f | %s |" % (entry, P.NAMES[p], a, n03_area, diff))
        return rows + [""]

    def island_checks(self):
        inside = nearest_ok = shared = main = 0
        wrong = []
        for table, islands in (("islands.bin", self.islands_table), ("sislands.bin", self.small_table),
                               ("hoppou.bin", self.northern), ("others.bin", self.others)):
            for k, island in enumerate(islands):
                if table == "islands.bin" and k in (P.HONSHU, P.HOKKAIDO, P.KYUSHU, P.SHIKOKU):
                    main += 1
                    continue
                if island.prefecture == P.NO_PREFECTURE:
                    shared += 1
                    continue
                if table == "islands.bin" and k in (P.BAY_KOCHI, P.BAY_NAGASAKI):
                    continue
                point = island.polygon.representative_point()
                found = self.owners.n03_owner(point)
                if found == island.prefecture:
                    inside += 1
                elif found is None and self.owners.nearest(point) == island.prefecture:
                    nearest_ok += 1
                elif found is None and island.polygon.intersects(self.prefs[island.prefecture]):
                    inside += 1
                else:
                    wrong.append("%s entry %d (%s, %.3f km²): N03 says %s" % (
                        table, k, P.NAMES[island.prefecture], island.area,
                        P.NAMES[found] if found is not None else "nothing; nearest is another"))
        rows = ["## Island prefectures checked against N03", "",
                "- %d islands lie in (or touch) the N03 polygon of their prefecture;" % inside,
                "- %d islets N03 does not hold have the prefecture whose N03 land is nearest;" % nearest_ok,
                "- %d islands are shared by two prefectures and carry index 99, as do the %d main islands "
                "(their prefectures are in prefec.bin);" % (shared, main),
                "- %d disagree%s" % (len(wrong), ":" if wrong else ".")]
        rows += ["  - " + w for w in wrong]
        return rows + [""]

    def coast_agreement(self):
        worst = 0.0
        vertices = 0
        for poly in self.land:
            for lon, lat in poly.exterior.coords[:-1]:
                x, y = mapunits.to_map(lon, lat)
                back_lon, back_lat = 100 + x / 100000.0, y / 150000.0
                d = math.hypot((lon - back_lon) * 111195 * math.cos(math.radians(lat)), (lat - back_lat) * 111195)
                worst = max(worst, d)
                vertices += 1
        shipped = sum(len(p) for name, polys in self.tables.items() if name not in ("border.bin", "lake.bin", "prefec.bin")
                      for p in polys)
        return ["## Coastline agreement", "",
                "Every vertex of GSHHG full's coastline of Japan (%d vertices in %d rings) is shipped as "
                "itself truncated to map units: the largest distance between a GSHHG vertex and the shipped "
                "one is %.2f m. The island files hold %d points (vertices closer than one map unit merge, "
                "the two bay lines add their closing points)." % (vertices, len(self.land), worst, shipped), ""]

    def lakes(self):
        rows = ["## Lakes", "", "The %d largest of the %d lakes of GSHHG full in Japan:" % (
            len(self.shipped_lakes), len(self.all_lakes)), "", "| lake centre | area km² |", "|---|---:|"]
        for lake in self.shipped_lakes:
            c = lake.representative_point()
            rows.append("| %.3f E %.3f N | %.1f |" % (c.x, c.y, geo.area_km2(lake)))
        return rows + [""]

    def borders(self):
        km = sum(geo.local_km(LineString(e), e[0][1]).length for e in self.border_edges)
        return ["## Land borders", "",
                "%d border edges, %.0f km, chained into %d polylines." % (
                    len(self.border_edges), km, len(self.tables["border.bin"])), ""]
