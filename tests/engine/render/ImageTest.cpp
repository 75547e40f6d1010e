/*
 * Checks encoding, decoding and drawing of small pictures, with single-pixel images from Dot as
 * paint. Unreadable data and paths give an empty or false result.
 */
#include "engine/render/Image.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

Image Dot(std::array<std::uint8_t, 4> rgba)
{
    Image image(1, 1);
    std::ranges::copy(rgba, image.Pixels().begin());
    return image;
}

TEST(ImageTest, SurvivesEncodingAndRefusesOtherBytes)
{
    Image image(3, 2);
    image.Draw(Dot({10, 20, 30, 40}), 2, 1);

    const std::vector<std::uint8_t> png = image.EncodePng();
    EXPECT_TRUE(std::ranges::equal(Image::Decode(png).value().Pixels(), image.Pixels()));
    // JPEG changes the colours, so only the width is compared.
    EXPECT_EQ(Image::Decode(image.EncodeJpeg()).value().Width(), 3);
    EXPECT_FALSE(Image::Decode(std::span(png).first(20)));
    EXPECT_FALSE(Image::Load("/no/such/picture.png"));
    EXPECT_FALSE(image.SavePng("/no/such/picture.png"));
}

TEST(ImageTest, DrawBlendsAndCutsOffWhatOverhangs)
{
    Image image = Dot({0, 0, 200, 255});
    // Both white dots fall wholly outside the single pixel and must leave it alone.
    image.Draw(Dot({255, 255, 255, 255}), -1, 0);
    image.Draw(Dot({255, 255, 255, 255}), 0, 1);
    // Alpha 51 is a fifth: red becomes 200 * 0.2 = 40 and blue 200 * 0.8 = 160.
    image.Draw(Dot({200, 0, 0, 51}), 0, 0);
    EXPECT_THAT(std::vector(image.Pixels().begin(), image.Pixels().end()), ElementsAre(40, 0, 160, 255));
}

} // namespace
