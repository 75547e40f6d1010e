/*
 * Composes captioned pictures into one image, a grid of equal cells. Add only stores them. Compose
 * sizes the cells by the widest and the tallest picture, works out the columns if none are given,
 * and paints backdrop, picture and caption for each cell. Pictures are centred and not scaled.
 */
#include "preview/ContactSheet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <stb/stb_easy_font.h>

namespace {

using Rgba = std::array<std::uint8_t, Image::kChannels>;

constexpr Rgba kInk{0x11, 0x1A, 0x33, 0xFF};
constexpr Rgba kBackdrop{0xC9, 0xDC, 0xEE, 0xFF};
constexpr Rgba kWhite{0xFF, 0xFF, 0xFF, 0xFF};
constexpr int kGap = 4;
constexpr int kTextScale = 2;
constexpr int kCaptionHeight = 12 * kTextScale;
constexpr double kSheetAspect = 1.6;

Image Filled(int width, int height, const Rgba& color)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::ranges::copy(color, image.Pixel(x, y));
    return image;
}

void Write(Image& sheet, std::string text, int left, int top)
{
    // This is the layout that stb_easy_font_print writes, four corners of 16 bytes to a quad, so
    // the fields must keep their order and size.
    struct Corner {
        float x, y, z;
        Rgba color;
    };
    using Stroke = std::array<Corner, 4>;
    // This makes 768 bytes for each letter. The library stops when the buffer is full, so too
    // little room would cut a caption short.
    constexpr std::size_t kStrokesPerLetter = 12;
    std::vector<Stroke> strokes(text.size() * kStrokesPerLetter);
    strokes.resize(stb_easy_font_print(0, 0, text.data(), nullptr, strokes.data(),
                                       static_cast<int>(strokes.size() * sizeof(Stroke))));
    const auto pixels = [](float length) { return static_cast<int>(length) * kTextScale; };
    for (const Stroke& stroke : strokes) {
        // Corners 0 and 2 lie opposite each other: a stroke from (1, 2) to (4, 3) becomes a
        // rectangle of 6 by 2 pixels.
        const Corner& from = stroke[0];
        const Corner& to = stroke[2];
        sheet.Draw(Filled(pixels(to.x - from.x), pixels(to.y - from.y), kWhite), left + pixels(from.x),
                   top + pixels(from.y));
    }
}

} // namespace

void ContactSheet::Add(std::string caption, Image picture)
{
    _cells.push_back({std::move(caption), std::move(picture)});
}

Image ContactSheet::Compose(int columns) const
{
    // Both start at 1, so that the division below also holds for a sheet without pictures.
    int width = 1;
    int height = 1;
    for (const Cell& cell : _cells) {
        width = std::max(width, cell.picture.Width());
        height = std::max(height, cell.picture.Height());
    }
    const int count = static_cast<int>(_cells.size());
    // Ten square pictures give the root of 10 * 1.6, which is 4 columns, and so 3 rows.
    if (columns == 0)
        columns = static_cast<int>(std::lround(std::sqrt(count * kSheetAspect * height / width)));
    // The upper bound is kept at 1 or more, because clamp must not get bounds that cross.
    columns = std::clamp(columns, 1, std::max(count, 1));

    const int stepX = width + kGap;
    const int stepY = height + kCaptionHeight + kGap;
    const Image backdrop = Filled(width, height, kBackdrop);
    // The rows are rounded up, and the added gap closes the right and lower edges.
    Image sheet = Filled(columns * stepX + kGap, (count + columns - 1) / columns * stepY + kGap, kInk);
    for (int i = 0; i < count; ++i) {
        const int left = i % columns * stepX + kGap;
        const int top = i / columns * stepY + kGap;
        const Image& picture = _cells[i].picture;
        sheet.Draw(backdrop, left, top);
        sheet.Draw(picture, left + (width - picture.Width()) / 2, top + (height - picture.Height()) / 2);
        Write(sheet, _cells[i].caption, left + kGap, top + height + kGap);
    }
    return sheet;
}
