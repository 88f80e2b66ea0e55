/*
 * Tests for ParseRenderOptions and MapFileArgument. Every command line goes through the local
 * Parse helper. The tests check the default settings, that each option fills its own field, that
 * an option's value is never taken as an option, and that every refused command line produces a
 * message naming the problem. Most cases add "--readouts" because a command line with nothing to
 * do is refused.
 */
#include "cli/render_options.h"

#include <gtest/gtest.h>

namespace kartix {
namespace {

// ParseRenderOptions reports a refusal as an empty optional plus a message in its out-string. The
// helper copies that message out only when a pointer is passed, so tests that expect success can
// skip the message.
std::optional<RenderOptions> Parse(std::vector<std::string> args, std::string* error = nullptr) {
  std::string e;
  auto o = ParseRenderOptions(args, e);
  if (error) *error = e;
  return o;
}

TEST(RenderOptions, DefaultsAreTheStartUpPicture) {
  // "--readouts" alone is the smallest command line that is accepted. Every field checked here
  // therefore keeps its default value.
  const auto o = Parse({"--readouts"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->size, 600);
  EXPECT_EQ(o->max_magnification, 4);
  EXPECT_EQ(o->redraws, 2);
  // Only the west edge is compared, but that is enough to show the view starts at kStandardRange
  // rather than some other range.
  EXPECT_EQ(o->document.view.west, kStandardRange.west);
  // Without -o there is no output file, and the picture's format is not checked here.
  EXPECT_FALSE(o->output);
  EXPECT_TRUE(o->document.options.lakes);
  EXPECT_TRUE(o->document.options.data_credit);
}

TEST(RenderOptions, EveryOptionSetsItsField) {
  // Every option appears once. "--size 3000" is accepted only because "--max-magnification 5" is
  // also given; the same size is refused without it in UsageErrorsNameTheProblem. The extension
  // "JPEG" in capitals still selects kJpeg.
  const auto o = Parse({"-o",
                        "out/Map.JPEG",
                        "--data",
                        "d",
                        "--max-magnification",
                        "5",
                        "--size",
                        "3000",
                        "--range",
                        "3000000,4900000,500000",
                        "--redraws",
                        "7",
                        "--water",
                        "0x123456",
                        "--land",
                        "abcdef",
                        "--coast",
                        "0xFF",
                        "--border",
                        "0",
                        "--borders",
                        "--dotted",
                        "--no-lakes",
                        "--no-small-islands",
                        "--four-islands",
                        "--centre",
                        "--graticule",
                        "--one-degree",
                        "--scale-bar",
                        "--scale-bar-at",
                        "-5,700",
                        "--no-notice",
                        "--readouts"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->format, ImageFormat::kJpeg);
  EXPECT_EQ(*o->data_folder, "d");
  EXPECT_EQ(o->size, 3000);
  EXPECT_EQ(o->document.view.south, 4900000);
  EXPECT_EQ(o->document.view.width, 500000);
  EXPECT_EQ(o->redraws, 7);
  // Colours are accepted with a 0x prefix ("0x123456") or without one ("abcdef"), and a bare "0"
  // is also accepted.
  EXPECT_EQ(o->document.options.water, 0x123456u);
  EXPECT_EQ(o->document.options.land, 0xABCDEFu);
  EXPECT_EQ(o->document.options.coast, 0xFFu);
  EXPECT_EQ(o->document.options.border, 0u);
  const DisplayOptions& d = o->document.options;
  EXPECT_TRUE(d.borders && d.dotted && d.four_islands_only && d.centre_mark && d.graticule && d.one_degree &&
              d.scale_bar);
  // The three --no-... switches each clear a default that was true; --no-notice clears
  // data_credit.
  EXPECT_FALSE(d.lakes || d.small_islands || d.data_credit);
  // The scale bar's position can be negative, as "-5,700" gives x = -5.
  EXPECT_EQ(o->document.scale_bar.x, -5);
  EXPECT_TRUE(o->readouts);
  // "whole" is a named range that takes the size of kWholeArea instead of three numbers.
  EXPECT_EQ(Parse({"--range", "whole", "--readouts"})->document.view.width, kWholeArea.width);
  EXPECT_TRUE(Parse({"--scale-bar-at", "1,2", "--readouts"})->document.options.scale_bar);  // a place draws the bar
  // --circle is one of the two options that add up: two uses give two circle sets rather than a
  // "given before" refusal.
  EXPECT_EQ(Parse({"--circle", "1,2", "--circle", "3,4", "--readouts"})->document.overlays.circles.sets.size(), 2u);
  EXPECT_EQ(*Parse({"--paint", "./-o", "--readouts"})->paint_file, "./-o");  // a file whose name starts with -
  // A name and 0-based indices can be mixed. 長崎県 becomes 42, and "0" and "46" are taken as indices
  // as written. The selection comes out in ascending order, not in the order given.
  EXPECT_EQ(Parse({"--prefectures", "長崎県,0,46", "--readouts"})->document.overlays.highlights.selection,
            (std::vector<int>{0, 42, 46}));
}

// A value is a value, however it looks: a title of --map or --area-only
// neither names a document nor draws the chosen areas alone.
TEST(RenderOptions, ValuesThatLookLikeOptionsAreValues) {
  const struct {
    std::vector<std::string> args;
    std::optional<std::string> map;
  } cases[] = {
      {{"--map", "a.kartix"}, "a.kartix"},
      {{"--borders", "--map", "a.kartix"}, "a.kartix"},
      {{"--legend-title", "--map", "--map", "a.kartix"}, "a.kartix"},
      {{"--title", "--map"}, std::nullopt},
      {{"--list-municipalities", "--map", "a.kartix"}, "a.kartix"},
      {{"--list-municipalities", "東京都", "--map", "a.kartix"}, "a.kartix"},
  };
  // MapFileArgument finds the --map file without a full parse, but it still skips option values.
  // In the third case "--legend-title" consumes the first "--map" as its title.
  // "--list-municipalities" is followed by --map whether or not it has a name after it. The
  // argument count labels a failing case.
  for (const auto& c : cases) EXPECT_EQ(MapFileArgument(c.args), c.map) << c.args.size();
  // "--area-only" here is the value of --title, so it becomes the page title and sets neither
  // area_only flag.
  const auto o = Parse({"--page", "A4", "--title", "--area-only", "--readouts"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->document.page.title, "--area-only");
  EXPECT_FALSE(o->document.overlays.municipal.area_only || o->document.overlays.highlights.area_only);
  // Given as an option of its own, --area-only sets the municipal overlay's flag.
  EXPECT_TRUE(Parse({"--area-only", "--readouts"})->document.overlays.municipal.area_only);
}

// Every refused command line, with what its message names. kartix-render
// prints the message and its usage and exits with 2 (kartix_render_test).
TEST(RenderOptions, UsageErrorsNameTheProblem) {
  // Each case lists a command line that must be refused, together with a piece of text the error
  // message must contain.
  const struct {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{"-o", "map.gif"}, "map.gif"},
      {{"-o"}, "-o"},
      {{"-o", "out/.png"}, "needs a name"},
      {{"--size", "700"}, "700"},
      {{"--size", "1234"}, "1234"},
      {{"--size", "3000"}, "3000"},  // needs --max-magnification 5
      {{"--max-magnification", "6"}, "max-magnification"},
      {{"--range", "1,2"}, "--range"},
      {{"--range", "1,2,0"}, "--range"},
      {{"--range", "2147483000,0,1000000"}, "--range"},
      {{"--range", "0,0,4000001"}, "--range"},  // wider than a document can hold
      {{"--title", std::string(201, 'x')}, "at most 200 characters"},
      {{"-o", "map.png", "--save-map", "./map.png"}, "a file of its own, not the picture's -o file"},
      {{"--range", "10,319,9223372036854775807"}, "--range"},
      {{"--range", "4294967296,4294967296,9223372032559808512"}, "--range"},
      {{"--water", "0x1000000"}, "--water"},
      {{"--water", "blue"}, "--water"},
      {{"--redraws", "0"}, "--redraws"},
      {{"--scale-bar-at", "1;2"}, "--scale-bar-at"},
      {{"--select", "1,2,3"}, "--select"},
      {{"--select", "1,2,3,x"}, "--select"},
      {{"--prefectures", "大阪"}, "--prefectures"},  // names as the map writes them: 大阪府
      {{"--prefectures", "-0"}, "--prefectures"},    // digits only
      {{"--prefectures", "+1"}, "--prefectures"},
      {{"--prefectures", "47"}, "--prefectures"},
      {{"--label-factor", "1.1"}, "--label-factor"},
      {{"--circle", "1,2", "--circle-width", "6"}, "--circle-width"},
      {{"--municipal-border-style", "dashed", "--readouts"}, "solid or dotted"},
      {{"--ward-borders", "pale", "--readouts"}, "shown, faint or hidden"},
      {{"--municipal-border-colour", "grey", "--readouts"}, "--municipal-border-colour"},
      {{"--list-municipalities", "--list-municipalities"}, "--list-municipalities was given before"},
      {{"--page", "A5", "--readouts"}, "A4, A3, B4 or B5"},
      {{"--dpi", "1000", "--readouts"}, "72 to 600"},
      {{"--margin", "2", "--readouts"}, "5 to 50"},
      {{"--page", "A4", "-o", "p.svg"}, "a page is written as .pdf"},
      {{"--frobnicate"}, "--frobnicate"},
      {{"stray"}, "unexpected argument: stray"},
      {{"--borders"}, "nothing to do"},
      // A file option followed by another option lacks its file.
      {{"--paint", "-o", "x.png"}, "bad value for --paint: '-o' (a file name, not an option; write ./-o"},
      {{"--labels", "--borders", "-o", "x.png"}, "bad value for --labels: '--borders'"},
      {{"--data", "-o", "x.png"}, "bad value for --data: '-o'"},
      {{"-o", "-map.png"}, "bad value for -o: '-map.png'"},
      // Each option once (only --select and --circle add up): a second one
      // never silently wins.
      {{"-o", "a.png", "-o", "b.png"}, "-o was given before"},
      {{"--paint", "a.pnt", "--paint", "b.pnt", "-o", "x.png"}, "--paint was given before"},
      {{"--labels", "a.lbl", "--labels", "b.lbl", "-o", "x.png"}, "--labels was given before"},
      {{"--data", "a", "--data", "b", "--readouts"}, "--data was given before"},
      {{"--size", "600", "--size", "300", "--readouts"}, "--size was given before"},
      {{"--water", "0xFF", "--water", "0xFF", "--readouts"}, "--water was given before"},
  };
  for (const auto& c : cases) {
    std::string error;
    // Every case has at least one argument, so c.args[0] can label a failure.
    EXPECT_FALSE(Parse(c.args, &error)) << c.args[0];
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace kartix
