/*
 * Tests for the table of colour schemes. They check how many schemes there are of each kind, that
 * each scheme gives exactly n colours for every supported n, the byte order of stored colours, how
 * fewer than three classes and reversal are handled, colour-blind ratings, that the no-data colour
 * stays out of every scheme, and the exact attribution text.
 */
#include "datamap/palettes.h"

#include <gtest/gtest.h>

#include <set>

namespace kartix {
namespace {

TEST(Palettes, TheSchemesAsPublished) {
  ASSERT_EQ(PaletteSchemes().size(), 35u);
  // Kinds are counted by the enum's integer value, which the three-element array assumes runs from
  // 0 to 2. The expected counts 18 + 9 + 8 add up to the 35 schemes.
  int kinds[3] = {};
  for (const PaletteScheme& s : PaletteSchemes()) {
    ++kinds[static_cast<int>(s.kind)];
    EXPECT_GE(s.most, 8) << s.name;
    // Every n from 1 to most gives exactly n colours, while 0 or more than most gives an empty
    // list.
    for (int n = 1; n <= s.most; ++n) EXPECT_EQ(PaletteColours(s, n).size(), static_cast<std::size_t>(n)) << s.name;
    EXPECT_TRUE(PaletteColours(s, s.most + 1).empty()) << s.name;
    EXPECT_TRUE(PaletteColours(s, 0).empty()) << s.name;
  }
  EXPECT_EQ(kinds[static_cast<int>(PaletteKind::kSequential)], 18);
  EXPECT_EQ(kinds[static_cast<int>(PaletteKind::kDiverging)], 9);
  EXPECT_EQ(kinds[static_cast<int>(PaletteKind::kQualitative)], 8);

  // A few colours as published ("#rrggbb"), in the program's 0x00BBGGRR.
  const PaletteScheme* blues = FindPalette(kDefaultPalette);
  ASSERT_NE(blues, nullptr);
  EXPECT_EQ(blues->kind, PaletteKind::kSequential);
  // Colours are stored with their bytes reversed: #deebf7, read as red de, green eb, blue f7,
  // becomes 0xF7EBDE.
  EXPECT_EQ(PaletteColours(*blues, 3), (std::vector<Colour>{0xF7EBDE, 0xE1CA9E, 0xBD8231}));  // #deebf7 #9ecae1 #3182bd
  EXPECT_EQ(PaletteColours(*blues, 9).front(), 0xFFFBF7u);                                    // #f7fbff
  EXPECT_EQ(PaletteColours(*blues, 9).back(), 0x6B3008u);                                     // #08306b
  const PaletteScheme* spectral = FindPalette("Spectral");
  ASSERT_NE(spectral, nullptr);
  EXPECT_EQ(spectral->kind, PaletteKind::kDiverging);
  EXPECT_EQ(spectral->most, 11);
  EXPECT_EQ(PaletteColours(*spectral, 11).front(), 0x42019Eu);  // #9e0142
  EXPECT_EQ(PaletteColours(*spectral, 4)[1], 0x61AEFDu);        // #fdae61
  const PaletteScheme* set3 = FindPalette("Set3");
  ASSERT_NE(set3, nullptr);
  EXPECT_EQ(set3->kind, PaletteKind::kQualitative);
  EXPECT_EQ(PaletteColours(*set3, 12).back(), 0x6FEDFFu);  // #ffed6f
  EXPECT_EQ(FindPalette("blues"), nullptr);
}

TEST(Palettes, FewClassesAndReversal) {
  // Fewer than three classes draw from the three-class set: two classes take its ends and one
  // class takes its middle. The reverse flag reverses whatever list would otherwise be returned.
  const PaletteScheme& blues = *FindPalette("Blues");
  const std::vector<Colour> three = PaletteColours(blues, 3);
  EXPECT_EQ(PaletteColours(blues, 2), (std::vector<Colour>{three[0], three[2]}));
  EXPECT_EQ(PaletteColours(blues, 1), std::vector<Colour>{three[1]});
  std::vector<Colour> five = PaletteColours(blues, 5);
  std::reverse(five.begin(), five.end());
  EXPECT_EQ(PaletteColours(blues, 5, true), five);
  EXPECT_EQ(PaletteColours(blues, 2, true), (std::vector<Colour>{three[2], three[0]}));
}

TEST(Palettes, ColourBlindSuitabilityAsPublished) {
  // Fewer than three classes are rated as three, and a class count beyond the published ratings
  // counts as kNo.
  const struct {
    std::string scheme;
    int classes;
    Suitability blind;
  } cases[] = {
      {"Blues", 9, Suitability::kYes},
      {"RdBu", 11, Suitability::kYes},
      {"Spectral", 3, Suitability::kMaybe},
      {"Spectral", 6, Suitability::kNo},
      {"Spectral", 2, Suitability::kMaybe},  // as its 3 classes
      {"Set2", 3, Suitability::kYes},
      {"Set2", 4, Suitability::kMaybe},
      {"Set2", 7, Suitability::kNo},
      {"Paired", 4, Suitability::kYes},
      {"Paired", 5, Suitability::kMaybe},
      {"Paired", 12, Suitability::kNo},  // not rated: the published list stops at 11
      {"RdGy", 5, Suitability::kMaybe},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ColourBlindSuitability(*FindPalette(c.scheme), c.classes), c.blind) << c.scheme << " " << c.classes;
}

TEST(Palettes, NoDataIsAColourOfNoScheme) {
  std::set<Colour> used;
  // Only n of 3 or more is collected, since one or two classes reuse the three-class colours.
  for (const PaletteScheme& s : PaletteSchemes())
    for (int n = 3; n <= s.most; ++n)
      for (const Colour c : PaletteColours(s, n)) used.insert(c);
  EXPECT_FALSE(used.contains(kNoDataColour));
  EXPECT_TRUE(used.contains(0xD9D9D9));  // the grey of Greys and Set3 that it must not be
}

TEST(Palettes, TheCredit) {
  // The attribution must match the published credit character for character.
  EXPECT_EQ(kPaletteAttribution,
            "This product includes color specifications and designs developed by Cynthia Brewer "
            "(http://colorbrewer.org/).");
}

}  // namespace
}  // namespace kartix
