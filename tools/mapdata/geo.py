"""Small geometric helpers on longitude/latitude data."""

import math

from shapely.geometry import Polygon
from shapely.ops import transform

EARTH_RADIUS_KM = 6371.0
# Distances for choosing and labelling are measured in a plane where one unit
# is one degree of latitude and longitude is shortened to its length at 36°N,
# the middle of Japan.
LON_SCALE = math.cos(math.radians(36.0))


def to_plane(geom):
    return transform(lambda x, y, z=None: (x * LON_SCALE, y), geom)


def from_plane(geom):
    return transform(lambda x, y, z=None: (x / LON_SCALE, y), geom)


def area_km2(geom):
    """Area on the sphere, through the cylindrical equal-area projection."""
    def project(x, y, z=None):
        return (math.radians(x) * EARTH_RADIUS_KM, math.sin(math.radians(y)) * EARTH_RADIUS_KM)
    return transform(project, geom).area


def local_km(geom, lat0):
    """The geometry in km around latitude lat0 (for distances up to ~100 km)."""
    k = math.cos(math.radians(lat0))
    return transform(lambda x, y, z=None: (x * 111.195 * k, y * 111.195), geom)


def ring_polygon(points):
    return Polygon(points)
