/*
 * Converts map coordinates to degrees, measures great-circle distances from unit vectors, and sets
 * the view's latitude factor from the length of one degree along the centre's parallel. Results
 * are rounded to float in several places, so results follow float precision.
 */
#include "engine/geodesy.h"

#include <cmath>
#include <cstdio>

namespace kartix {

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;

float Radians(float degrees) { return static_cast<float>(degrees * kPi * (1.0L / 180)); }

}  // namespace

SpherePoint OnSphere(float lat_deg, float lon_deg) {
  const float lat = Radians(lat_deg), lon = Radians(lon_deg);
  long double sin_lat, cos_lat, sin_lon, cos_lon;
  sincosl(lat, &sin_lat, &cos_lat);
  sincosl(lon, &sin_lon, &cos_lon);
  // A unit vector with z toward the north pole and x toward latitude 0, longitude 0.
  return {static_cast<float>(cos_lat * cos_lon), static_cast<float>(cos_lat * sin_lon), static_cast<float>(sin_lat)};
}

long double GreatCircleDistance(float lat1, float lon1, float lat2, float lon2) {
  return GreatCircleDistance(OnSphere(lat1, lon1), OnSphere(lat2, lon2));
}

long double GreatCircleDistance(const SpherePoint& a, const SpherePoint& b) {
  const long double dx = static_cast<long double>(a.x) - b.x;
  const long double dy = static_cast<long double>(a.y) - b.y;
  const long double dz = static_cast<long double>(a.z) - b.z;
  // The chord between unit vectors is 2 sin(angle / 2): for (0, 0) and (0, 90) it is √2, h is
  // 0.7071 and the angle is 1.5708, about 10008 km.
  const long double chord = sqrtl(dx * dx + dy * dy + dz * dz);
  const float h = static_cast<float>(chord * 0.5L);
  float angle = static_cast<float>(asinl(h));
  angle = static_cast<float>(2 * static_cast<long double>(angle));
  return kEarthRadiusKm * static_cast<long double>(angle);
}

long double LatitudeFactor(float latitude, float& km_per_degree) {
  // One degree of longitude at this latitude, measured from 135 to 136.
  km_per_degree = static_cast<float>(GreatCircleDistance(latitude, 135, latitude, 136));
  // A y unit is 1/150000 degree and an x unit 1/100000, hence 2/3: at the equator, 111.2 / 111.19
  // * 2/3 ≈ 0.667.
  return 111.2L / km_per_degree * 2 * (1.0L / 3);
}

float LongitudeOf(std::int32_t x) { return static_cast<float>(100 + x * 0.00001L); }
float LatitudeOf(std::int32_t y) { return static_cast<float>(y * (1.0L / 150000)); }
float LongitudeOffsetOf(std::int32_t x) { return static_cast<float>(x * 0.00001L); }

void RefineLatitudeFactor(ViewWindow& view) {
  const float latitude = static_cast<float>(
      (view.south + static_cast<long double>(view.height / 2) / view.latitude_factor) * (1.0L / 150000));
  view.latitude_factor = static_cast<float>(LatitudeFactor(latitude, view.km_per_degree));
}

void InitialLatitudeFactor(ViewWindow& view) {
  // Same centre as the refinement, but with the factor taken as 1.
  const float latitude = static_cast<float>((view.south + view.height / 2) * (1.0L / 150000));
  view.latitude_factor = static_cast<float>(LatitudeFactor(latitude, view.km_per_degree));
}

std::string DegreesMinutes(float v) {
  const int d = static_cast<int>(v);
  // Both parts truncate toward zero: 35.51 gives 35 degrees 30 minutes.
  const int m = static_cast<int>((static_cast<long double>(v) - d) * 60);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%3d゜%02d´", d, m);
  return buf;
}

}  // namespace kartix
