#include "night_photograph.h"

#include "canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace dorvanel::assets {

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kPi = 3.14159265f;
constexpr float kTowerCentre = 670;

// The picture's pixels at a multiple of its own size. Every shape is a function of the position
// in the picture's own pixels, so that more pixels show more of it; at a factor of 1 each
// conversion is exact and gives the picture of its own size as it always was.
struct Scale {
    float factor = 1;

    // The position of the pixel's centre, of its top-left corner, or of a point within it.
    [[nodiscard]] float centre(int pixel) const {
        return (static_cast<float>(pixel) + 0.5f) / factor;
    }
    [[nodiscard]] float corner(int pixel) const { return centre(pixel) - 0.5f; }
    [[nodiscard]] float at(float pixel) const { return pixel / factor; }
    // The first of the pixels that a pixel of the picture's own size becomes.
    [[nodiscard]] int first(int ownPixel) const { return static_cast<int>(ownPixel * factor); }
};

// ---------------------------------------------------------------------------------------------
// Colour

float toLinear(float srgb8) {
    const float c = srgb8 / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float toSrgb8(float linear) {
    const float c = std::clamp(linear, 0.0f, 1.0f);
    const float encoded = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
    return encoded * 255.0f;
}

Light fromSrgb(float r, float g, float b) {
    return {toLinear(r), toLinear(g), toLinear(b)};
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float smoothStep(float edge0, float edge1, float x) {
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// ---------------------------------------------------------------------------------------------
// Sky, trees and stars

// The tree line along the bottom, open where the tower stands.
float treeLine(float x) {
    const float ragged = 24.0f * fractalNoise(x, 0, 90, 11, 5) + 5.0f * valueNoise(x, 0, 4, 12);
    const float clearing = 110.0f * smoothStep(210, 80, std::abs(x - kTowerCentre));
    return 708.0f + ragged + clearing;
}

Light skyAt(float x, float y) {
    const float height = std::pow(y / kHeight, 1.8f);
    const Light zenith = fromSrgb(5, 7, 14);
    const Light horizon = fromSrgb(19, 14, 15);
    Light sky = zenith * (1 - height) + horizon * height;
    const float blotches = 1.0f + 0.22f * fractalNoise(x, y, 260, 21, 3);
    const float dx = (x - kWidth / 2.0f) / kWidth;
    const float dy = (y - kHeight / 2.0f) / kHeight;
    const float vignette = 1.0f - 0.55f * (dx * dx + dy * dy);
    // The floodlights' own light, scattered by the air above them.
    const float lx = x - kTowerCentre;
    const float ly = (y - 800.0f) * 0.8f;
    const float haze = std::exp(-std::sqrt(lx * lx + ly * ly) / 150.0f);
    return sky * (blotches * vignette) + Light{0.085f, 0.045f, 0.018f} * haze;
}

bool isTree(float x, float y) {
    return y > treeLine(x);
}

Light treeAt(float x, float y) {
    const float spill =
        std::exp(-std::abs(x - kTowerCentre) / 55.0f) * std::exp(-(y - treeLine(x)) / 25.0f);
    const float leaves = 0.7f + 0.3f * valueNoise(x, y, 3, 31);
    return fromSrgb(3, 3, 4) + Light{0.030f, 0.017f, 0.007f} * (spill * leaves);
}

// The sky is sampled at its pixels' corners, the trees at their centres.
void paintSky(Canvas& canvas, const Scale& scale) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const float cx = scale.centre(x), cy = scale.centre(y);
            canvas.at(x, y) =
                isTree(cx, cy) ? treeAt(cx, cy) : skyAt(scale.corner(x), scale.corner(y));
        }
    }
}

void paintStar(Canvas& canvas, const Scale& scale, float cx, float cy, float brightness,
               Light tint) {
    const float sigma = 0.65f;
    for (int y = scale.first(static_cast<int>(cy) - 3); y < scale.first(static_cast<int>(cy) + 4);
         ++y) {
        for (int x = scale.first(static_cast<int>(cx) - 3);
             x < scale.first(static_cast<int>(cx) + 4); ++x) {
            if (!canvas.contains(x, y))
                continue;
            const float dx = scale.centre(x) - cx;
            const float dy = scale.centre(y) - cy;
            const float weight = std::exp(-(dx * dx + dy * dy) / (2 * sigma * sigma));
            canvas.at(x, y) = canvas.at(x, y) + tint * (brightness * weight);
        }
    }
}

void paintStars(Canvas& canvas, const Scale& scale, float towerLeft, float towerRight) {
    Dice dice(1999);
    int placed = 0;
    while (placed < 46) {
        const float x = dice.between(4, kWidth - 4);
        const float y = dice.between(4, 640);
        const float brightness = std::min(0.35f, 0.018f * std::pow(dice.uniform() + 0.02f, -0.9f));
        const float warmth = dice.uniform();
        if (x > towerLeft - 40 && x < towerRight + 40)
            continue;
        const Light tint =
            Light{0.85f, 0.9f, 1.0f} * (1 - warmth) + Light{1.0f, 0.88f, 0.72f} * warmth;
        paintStar(canvas, scale, x, y, brightness, tint);
        ++placed;
    }
}

// ---------------------------------------------------------------------------------------------
// The tower

// Material and lighting of one point of the tower.
struct Surface {
    bool solid = false;
    Light albedo;
    float shade = 1; // geometry: faces turned from the lamps are darker
    Light emission;  // light of its own: the clock face, a lit window
};

constexpr Light kStone = {0.60f, 0.50f, 0.38f};
constexpr Light kPatina = {0.26f, 0.36f, 0.31f};
constexpr Light kRecess = {0.015f, 0.013f, 0.012f};

// What a stage's front face holds besides plain stone.
enum class Feature { None, BelfryOpenings, ClockFace, Windows };

struct Stage {
    float top;
    float bottom;
    float halfWidth;
    bool ledge; // a projecting cornice: lit underneath, casting a shadow up the wall above it
    Feature feature;
};

// From the top down. The dome and what stands on it are shaped separately.
constexpr std::array<Stage, 8> kStages = {{
    {222, 232, 73, true, Feature::None},            // ring under the dome
    {232, 302, 62, false, Feature::BelfryOpenings}, // belfry
    {302, 312, 72, true, Feature::None},            // cornice
    {312, 404, 66, false, Feature::ClockFace},      // clock stage
    {404, 412, 70, true, Feature::None},            // cornice
    {412, 534, 56, false, Feature::Windows},        // upper shaft
    {534, 541, 59, true, Feature::None},            // string course
    {541, 768, 56, false, Feature::Windows},        // lower shaft
}};

class Tower {
public:
    explicit Tower(float centre) : centre_(centre) {}

    [[nodiscard]] float centre() const { return centre_; }
    [[nodiscard]] Surface surfaceAt(float x, float y) const;
    [[nodiscard]] Light lightOn(const Surface& surface, float x, float y) const;

private:
    [[nodiscard]] Surface spire(float x, float y) const;
    [[nodiscard]] Surface lantern(float x, float y) const;
    [[nodiscard]] Surface dome(float x, float y) const;
    [[nodiscard]] Surface wall(const Stage& stage, float x, float y) const;
    [[nodiscard]] Surface openings(const Stage& stage, float x, float y, Surface wall) const;
    [[nodiscard]] Surface clockFace(float x, float y, Surface wall) const;
    [[nodiscard]] float ledgeShadow(float y) const;

    float centre_;
};

Light floodlight(float x, float y, float centre) {
    const float rise = 768.0f - y;
    const float falloff = 0.13f + 1.30f * std::exp(-rise / 210.0f);
    const float across =
        0.78f + 0.22f * std::cos(std::clamp((x - centre) / 80.0f, -1.0f, 1.0f) * kPi / 2);
    float lamps = 0;
    for (const float offset : {-34.0f, 38.0f}) {
        const float dx = x - (centre + offset);
        const float dy = y - 800.0f;
        lamps += 0.55f * std::exp(-std::sqrt(dx * dx + dy * dy) / 120.0f);
    }
    const float intensity = falloff * across + lamps;
    return Light{1.0f, 0.66f, 0.36f} * intensity;
}

// Courses of dressed stone: mortar joints, stone-to-stone variation, and the dark streaks rain
// leaves running down from every ledge and sill.
float masonry(float x, float y) {
    const int course = static_cast<int>(y / 8.0f);
    const float stagger = 11.0f * static_cast<float>(course % 2) + 3.0f * valueNoise(0, y, 8, 43);
    const float joint = std::fmod(x + stagger, 22.0f);
    const auto stone = static_cast<float>(static_cast<int>((x + stagger) / 22.0f));
    float m = 1.0f + 0.07f * valueNoise(stone, static_cast<float>(course), 1, 44) +
              0.08f * fractalNoise(x, y, 28, 41, 3) + 0.05f * valueNoise(x, y, 2.5f, 42);
    if (std::fmod(y, 8.0f) < 1.0f)
        m *= 0.86f;
    if (joint < 1.0f)
        m *= 0.90f;
    const float streaks = std::max(0.0f, fractalNoise(x, y * 0.04f, 5, 45, 2));
    return m * (1.0f - 0.35f * streaks);
}

Surface Tower::spire(float x, float y) const {
    const float dx = std::abs(x - centre_);
    const float ballY = 97;
    const bool ball = (dx * dx + (y - ballY) * (y - ballY)) < 5.5f * 5.5f;
    const bool rod = y >= 62 && y < 110 && dx < 1.2f + (y - 62) / 48.0f * 2.0f;
    if (!ball && !rod)
        return {};
    return {true, Light{0.55f, 0.45f, 0.25f}, 0.6f, {}};
}

Surface Tower::lantern(float x, float y) const {
    const float dx = std::abs(x - centre_);
    if (y < 110 || y >= 142)
        return {};
    const float cap =
        y < 120 ? 14.0f * std::sqrt(clamp01(1 - (120 - y) / 10.0f * ((120 - y) / 10.0f))) : 14.0f;
    if (dx >= cap)
        return {};
    Surface s{true, y < 120 ? kPatina : kStone * masonry(x, y), y < 120 ? 0.55f : 0.8f, {}};
    if (y >= 124 && y < 138 && std::abs(dx - 6.5f) < 2.0f)
        s.albedo = kRecess;
    return s;
}

Surface Tower::dome(float x, float y) const {
    constexpr float base = 222;
    constexpr float height = 82;
    constexpr float radius = 68;
    const float t = (base - y) / height; // 0 at the foot, 1 at the crown
    if (t < 0 || t > 1)
        return {};
    const float halfWidth = radius * std::pow(1 - t * t, 0.62f);
    const float u = (x - centre_) / halfWidth;
    if (std::abs(u) >= 1)
        return {};
    // Normal of a surface of revolution, lit from the lamps below and in front.
    const float h = std::sqrt(1 - t * t);
    const float nx = u * h;
    const float ny = t;
    const float nz = std::sqrt(1 - u * u) * h;
    const float lx = -0.12f, ly = -0.50f, lz = 0.86f;
    const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
    const float azimuth = std::asin(u);
    const float ribPhase = std::fmod(azimuth / (kPi / 8) + 8.5f, 1.0f) - 0.5f;
    const float rib = std::exp(-ribPhase * ribPhase / 0.004f);
    const float streaks = 1.0f + 0.12f * fractalNoise(x * 3, y * 0.5f, 20, 51, 3);
    return {true, kPatina * ((0.82f + 0.45f * rib) * streaks), 0.05f + 1.1f * diffuse, {}};
}

Surface Tower::wall(const Stage& stage, float x, float y) const {
    const float dx = x - centre_;
    if (std::abs(dx) >= stage.halfWidth)
        return {};
    Surface s{true, kStone * masonry(x, y), 1.0f, {}};
    // The right-hand side face, turned away from the lamps.
    if (dx > stage.halfWidth * 0.62f)
        s.shade = 0.38f;
    if (stage.ledge) {
        const float depth = (y - stage.top) / (stage.bottom - stage.top);
        s.shade *= depth > 0.55f ? 1.3f : 0.55f;
    }
    return openings(stage, x, y, s);
}

// Arched windows and belfry openings: a rectangle under a half circle.
bool insideArch(float x, float y, float cx, float top, float bottom, float halfWidth) {
    const float dx = x - cx;
    if (std::abs(dx) >= halfWidth || y >= bottom)
        return false;
    const float springLine = top + halfWidth;
    if (y >= springLine)
        return true;
    const float dy = springLine - y;
    return dx * dx + dy * dy < halfWidth * halfWidth;
}

Surface Tower::openings(const Stage& stage, float x, float y, Surface wall) const {
    const float face = centre_ - stage.halfWidth * 0.19f; // middle of the front face
    if (stage.feature == Feature::BelfryOpenings) {
        for (const float offset : {-22.0f, 22.0f}) {
            if (insideArch(x, y, face + offset, 244, 294, 10))
                return {true, kRecess, 1, Light{0.004f, 0.0025f, 0.0012f}};
        }
    }
    if (stage.feature == Feature::ClockFace)
        return clockFace(x, y, wall);
    if (stage.feature == Feature::Windows) {
        for (const float top : {440.0f, 570.0f}) {
            for (const float offset : {-17.0f, 17.0f}) {
                const float cx = face + offset;
                if (insideArch(x, y, cx, top, top + 56, 6.5f)) {
                    // The jamb on the right of the opening faces the lamps on the left.
                    if (x > cx + 4.5f)
                        return {true, kStone, 0.55f, {}};
                    const bool lit = top == 570.0f && offset < 0;
                    return {true, kRecess, 1, lit ? Light{0.05f, 0.03f, 0.012f} : Light{}};
                }
                // The sill sticks out and catches the light from below.
                if (std::abs(x - cx) < 9.5f && y >= top + 56 && y < top + 59)
                    return {true, kStone, y >= top + 57.5f ? 1.45f : 0.7f, {}};
            }
        }
    }
    return wall;
}

// A backlit dial: cream glass, a dark bezel, twelve hour marks and two hands at twenty to nine.
Surface Tower::clockFace(float x, float y, Surface wall) const {
    const float cx = centre_ - 66 * 0.19f;
    const float cy = 357;
    const float dx = x - cx;
    const float dy = y - cy;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r >= 38)
        return wall;
    if (r >= 33)
        return {true, Light{0.07f, 0.06f, 0.05f}, 1, {}};
    const Surface dark{true, Light{0.03f, 0.03f, 0.03f}, 1, {}};
    const float angle = std::atan2(dx, -dy); // clockwise from twelve
    const float hourPhase = std::fmod(angle / (kPi / 6) + 12.5f, 1.0f) - 0.5f;
    if (r > 25 && r < 31 && std::abs(hourPhase) * r * (kPi / 6) < 1.3f)
        return dark;
    const auto onHand = [&](float handAngle, float length, float width) {
        const float hx = std::sin(handAngle);
        const float hy = -std::cos(handAngle);
        const float along = dx * hx + dy * hy;
        const float across = std::abs(dx * hy - dy * hx);
        return along > -4 && along < length && across < width / 2;
    };
    const float minute = 40.0f / 60.0f * 2 * kPi;
    const float hour = (8.0f + 40.0f / 60.0f) / 12.0f * 2 * kPi;
    if (onHand(minute, 27, 2.2f) || onHand(hour, 18, 3.6f) || r < 2.5f)
        return dark;
    return {true, Light{0.80f, 0.76f, 0.64f}, 0.4f, Light{0.62f, 0.55f, 0.38f}};
}

// Lit from below, each cornice throws its shadow up the wall that stands on it.
float Tower::ledgeShadow(float y) const {
    float shadow = 1;
    for (const Stage& stage : kStages) {
        if (stage.ledge && y < stage.top && y > stage.top - 34)
            shadow = std::min(shadow, 0.30f + 0.70f * smoothStep(0, 34, stage.top - y));
    }
    return shadow;
}

Surface Tower::surfaceAt(float x, float y) const {
    for (const Stage& stage : kStages) {
        if (y >= stage.top && y < stage.bottom)
            return wall(stage, x, y);
    }
    if (Surface s = dome(x, y); s.solid)
        return s;
    if (Surface s = lantern(x, y); s.solid)
        return s;
    return spire(x, y);
}

Light Tower::lightOn(const Surface& surface, float x, float y) const {
    const Light lamp = floodlight(x, y, centre_) * (surface.shade * ledgeShadow(y));
    return surface.albedo * lamp + surface.emission;
}

// Three by three samples a pixel, so that the outline is as soft as a lens makes it.
void paintTower(Canvas& canvas, const Scale& scale, const Tower& tower) {
    constexpr int samples = 3;
    const float right = (tower.centre() + 80) * scale.factor;
    for (int y = scale.first(56); y < canvas.height(); ++y) {
        for (int x = scale.first(static_cast<int>(tower.centre()) - 80); x < right; ++x) {
            Light sum;
            int covered = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const float px = scale.at(x + (sx + 0.5f) / samples);
                    const float py = scale.at(y + (sy + 0.5f) / samples);
                    if (isTree(px, py))
                        continue;
                    const Surface surface = tower.surfaceAt(px, py);
                    if (!surface.solid)
                        continue;
                    sum = sum + tower.lightOn(surface, px, py);
                    ++covered;
                }
            }
            if (covered == 0)
                continue;
            const float coverage = static_cast<float>(covered) / (samples * samples);
            canvas.at(x, y) = canvas.at(x, y) * (1 - coverage) + sum * (1.0f / (samples * samples));
        }
    }
}

// Light scattered by the air and the lens around everything bright.
void addGlow(Canvas& canvas, const Scale& scale) {
    Canvas bright(canvas.width(), canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Light c = canvas.at(x, y);
            const float luminance = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
            bright.at(x, y) = luminance > 0.04f ? c : Light{};
        }
    }
    Canvas wide = bright;
    bright.blur(14 * scale.factor);
    wide.blur(70 * scale.factor);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x)
            canvas.at(x, y) = canvas.at(x, y) + bright.at(x, y) * 0.16f + wide.at(x, y) * 0.22f;
    }
}

// ---------------------------------------------------------------------------------------------
// The camera's date imprint

// Segments a to g of a seven-segment digit, as bits 0 to 6.
constexpr std::array<std::uint8_t, 10> kDigitSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                         0x6D, 0x7D, 0x07, 0x7F, 0x6F};

float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float vx = bx - ax, vy = by - ay;
    const float t = clamp01(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy));
    const float dx = px - (ax + t * vx), dy = py - (ay + t * vy);
    return std::sqrt(dx * dx + dy * dy);
}

struct Segment {
    float ax, ay, bx, by;
};

// A digit cell of 15 by 27 pixels; the caller slants it.
constexpr std::array<Segment, 7> kSegments = {{
    {3, 1.5f, 12, 1.5f},    // a
    {13.5f, 3, 13.5f, 12},  // b
    {13.5f, 15, 13.5f, 24}, // c
    {3, 25.5f, 12, 25.5f},  // d
    {1.5f, 15, 1.5f, 24},   // e
    {1.5f, 3, 1.5f, 12},    // f
    {3, 13.5f, 12, 13.5f},  // g
}};

float advance(char c) {
    return c == '\'' ? 8 : c == ' ' ? 12 : 21;
}

void paintImprint(Canvas& canvas, const Scale& scale) {
    constexpr std::string_view text = "'97 10 26";
    constexpr float right = 950;
    constexpr float top = 676;
    constexpr float slant = 0.14f;
    constexpr float thickness = 3.4f;
    float width = 0;
    for (const char c : text)
        width += advance(c);
    Canvas glyphs(canvas.width(), canvas.height());
    float left = right - width;
    for (const char c : text) {
        std::vector<Segment> lit;
        if (c == '\'')
            lit.push_back({3, 1, 2, 8});
        if (c >= '0' && c <= '9') {
            for (int bit = 0; bit < 7; ++bit) {
                if (kDigitSegments[c - '0'] >> bit & 1)
                    lit.push_back(kSegments[bit]);
            }
        }
        for (int y = scale.first(static_cast<int>(top) - 4); y < (top + 32) * scale.factor; ++y) {
            for (int x = scale.first(static_cast<int>(left) - 2); x < (left + 22) * scale.factor;
                 ++x) {
                const float py = scale.centre(y) - top;
                const float px = scale.centre(x) - left - slant * (27 - py);
                // The edge ramps over one pixel of the picture, whatever its scale.
                float coverage = 0;
                for (const Segment& s : lit)
                    coverage = std::max(coverage,
                                        clamp01((thickness / 2 + 0.5f / scale.factor -
                                                 segmentDistance(px, py, s.ax, s.ay, s.bx, s.by)) *
                                                scale.factor));
                glyphs.at(x, y) = glyphs.at(x, y) + Light{coverage, coverage, coverage};
            }
        }
        left += advance(c);
    }
    Canvas bloom = glyphs;
    glyphs.blur(0.7f * scale.factor);
    bloom.blur(3.5f * scale.factor);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const float core = glyphs.at(x, y).r;
            const float halo = bloom.at(x, y).r;
            canvas.at(x, y) = canvas.at(x, y) + Light{1.25f, 0.36f, 0.035f} * core +
                              Light{0.30f, 0.055f, 0.004f} * halo;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The sensor

// Converts to eight bits with the grain of a long exposure: luminance noise that grows with the
// signal, colour noise, and a few hot pixels.
// The grain is the same in every pixel at every scale, as a sensor with more, smaller pixels
// would give it.
RgbImage develop(const Canvas& canvas) {
    const int width = canvas.width();
    const int height = canvas.height();
    RgbImage image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 3)};
    Dice dice(20261213);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Light c = canvas.at(x, y);
            const std::array<float, 3> encoded = {toSrgb8(c.r), toSrgb8(c.g), toSrgb8(c.b)};
            const float mean = (encoded[0] + encoded[1] + encoded[2]) / 3;
            const float grain = dice.gaussian() * (2.8f + 0.18f * std::sqrt(mean));
            for (int channel = 0; channel < 3; ++channel) {
                const float value = encoded[channel] + grain + 2.2f * dice.gaussian();
                image.bytes[(std::size_t(y) * width + x) * 3 + channel] =
                    static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
            }
        }
    }
    for (int i = 0; i < 70; ++i) {
        const int x = static_cast<int>(dice.between(0, static_cast<float>(width)));
        const int y = static_cast<int>(dice.between(0, static_cast<float>(height)));
        const int channel = static_cast<int>(dice.between(0, 3));
        auto& byte = image.bytes[(std::size_t(y) * width + x) * 3 + channel];
        byte = static_cast<std::uint8_t>(std::min(255.0f, byte + dice.between(25, 110)));
    }
    return image;
}

} // namespace

RgbImage renderNightPhotograph(int factor) {
    const Scale scale{static_cast<float>(factor)};
    Canvas canvas(kWidth * factor, kHeight * factor);
    const Tower tower(kTowerCentre);
    paintSky(canvas, scale);
    paintStars(canvas, scale, tower.centre() - 75, tower.centre() + 75);
    paintTower(canvas, scale, tower);
    addGlow(canvas, scale);
    paintImprint(canvas, scale);
    return develop(canvas);
}

} // namespace dorvanel::assets
