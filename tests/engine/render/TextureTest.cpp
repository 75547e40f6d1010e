#include "engine/render/gl/Texture.h"

#include <algorithm>
#include <random>

#include <GLES3/gl3.h>

#include "support/EngineTest.h"

namespace {

class TextureTest : public EngineTest {
protected:
    TextureTest() { platform.BeginDrawing(); }

    Image Noise(int width, int height)
    {
        Image image(width, height);
        std::ranges::generate(image.Pixels(), [&] { return static_cast<std::uint8_t>(_random() & 0xFF); });
        return image;
    }

    /// What the graphics card holds at that level, after any mipmaps left to the driver are made.
    static Image LevelOf(const Texture& texture, int level)
    {
        texture.Bind();
        const GlObject framebuffer(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), level);
        Image image(std::max(texture.Width() >> level, 1), std::max(texture.Height() >> level, 1));
        glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return image;
    }

    /// The same pixels given whole and left to the driver to shrink.
    static Texture ShrunkByTheDriver(const Image& image)
    {
        Texture texture(image.Width(), image.Height(), {.mipmaps = true});
        texture.Upload(0, 0, image.Width(), image.Height(), image.Pixels().data());
        return texture;
    }

    static int LargestDifference(const Image& one, const Image& other)
    {
        int largest = 0;
        for (std::size_t i = 0; i < one.Pixels().size(); ++i)
            largest = std::max(largest, std::abs(one.Pixels()[i] - other.Pixels()[i]));
        return largest;
    }

private:
    std::mt19937 _random{7};
};

TEST_F(TextureTest, MipmapsMatchTheDriversOwnHoweverPicturesArrive)
{
    constexpr int kLevels = 9;
    Texture page = Texture::Clear(256, 128, {.mipmaps = true});
    Image pixels(256, 128);
    const auto place = [&](int x, int y, const Image& picture) {
        page.Upload(x, y, picture);
        for (int row = 0; row < picture.Height(); ++row)
            std::copy_n(picture.Pixel(0, row), picture.Width() * Image::kChannels, pixels.Pixel(x, y + row));
        for (int level = 0; level < kLevels; ++level)
            ASSERT_EQ(LargestDifference(LevelOf(page, level), LevelOf(ShrunkByTheDriver(pixels), level)), 0)
                << "level " << level << " after a picture at " << x << ", " << y;
    };
    // On whole cells only their part is made again, and the neighbours join in at the smaller levels.
    place(0, 0, Noise(48, 24));
    place(48, 0, Noise(72, 40));
    place(200, 96, Noise(56, 32));
    // Off the cells, the driver makes them all, now and from then on.
    place(125, 51, Noise(30, 20));
    place(16, 64, Noise(24, 24));

    // Odd sides are sampled between pixels, as the driver would.
    for (const auto& [width, height] : {std::pair(37, 19), std::pair(75, 64), std::pair(1, 5)}) {
        const Image picture = Noise(width, height);
        const Texture texture(picture, {.mipmaps = true});
        const Texture reference = ShrunkByTheDriver(picture);
        for (int level = 1; (width | height) >> level; ++level)
            EXPECT_LE(LargestDifference(LevelOf(texture, level), LevelOf(reference, level)), 1)
                << width << "x" << height << " at level " << level;
    }
}

} // namespace
