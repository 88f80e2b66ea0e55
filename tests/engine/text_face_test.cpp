#include <gtest/gtest.h>

#include "engine/text_face.h"
#include "test_face.h"

namespace kartix {
namespace {

// A font file opened without fontconfig must be the face asked for, whole;
// anything else leaves the choice to fontconfig.
TEST(TextFace, AFontFileIsTakenOnlyWhenItIsTheFamilyAndCoversTheText) {
  const std::string map_font = TestFace()->File();
  const struct {
    std::string file, family;
    const char* text;
    bool taken;
  } cases[] = {
      {map_font, "IPAPGothic", "出典：白地図", true},
      {map_font, "IPAGothic", "出典", false},             // another family
      {map_font, "IPAPGothic", "出典\U0001F5FE", false},  // a character it lacks
      {KARTIX_SOURCE_DIR "/tests/engine/text_face_test.cpp", "IPAPGothic", "出典", false},
      {"/nonexistent/ipagp.ttf", "IPAPGothic", "出典", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TextFace::OpenFile(c.file, c.family, c.text) != nullptr, c.taken) << c.file << " " << c.family;
}

}  // namespace
}  // namespace kartix
