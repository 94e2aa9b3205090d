#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace dorvanel::assets {

// Linear light, 1.0 being a white that just does not clip.
struct Light {
    float r = 0;
    float g = 0;
    float b = 0;
};

[[nodiscard]] inline Light operator+(Light a, Light b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
[[nodiscard]] inline Light operator*(Light a, float k) {
    return {a.r * k, a.g * k, a.b * k};
}
[[nodiscard]] inline Light operator*(Light a, Light b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Light& at(int x, int y) { return pixels_[y * width_ + x]; }
    [[nodiscard]] const Light& at(int x, int y) const { return pixels_[y * width_ + x]; }
    [[nodiscard]] bool contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }

    // Three box blurs in a row come close to a Gaussian of the given spread.
    void blur(float sigma);

private:
    // One pass of the box blur along every row, or along every column.
    void boxBlurLines(int radius, bool alongRows);

    int width_;
    int height_;
    std::vector<Light> pixels_;
};

// std::mt19937 is the same everywhere; the standard's distributions are not, so the few needed
// are written out here to keep the assets identical from one build to the next.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    [[nodiscard]] float uniform() { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }
    [[nodiscard]] float between(float low, float high) { return low + (high - low) * uniform(); }
    [[nodiscard]] float gaussian();

private:
    std::mt19937 engine_;
};

// Smooth noise in -1..1 with features about `scale` pixels across, from a hashed lattice.
[[nodiscard]] float valueNoise(float x, float y, float scale, std::uint32_t seed);
// Several octaves of it, finer ones weaker.
[[nodiscard]] float fractalNoise(float x, float y, float scale, std::uint32_t seed, int octaves);

} // namespace dorvanel::assets
