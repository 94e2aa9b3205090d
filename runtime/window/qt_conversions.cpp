#include "qt_conversions.h"

#include <cstdint>
#include <fontconfig/fontconfig.h>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace dorvanel {

namespace {

// The family fontconfig chooses for a family name (and sans-serif after it, as the style hint
// asks) for a U.S. English reader. The window's texts are the program's own and U.S. English in
// every locale; left to the locale, a Japanese or Chinese one would give a CJK font's Latin
// letters, other line heights, and so another picture from the same run.
QString matchEnglishFamily(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("en"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* matched = nullptr;
    QString chosen = QString::fromUtf8(family); // Qt's own choice, should fontconfig have none
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
        chosen = QString::fromUtf8(reinterpret_cast<const char*>(matched));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return chosen;
}

// Each family is matched once: the window's three fonts share one, and every match adds to the
// start-up. Movies draw their frames on a thread of their own, hence the lock.
QString englishFamily(const char* family) {
    static std::mutex guard;
    static std::map<std::string, QString, std::less<>> chosen;
    const std::lock_guard lock(guard);
    const auto known = chosen.find(std::string_view(family));
    if (known != chosen.end())
        return known->second;
    return chosen.emplace(family, matchEnglishFamily(family)).first->second;
}

} // namespace

QColor toQColor(ColourValue value) {
    // -1, the colour of a place outside the area, draws as white: only the low 24 bits count.
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<int>(bits & 0xFF), static_cast<int>(bits >> 8 & 0xFF),
            static_cast<int>(bits >> 16 & 0xFF)};
}

ColourValue toColourValue(QRgb rgb) {
    return static_cast<ColourValue>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}

QFont toQFont(const FontSettings& settings) {
    QFont font(englishFamily(settings.family));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(settings.pointSize);
    font.setWeight(static_cast<QFont::Weight>(settings.weight));
    font.setItalic(settings.italic);
    font.setUnderline(settings.underline);
    font.setStrikeOut(settings.strikeOut);
    return font;
}

QSize clientSize(const FormSettings& settings) {
    return {toPixels(settings.client.width), toPixels(settings.client.height)};
}

QRect fieldRect(const TextFieldSettings& settings) {
    const PixelRect bounds = toPixels(settings.bounds);
    return {bounds.left, bounds.top, bounds.width, bounds.height};
}

DrawingSurface::Style drawingStyle(const FormSettings& settings) {
    return {toQColor(settings.background), toQColor(settings.textColour), settings.penWidth,
            toQFont(settings.font)};
}

} // namespace dorvanel
