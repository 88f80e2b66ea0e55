// The map's text face, opened once for all tests that draw text.
#pragma once

#include <gtest/gtest.h>

#include "engine/text_face.h"

namespace kartix {

inline TextFace* TestFace() {
  static std::unique_ptr<TextFace> face = [] {
    std::string error;
    auto f = TextFace::OpenMapFace(error);
    EXPECT_TRUE(f) << error;
    return f;
  }();
  return face.get();
}

inline std::unique_ptr<TextFace> OpenTestFace() {
  std::string error;
  auto f = TextFace::OpenMapFace(error);
  EXPECT_TRUE(f) << error;
  return f;
}

}  // namespace kartix
