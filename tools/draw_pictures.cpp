// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the game's fourteen pictures, 64 × 64 each: eight card faces, each a shape of its own
// (star, heart, moon, drop, leaf, sun, bell, fish) so that they differ by outline alone, and
// six card backs of clearly different patterns.
// Usage: draw_pictures FOLDER   (writes FOLDER/2.jpg, FOLDER/3.bmp … 9.bmp, FOLDER/1/1.jpg … 6.jpg)
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int Side = 64;
constexpr int Samples = 4; // per pixel and axis: edges are smoothed over 16 samples
constexpr double Pi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

Rgb hex(std::uint32_t value)
{
    return {static_cast<double>(value >> 16 & 0xFF), static_cast<double>(value >> 8 & 0xFF),
            static_cast<double>(value & 0xFF)};
}

Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

using Scene = std::function<Rgb(double x, double y)>;
using Shape = std::function<bool(double x, double y)>;

// 8-bit rows of red, green, blue, top row first.
using Picture = std::vector<std::uint8_t>;

Picture render(const Scene& scene)
{
    Picture out;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            Rgb sum{0, 0, 0};
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const Rgb c = scene(x + (sx + 0.5) / Samples, y + (sy + 0.5) / Samples);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            constexpr double n = Samples * Samples;
            for (double channel : {sum.r / n, sum.g / n, sum.b / n})
                out.push_back(static_cast<std::uint8_t>(std::clamp(std::lround(channel), 0L, 255L)));
        }
    return out;
}

// --- Shapes: inside tests in picture coordinates (x right, y down, 0..64). ---

bool inCircle(double x, double y, double cx, double cy, double r)
{
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool inEllipse(double x, double y, double cx, double cy, double rx, double ry)
{
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

bool inPolygon(double x, double y, const std::vector<std::array<double, 2>>& points)
{
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const auto [xi, yi] = points[i];
        const auto [xj, yj] = points[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

std::vector<std::array<double, 2>> starPoints(double cx, double cy, double outer, double inner, int tips, double turn)
{
    std::vector<std::array<double, 2>> points;
    for (int i = 0; i < 2 * tips; ++i) {
        const double angle = turn + i * Pi / tips;
        const double radius = i % 2 == 0 ? outer : inner;
        points.push_back({cx + radius * std::sin(angle), cy - radius * std::cos(angle)});
    }
    return points;
}

Shape star()
{
    const auto points = starPoints(32, 34, 27, 11.5, 5, 0);
    return [=](double x, double y) { return inPolygon(x, y, points); };
}

Shape heart()
{
    return [](double x, double y) {
        const double u = (x - 32) / 22.0;
        const double v = -(y - 31) / 22.0; // up
        const double a = u * u + v * v - 1;
        return a * a * a - u * u * v * v * v <= 0;
    };
}

Shape moon()
{
    return [](double x, double y) {
        return inCircle(x, y, 30, 32, 25) && !inCircle(x, y, 42, 25, 21);
    };
}

Shape drop()
{
    // A circle below and the two tangents from the tip above it.
    constexpr double cx = 32, cy = 41, r = 17, tipY = 6;
    const double d = cy - tipY;
    const double touch = std::asin(r / d); // angle of the tangents at the tip
    const double tangentY = tipY + std::cos(touch) * std::cos(touch) * d;
    const double halfWidth = std::tan(touch) * (tangentY - tipY);
    return [=](double x, double y) {
        if (inCircle(x, y, cx, cy, r))
            return true;
        if (y < tipY || y > tangentY)
            return false;
        return std::abs(x - cx) <= halfWidth * (y - tipY) / (tangentY - tipY);
    };
}

Shape leaf()
{
    // Two arcs meeting at the tips, turned 45 degrees, and a short stem.
    return [](double x, double y) {
        const double u = ((x - 32) + (y - 32)) / std::sqrt(2.0);
        const double v = ((x - 32) - (y - 32)) / std::sqrt(2.0);
        const bool blade = inCircle(u, v, 0, 17, 31) && inCircle(u, v, 0, -17, 31);
        const bool stem = u > 20 && u < 30 && std::abs(v) < 1.8;
        return blade || stem;
    };
}

Shape sun()
{
    const auto rays = starPoints(32, 32, 29, 17, 12, 0);
    return [=](double x, double y) { return inCircle(x, y, 32, 32, 15) || inPolygon(x, y, rays); };
}

Shape bell()
{
    return [](double x, double y) {
        const bool dome = inCircle(x, y, 32, 23, 14) && y <= 23;
        // The sides flare from the dome's width at y 23 to the rim at y 47.
        const double t = std::clamp((y - 23) / 24.0, 0.0, 1.0);
        const double half = 14 + 9 * t * t;
        const bool body = y >= 23 && y <= 48 && std::abs(x - 32) <= half;
        const bool rim = y >= 46 && y <= 51 && std::abs(x - 32) <= 25;
        const bool clapper = inCircle(x, y, 32, 54, 5);
        const bool handle = inCircle(x, y, 32, 8, 4.5);
        return dome || body || rim || clapper || handle;
    };
}

Shape fish()
{
    return [](double x, double y) {
        const bool body = inEllipse(x, y, 27, 32, 20, 13);
        const bool tail = inPolygon(x, y, {{{42, 32}, {60, 18}, {56, 32}, {60, 46}}});
        const bool fin = inPolygon(x, y, {{{20, 21}, {30, 11}, {34, 21}}});
        const bool eye = inCircle(x, y, 17, 28, 2.6);
        return (body || tail || fin) && !eye;
    };
}

// A face: the shape filled with a colour that lightens towards the top, a dark outline of
// about two pixels, on a pale card with a thin frame.
Scene face(Shape shape, std::uint32_t fill, std::uint32_t background)
{
    const Rgb fillColour = hex(fill);
    const Rgb outline = mix(hex(fill), hex(0x202020), 0.65);
    const Rgb card = hex(background);
    const Rgb frame = mix(card, hex(0x000000), 0.25);
    return [=](double x, double y) {
        if (x < 1 || y < 1 || x > Side - 1 || y > Side - 1)
            return frame;
        if (!shape(x, y))
            return mix(card, hex(0xFFFFFF), 0.35 * (1 - y / Side));
        for (int i = 0; i < 8; ++i) {
            const double angle = i * Pi / 4;
            if (!shape(x + 2.0 * std::cos(angle), y + 2.0 * std::sin(angle)))
                return outline;
        }
        return mix(fillColour, hex(0xFFFFFF), 0.35 * (1 - y / Side));
    };
}

// --- Card backs: a frame around a pattern. ---

Scene back(std::uint32_t frameColour, std::function<Rgb(double, double)> pattern)
{
    const Rgb frame = hex(frameColour);
    const Rgb light = mix(frame, hex(0xFFFFFF), 0.55);
    return [=](double x, double y) {
        const double edge = std::min({x, y, Side - x, Side - y});
        if (edge < 3)
            return frame;
        if (edge < 4)
            return light;
        return pattern(x, y);
    };
}

std::vector<Scene> backs()
{
    std::vector<Scene> scenes;
    // 1: a blue lattice of diamonds.
    scenes.push_back(back(0x123C7A, [](double x, double y) {
        const double u = std::fmod(x + y + 640, 12.0);
        const double v = std::fmod(x - y + 640, 12.0);
        const bool line = u < 1.6 || v < 1.6;
        return line ? hex(0xEAF2FF) : ((static_cast<int>((x + y + 640) / 12) + static_cast<int>((x - y + 640) / 12)) % 2 == 0 ? hex(0x2A62B8) : hex(0x3D7BD6));
    }));
    // 2: red and cream diagonal stripes.
    scenes.push_back(back(0x7A1616, [](double x, double y) {
        return std::fmod(x - y + 640, 10.0) < 5 ? hex(0xC62E2E) : hex(0xFFF1E0);
    }));
    // 3: yellow dots on green.
    scenes.push_back(back(0x0F4D2E, [](double x, double y) {
        const double cx = std::floor(x / 10) * 10 + 5 + (static_cast<int>(y / 10) % 2) * 5;
        const double cy = std::floor(y / 10) * 10 + 5;
        const bool dot = inCircle(x, y, cx, cy, 3) || inCircle(x, y, cx - 10, cy, 3);
        return dot ? hex(0xF5D547) : hex(0x1F8A52);
    }));
    // 4: purple rings around the centre.
    scenes.push_back(back(0x3B1A5A, [](double x, double y) {
        const double r = std::hypot(x - 32, y - 32);
        return std::fmod(r, 8.0) < 4 ? hex(0x7B3FB0) : hex(0xE6D6F5);
    }));
    // 5: orange waves.
    scenes.push_back(back(0x7A3A05, [](double x, double y) {
        const double wave = y + 3 * std::sin(x * 2 * Pi / 16);
        return std::fmod(wave + 640, 9.0) < 4.5 ? hex(0xF08A24) : hex(0xFFE3B8);
    }));
    // 6: a teal and navy checkerboard.
    scenes.push_back(back(0x0B2440, [](double x, double y) {
        const bool dark = (static_cast<int>((x - 4) / 7) + static_cast<int>((y - 4) / 7)) % 2 == 0;
        return dark ? hex(0x163A66) : hex(0x3FB7B0);
    }));
    return scenes;
}

// --- Files. ---

void writeJpeg(const std::filesystem::path& file, const Picture& picture)
{
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = Side;
    encoder.image_height = Side;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 92, TRUE);
    for (int i = 0; i < encoder.num_components; ++i) // full colour resolution: crisp edges
        encoder.comp_info[i].h_samp_factor = encoder.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        auto* row = const_cast<JSAMPLE*>(picture.data() + encoder.next_scanline * Side * 3);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(buffer), static_cast<std::streamsize>(size));
    jpeg_destroy_compress(&encoder);
    std::free(buffer);
}

void put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// A 24-bit Windows bitmap with a 40-byte header, rows bottom first.
void writeBmp(const std::filesystem::path& file, const Picture& picture)
{
    constexpr std::uint32_t rowBytes = Side * 3; // a multiple of four already
    constexpr std::uint32_t offset = 14 + 40;
    std::string out = "BM";
    put(out, offset + rowBytes * Side, 4);
    put(out, 0, 4);
    put(out, offset, 4);
    for (std::uint32_t field : {40u, std::uint32_t{Side}, std::uint32_t{Side}})
        put(out, field, 4);
    put(out, 1, 2);
    put(out, 24, 2);
    for (std::uint32_t field : {0u, rowBytes * Side, 2835u, 2835u, 0u, 0u})
        put(out, field, 4);
    for (int y = Side - 1; y >= 0; --y)
        for (int x = 0; x < Side; ++x) {
            const std::uint8_t* p = &picture[static_cast<std::size_t>((y * Side + x) * 3)];
            out += static_cast<char>(p[2]);
            out += static_cast<char>(p[1]);
            out += static_cast<char>(p[0]);
        }
    std::ofstream(file, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: draw_pictures FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder / "1");

    // Colours from a palette that colour-blind eyes keep apart; the shapes tell them apart
    // anyway. File 2 is a JPEG, 3 to 9 are bitmaps.
    const Scene faces[] = {
        face(star(), 0xF0C419, 0xFFF8E6),  // 2: star, yellow
        face(heart(), 0xD8343C, 0xFDEEEE), // 3: heart, red
        face(moon(), 0x4A6FD8, 0xEEF1FB),  // 4: moon, blue
        face(drop(), 0x3AA7E0, 0xEDF7FC),  // 5: drop, sky blue
        face(leaf(), 0x2E9E5B, 0xEEF8F1),  // 6: leaf, green
        face(sun(), 0xF28A1E, 0xFFF4E8),   // 7: sun, orange
        face(bell(), 0xB98A2E, 0xFBF5EA),  // 8: bell, brass
        face(fish(), 0xB45BC4, 0xF7EEF9),  // 9: fish, purple
    };
    writeJpeg(folder / "2.jpg", render(faces[0]));
    for (int i = 1; i < 8; ++i)
        writeBmp(folder / (std::to_string(i + 2) + ".bmp"), render(faces[i]));
    const std::vector<Scene> cardBacks = backs();
    for (std::size_t i = 0; i < cardBacks.size(); ++i)
        writeJpeg(folder / "1" / (std::to_string(i + 1) + ".jpg"), render(cardBacks[i]));
    return 0;
}
