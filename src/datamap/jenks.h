// Natural breaks: the classes that make the sum of squared deviations from
// their means smallest, found exactly by Fisher's dynamic programme over the
// sorted values.
#pragma once

#include <vector>

namespace kartix {

// The inner breaks (each class's largest value but the last's) of the best
// cut into min(classes, distinct values) classes. Equal values always share
// a class: a class holds what lies above the break before it, so a cut
// between two equal values could not be drawn. `sorted` ascends.
std::vector<double> JenksBreaks(const std::vector<double>& sorted, int classes);

}  // namespace kartix
