// Distances on the sphere and the latitude factor that keeps the picture true
// to scale at its centre latitude.
#pragma once

#include <string>

#include "engine/view_window.h"

namespace kartix {

inline constexpr long double kEarthRadiusKm = 6371;
// The farthest a point can be from another: half the Earth's circumference.
inline constexpr long double kFarthestKm = 3.14159265358979323846L * kEarthRadiusKm;

// Great-circle distance in km on a sphere of radius 6371 km; angles in degrees.
long double GreatCircleDistance(float lat1, float lon1, float lat2, float lon2);

// A point as the distance takes it: its unit vector, each component stored
// as a float. A caller measuring many distances from one point keeps it.
struct SpherePoint {
  float x, y, z;
};
SpherePoint OnSphere(float lat_deg, float lon_deg);
long double GreatCircleDistance(const SpherePoint& a, const SpherePoint& b);

// Ground length of a map y unit over that of a map x unit at the latitude;
// stores the km per degree of longitude there into km_per_degree.
long double LatitudeFactor(float latitude, float& km_per_degree);

// Longitude and latitude of map coordinates, as stored values.
float LongitudeOf(std::int32_t x);        // 100 + x x 0.00001
float LatitudeOf(std::int32_t y);         // y x (1/150000)
float LongitudeOffsetOf(std::int32_t x);  // x x 0.00001, for distances

// Refines the latitude factor from the centre latitude the current factor
// gives; every redraw does this first.
void RefineLatitudeFactor(ViewWindow& view);

// Sets the factor for the view's centre as the program does at start, with
// the centre latitude taken at a factor of 1.
void InitialLatitudeFactor(ViewWindow& view);

// "%3d゜%02d´" of whole degrees and whole minutes.
std::string DegreesMinutes(float v);

}  // namespace kartix
