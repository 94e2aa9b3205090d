/*
 * Holds the asset generator's floating-point canvas and its random and noise sources. blur runs
 * three box passes over the rows and then the columns; each line is copied out, swept with a
 * running sum and written back. The noise functions blend hashed lattice values, so the same seed
 * and point always give the same result.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace dorvanel::assets {

namespace {

// Widths of three box filters whose succession has the variance of a Gaussian of spread sigma.
int boxRadius(float sigma) {
    // Never below 1, so even a very small sigma averages each pixel with one neighbour on each
    // side; for example, sigma 3 gives a width of about 6.08 and a radius of 3.
    const float width = std::sqrt(4.0f * sigma * sigma + 1.0f);
    return std::max(1, static_cast<int>(std::lround((width - 1.0f) / 2.0f)));
}

template <typename Get, typename Set>
void boxLine(int length, int radius, Get get, Set set, std::vector<Light>& line) {
    // The line is copied out first, because set writes into the same cells; without the copy,
    // later sums would read values already blurred.
    line.resize(length);
    for (int i = 0; i < length; ++i)
        line[i] = get(i);
    Light sum;
    // Positions past either end repeat the end pixel, so the edges are not darkened by missing
    // neighbours.
    const auto sample = [&](int i) { return line[std::clamp(i, 0, length - 1)]; };
    for (int i = -radius; i <= radius; ++i)
        sum = sum + sample(i);
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int i = 0; i < length; ++i) {
        set(i, sum * scale);
        // Slides the window one place: it adds the sample entering on the right and takes off the
        // one leaving on the left, so each pixel costs the same whatever the radius.
        sum = sum + sample(i + radius + 1) + sample(i - radius) * -1.0f;
    }
}

std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float lattice(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    // The top 24 bits scaled by 2^-23 span 0 to just under 2, so the result lies from -1 up to
    // just under 1.
    return static_cast<float>(hash(x, y, seed) >> 8) * 0x1p-23f - 1.0f;
}

float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

void Canvas::blur(float sigma) {
    const int radius = boxRadius(sigma / std::sqrt(3.0f));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurLines(radius, true);
        boxBlurLines(radius, false);
    }
}

void Canvas::boxBlurLines(int radius, bool alongRows) {
    const int lines = alongRows ? height_ : width_;
    const int length = alongRows ? width_ : height_;
    std::vector<Light> line;
    for (int across = 0; across < lines; ++across) {
        const auto cell = [&](int along) -> Light& {
            return alongRows ? at(along, across) : at(across, along);
        };
        boxLine(
            length, radius, [&](int along) { return cell(along); },
            [&](int along, Light value) { cell(along) = value; }, line);
    }
}

float Dice::gaussian() {
    // This is the Box–Muller transform; u is kept above 0, since the log of 0 has no finite value.
    const float u = std::max(uniform(), 0x1p-24f);
    const float v = uniform();
    return std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
}

float valueNoise(float x, float y, float scale, std::uint32_t seed) {
    const float fx = x / scale;
    const float fy = y / scale;
    const auto ix = static_cast<std::int32_t>(std::floor(fx));
    const auto iy = static_cast<std::int32_t>(std::floor(fy));
    const float tx = smooth(fx - static_cast<float>(ix));
    const float ty = smooth(fy - static_cast<float>(iy));
    const float top = std::lerp(lattice(ix, iy, seed), lattice(ix + 1, iy, seed), tx);
    const float bottom = std::lerp(lattice(ix, iy + 1, seed), lattice(ix + 1, iy + 1, seed), tx);
    return std::lerp(top, bottom, ty);
}

float fractalNoise(float x, float y, float scale, std::uint32_t seed, int octaves) {
    float sum = 0;
    float weight = 1;
    float total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * valueNoise(x, y, scale, seed + static_cast<std::uint32_t>(octave));
        total += weight;
        weight *= 0.5f;
        scale *= 0.5f;
    }
    return sum / total;
}

} // namespace dorvanel::assets
