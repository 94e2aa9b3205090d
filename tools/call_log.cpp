/*
 * Wraps a window's form so that each call is written as one JSON object per line, tagged with the
 * current step, and then passed on to the form. Point counts a new step, forwards the call and
 * logs the colour it got back. Circle, Print and field text are logged first and forwarded after.
 * Print also records the surface's current print position. Writes to a field go through
 * LoggedField, which logs through its owning CallLog and then sets the real field.
 */
#include "call_log.h"

#include "display_text.h"

#include <charconv>
#include <cmath>

namespace dorvanel {

namespace {

template <typename Real>
std::string shortest(Real value) {
    // Only non-finite values become null; every finite value is written in full.
    if (!std::isfinite(value))
        return "null"; // the runtime lets no such value through; JSON has no word for it
    char buffer[64];
    // With no precision given, to_chars writes the shortest text that reads back to the same
    // value, so 0.1f comes out as "0.1". Sixty-four bytes is room enough for the longest double.
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), value).ptr;
    return {std::begin(buffer), end};
}

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Int16:
        return "int16";
    case Kind::Int32:
        return "int32";
    case Kind::Single:
        return "single";
    case Kind::Double:
        return "double";
    case Kind::Date:
        return "date";
    }
    // Reached only by a value outside the named kinds.
    return "double";
}

// Whole numbers as themselves, singles as singles; doubles and dates alike as doubles.
std::string valueText(DynamicNumber value) {
    // Both whole kinds widen to 32 bits, so an Int16 of -5 is written as -5.
    if (value.kind() == Kind::Int16 || value.kind() == Kind::Int32)
        return std::to_string(value.asInt32());
    if (value.kind() == Kind::Single)
        return jsonNumber(value.asSingle());
    return jsonNumber(value.numericValue());
}

} // namespace

std::string jsonNumber(float value) {
    return shortest(value);
}

std::string jsonNumber(double value) {
    return shortest(value);
}

std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

CallLog::CallLog(SurfaceForm& target, std::FILE* out)
    : ForwardingForm(target), surface_(target), out_(out), text1_(*this, target.Text1(), "Text1"),
      text2_(*this, target.Text2(), "Text2") {}

ColourValue CallLog::Point(float x, float y) {
    // The count rises before the call is forwarded, so the first Point is step 1. Anything logged
    // before it carries step 0.
    ++step_;
    const ColourValue colour = target().Point(x, y);
    writeLine(R"("call":"Point","x":)" + jsonNumber(x) + R"(,"y":)" + jsonNumber(y) +
              R"(,"colour":)" + std::to_string(colour));
    return colour;
}

void CallLog::Circle(float x, float y, float radius, ColourValue colour, float aspect) {
    writeLine(R"("call":"Circle","x":)" + jsonNumber(x) + R"(,"y":)" + jsonNumber(y) +
              R"(,"radius":)" + jsonNumber(radius) + R"(,"colour":)" + std::to_string(colour) +
              R"(,"aspect":)" + jsonNumber(aspect));
    target().Circle(x, y, radius, colour, aspect);
}

void CallLog::Print(DynamicNumber value) {
    writeLine(R"("call":"Print","kind":")" + std::string(kindName(value.kind())) + R"(","value":)" +
              valueText(value) + R"(,"text":)" + jsonString(displayText(value)) + R"(,"x":)" +
              jsonNumber(surface_.currentX()) + R"(,"y":)" + jsonNumber(surface_.currentY()));
    target().Print(value);
}

void CallLog::LoggedField::setText(std::string_view text) {
    log_.writeLine(R"("call":"Text","field":")" + std::string(name_) + R"(","text":)" +
                   jsonString(text));
    target_.setText(text);
}

void CallLog::writeLine(const std::string& fields) {
    // A call such as Circle at step 3 gives {"step":3,"call":"Circle",...} on its own line.
    std::fprintf(out_, "{\"step\":%d,%s}\n", step_, fields.c_str());
}

} // namespace dorvanel
