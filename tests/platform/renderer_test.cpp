/*
 * Draws small made-up pictures and text with the software renderer and checks the pixels, the
 * damage it reports and the sprites its cache keeps. The fixture encodes single colours as WebP
 * stripes and keeps them for as long as the drawings point to them. Its own renderer is 800 x 480,
 * where one stage unit is one pixel; tests of scaling and repainting make renderers of odd sizes.
 * The last two tests drive the sprite cache alone, without a renderer.
 */
#include "platform/renderer.h"

#include <gtest/gtest.h>
#include <webp/encode.h>
#include <map>

#include <deque>
#include <random>

#include "platform/folders.h"

namespace {

using engine::Drawn;
using engine::DrawnPicture;
using engine::DrawnText;
using engine::Matrix;
using engine::Rect;
using platform::PixelBox;
using platform::Renderer;

constexpr std::uint32_t black = 0xff000000;
constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t blue = 0xff0000ff;
const std::filesystem::path font = platform::Installation{BUILD_FOLDER}.font();

struct Drawing : testing::Test {
  // A picture of one colour (not premultiplied), stored far smaller than it is drawn.
  Drawn plain(std::uint32_t argb, Rect box) { return striped({argb}, box); }

  // Stripes of those colours from the top, each stored 8 x 8.
  Drawn striped(std::initializer_list<std::uint32_t> colors, Rect box) {
    // The drawing keeps a pointer to these stripes. A deque leaves its elements in place as it
    // grows at the end, where a vector would move them and leave earlier drawings dangling.
    engine::Stripes& stripes = files.emplace_back();
    std::string id;
    for (std::uint32_t argb : colors) {
      const std::vector<std::uint32_t> pixels(8 * 8, argb);
      std::uint8_t* bytes = nullptr;
      // On a little-endian machine 0xAARRGGBB lies in memory as blue, green, red, alpha, the order
      // that this encoder reads. The encoder allocates the bytes, so they are copied and then
      // freed.
      const auto size =
          WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(pixels.data()), 8, 8, 8 * 4, &bytes);
      stripes.emplace_back(bytes, bytes + size);
      WebPFree(bytes);
      // The id comes from the colours alone, so two pictures of the same colours share it whatever
      // their boxes.
      id += std::to_string(argb) + " ";
    }
    return {DrawnPicture{id, &stripes, box}};
  }

  std::uint32_t at(int x, int y) { return renderer.pixels()[y * renderer.box().width() + x]; }

  // Draws one thing alone and returns the smallest box around its pixels that are not black. The
  // box starts inside out, so a drawing without ink returns it as it is, with left beyond right.
  PixelBox inkOf(const Drawn& drawn) {
    renderer.draw({drawn});
    PixelBox ink{800, 480, 0, 0};
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 800; ++x) ink = at(x, y) == black ? ink : ink.united({x, y, x + 1, y + 1});
    }
    return ink;
  }

  std::deque<engine::Stripes> files;
  Renderer renderer{font, 800, 480};
};

std::vector<std::uint32_t> pixelsOf(Renderer& renderer) {
  return {renderer.pixels(), renderer.pixels() + renderer.box().width() * renderer.box().height()};
}

TEST_F(Drawing, AlphaOpacityLightAndMask) {
  Drawn faded = plain(red, {100, 0, 50, 50});
  faded.opacity = 0.5;
  Drawn lit = plain(red, {200, 0, 50, 50});
  lit.light = 0.5;
  Drawn shaded = plain(red, {300, 0, 50, 50});
  shaded.light = -0.5;
  Drawn masked = plain(red, {400, 0, 50, 50});
  masked.mask = {400, 0, 20, 50};
  renderer.draw({plain(blue, engine::stageBox), plain(0x80ff0000, {0, 0, 50, 50}), faded, lit, shaded, masked});

  // Alpha 0x80 is 128 of 255: red comes to 0x80, and 127 parts of the blue beneath stay, 0x7f. An
  // opacity of 0.5 gives the same.
  EXPECT_EQ(at(25, 25), 0xff80007f);
  EXPECT_EQ(at(125, 25), 0xff80007f);
  // Light of 0.5 lifts green and blue halfway to white, and light of -0.5 takes red halfway to
  // black.
  EXPECT_EQ(at(225, 25), 0xffff7f7f);
  EXPECT_EQ(at(325, 25), 0xff7f0000);
  // The mask runs from 400 for 20 pixels, so 419 is the last column painted, though the picture
  // reaches to 450.
  EXPECT_EQ(at(419, 25), red);
  EXPECT_EQ(at(420, 25), blue);
}

TEST_F(Drawing, TurnedPicturesHalosAndTextLieWhereTheyShould) {
  Drawn turned = plain(red, {0, 0, 100, 20});
  // A point (x, y) goes to (300 - 2y, 100 + 2x), so the 100 x 20 picture covers 260 to 300 across
  // and 100 to 300 down. The first pixel checked lies near its far corner, the second just right
  // of it.
  turned.toStage = {0, 2, -2, 0, 300, 100};
  inkOf(turned);
  EXPECT_EQ(at(262, 297), red);
  EXPECT_EQ(at(310, 110), black);

  Drawn halo = plain(red, {100, 100, 50, 50});
  std::get<DrawnPicture>(halo.content).glow = engine::Glow{.color = 0x0000ff};
  const PixelBox glowing = inkOf(halo);
  EXPECT_EQ(at(125, 125), blue);
  EXPECT_LT(glowing.left, 96);
  // The picture spans 100 to 150, so the halo must reach equally far on both sides.
  EXPECT_EQ(100 - glowing.left, glowing.right - 150);

  const auto text = [&](engine::Align align, double wrapWidth) {
    return inkOf({DrawnText{"HELM HELM", {20, 0xffffff, align, wrapWidth}}, Matrix::translation(400, 200)});
  };
  EXPECT_NEAR(text(engine::Align::Left, 0).left, 400, 3);
  // The capitals have nothing below the baseline, so their ink ends at the height of the text's
  // origin.
  EXPECT_NEAR(text(engine::Align::Left, 0).bottom, 200, 1);
  EXPECT_NEAR(text(engine::Align::Right, 0).right, 400, 3);
  const PixelBox wrapped = text(engine::Align::Center, 80);
  // The sum of the two edges is twice the centre, so a tolerance of 8 lets the centre stray by 4
  // pixels.
  EXPECT_NEAR(wrapped.left + wrapped.right, 2 * 400, 8);
  // Ink more than 20 below the origin shows that the second word went to a line of its own.
  EXPECT_GT(wrapped.bottom, 220);
}

TEST_F(Drawing, APictureThatWillNotDecodeIsLeftOut) {
  const Drawn garbage = plain(1, engine::stageBox);
  // The drawing points to the element at the back, so a change made there after the drawing was
  // built still reaches it.
  files.back() = {"no picture"};
  const Drawn cut = plain(red, {0, 0, 50, 50});
  files.back().front().resize(26);
  // Only the lower stripe is cut, yet the pixel checked in the upper half must be blue as well:
  // one bad stripe leaves out the whole picture.
  const Drawn halfCut = striped({red, red}, {0, 0, 50, 50});
  files.back().back().resize(26);
  renderer.draw({plain(blue, engine::stageBox), garbage, cut, halfCut});
  EXPECT_EQ(at(25, 10), blue);
  EXPECT_EQ(at(25, 40), blue);
}

TEST_F(Drawing, StripesMeetExactlyAtAnySize) {
  const engine::DrawList list{striped({red, blue, red}, engine::stageBox)};
  // Most of these heights do not divide by three. At 233 a stripe is 77.67 rows high, so blue may
  // take 77 or 78, but no row may be a blend of two colours or show the background.
  for (int height = 233; height <= 243; ++height) {
    Renderer stretched(font, 400, height);
    stretched.draw(list);
    std::vector<std::uint32_t> column;
    for (int y = 0; y < height; ++y) column.push_back(stretched.pixels()[y * 400 + 200]);
    const auto rows = [&](std::uint32_t color) { return std::ranges::count(column, color); };
    EXPECT_EQ(rows(red) + rows(blue), height) << "every row is one stripe's, at height " << height;
    EXPECT_NEAR(rows(blue), height / 3.0, 1) << height;
    EXPECT_EQ(column.front(), red);
    EXPECT_EQ(column.back(), red);
  }
}

TEST_F(Drawing, NoSeamShowsAtTheEdgeAtAnySize) {
  // The red box ends at 333 + 467 = 800 and 111 + 369 = 480, exactly the stage's far corner, so a
  // rounding fault would let blue through in the last pixel.
  const engine::DrawList list{plain(blue, engine::stageBox), plain(red, {333, 111, 467, 369})};
  for (int width = 393; width <= 403; ++width) {
    Renderer stretched(font, width, width - 160);
    stretched.draw(list);
    EXPECT_EQ(pixelsOf(stretched).front(), blue) << width;
    EXPECT_EQ(pixelsOf(stretched).back(), red) << width;
  }
}

TEST_F(Drawing, OnlyWhatChangedIsPainted) {
  engine::DrawList list{plain(blue, engine::stageBox), plain(red, {0, 0, 10, 10}), plain(red, {500, 0, 10, 10})};
  renderer.draw(list);
  renderer.draw(list);
  EXPECT_TRUE(renderer.damage().empty());
  list[1].toStage.tx = 4;
  renderer.draw(list);
  // The picture moved from 0..10 to 4..14, and the damage joins where it was with where it is. The
  // other red picture stands still and adds nothing.
  EXPECT_EQ(renderer.damage(), (platform::Damage{{0, 0, 14, 10}}));
}

// One renderer lives through 200 random changes and repaints only the damage, while a new one
// paints each list from nothing; their pixels must agree after every round. The fixed seed makes a
// failing round come back on the next run.
TEST_F(Drawing, PaintingTheDamageEqualsPaintingAfresh) {
  engine::DrawList cast{plain(blue, engine::stageBox),
                        plain(red, {0, 0, 200, 90}),
                        plain(0x8000ff00, {-50, 0, 300, 300}),
                        plain(0xc0ffff00, {0, 0, 99, 99}),
                        {DrawnText{"120", {60, 0xffffff}}}};
  std::get<DrawnPicture>(cast.emplace_back(cast[1]).content).glow.emplace();
  std::mt19937 random(1);
  const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
  engine::DrawList list = cast;
  // At this size the pictures' edges fall between pixels, where damage that is rounded too tightly
  // would leave stale pixels behind.
  Renderer kept(font, 331, 207);
  for (int round = 0; round < 200; ++round) {
    Drawn& drawn = list[below(list.size())];
    const std::function<void()> changes[]{
        [&] { drawn.toStage = Matrix::translation(below(7000) / 10.0, below(4000) / 10.0); },
        [&] {
          // Turns pile up on the same drawing until a move or a fresh copy from the cast replaces
          // its matrix.
          drawn.toStage = drawn.toStage * Matrix{0.9, 0.3, -0.3, 1.1};
        },
        [&] { drawn.opacity = below(4) / 3.0; },
        [&] { drawn.light = below(3) * 0.2 - 0.2; },
        [&] {
          drawn.mask = {1.0 * below(300), 1.0 * below(200), 400, 250};
        },
        [&] { std::swap(drawn, list[below(list.size())]); },
        [&] { drawn = cast[below(cast.size())]; },
    };
    changes[below(std::size(changes))]();
    kept.draw(list);
    Renderer fresh(font, 331, 207);
    fresh.draw(list);
    ASSERT_TRUE(pixelsOf(kept) == pixelsOf(fresh)) << "round " << round;
  }
}

TEST_F(Drawing, TheCacheKeepsItsBudgetByDroppingWhatWasUsedLongestAgo) {
  // Each sprite takes 10 x 10 = 100 of the budget, so two fit into 250 and a third pushes one out.
  // Red is fetched again before black comes, which leaves blue as the one unused for longest.
  platform::SpriteCache cache(font, 250, 250);
  const auto fetch = [&](std::uint32_t color) {
    const Drawn drawn = plain(color, {0, 0, 10, 10});
    // A weak pointer does not keep the sprite alive, so it expires as soon as the cache lets go.
    return std::weak_ptr(cache.fetch({{&drawn, {1, 1}, {0, 0, 10, 10}}}).at(0));
  };
  const auto first = fetch(red);
  const auto second = fetch(blue);
  fetch(red);
  fetch(black);
  EXPECT_FALSE(first.expired());
  EXPECT_TRUE(second.expired());
}

TEST_F(Drawing, TheCacheKeepsWhatIsShownAndForeseenButFewSpareSprites) {
  // The whole budget is four sprites of 100; the spare budget of 150 holds one sprite that is
  // neither shown nor foreseen.
  platform::SpriteCache cache(font, 400, 150);
  // An order points to its drawing, which must outlive the call that made it; a map never moves
  // its elements.
  std::map<std::uint32_t, Drawn> drawings;
  const auto order = [&](std::uint32_t color) {
    drawings.try_emplace(color, plain(color, {0, 0, 10, 10}));
    return platform::SpriteOrder{&drawings.at(color), {1, 1}, {0, 0, 10, 10}};
  };
  const auto fetch = [&](std::uint32_t color) { return std::weak_ptr(cache.fetch({order(color)}).at(0)); };
  const auto prepare = [&](std::initializer_list<std::uint32_t> colors) {
    std::vector<platform::SpriteOrder> orders;
    for (std::uint32_t color : colors) orders.push_back(order(color));
    return cache.prepare(orders);
  };
  const std::uint32_t green = 0xff00ff00, white = 0xffffffff, grey = 0xff808080;

  const auto red1 = fetch(red);
  // Each call makes at most one of the two sprites and returns true when it did, so the third
  // finds nothing to do.
  EXPECT_TRUE(prepare({blue, black}));
  EXPECT_TRUE(prepare({blue, black}));
  EXPECT_FALSE(prepare({blue, black})) << "both are made";
  const auto green1 = fetch(green);
  fetch(white);
  EXPECT_TRUE(red1.expired()) << "two spare sprites are over the spare budget";
  EXPECT_FALSE(green1.expired());
  EXPECT_FALSE(prepare({blue, black})) << "foreseen sprites stay";
  // White is shown, and blue and black are foreseen: 300 of 400. Grey fills the rest, so the spare
  // green must go.
  EXPECT_TRUE(prepare({blue, black, grey})) << "a spare sprite gives way to a foreseen one";
  EXPECT_TRUE(green1.expired());
  EXPECT_FALSE(prepare({blue, black, grey, red})) << "no room beside what is shown and foreseen";
  // With nothing foreseen, blue, black and grey come to 300 of spare sprites against 150, so some
  // are dropped and the next call has work again.
  EXPECT_FALSE(prepare({}));
  EXPECT_TRUE(prepare({blue, black, grey})) << "no longer foreseen, they were spare, and over the spare budget";

  const auto shown = cache.fetch({order(red), order(green), order(white), order(grey), order(blue)});
  EXPECT_EQ(shown.size(), 5U) << "what is shown gets its sprites over the budget";
}

}  // namespace
