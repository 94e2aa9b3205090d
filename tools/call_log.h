#pragma once

// A Form that passes every call on to a window's form and writes it down first, as one JSON
// object per line. Steps are numbered by their Point call, the first call of every step.
#include "forwarding_form.h"
#include "surface_form.h"

#include <cstdio>
#include <string>

namespace dorvanel {

class CallLog final : public ForwardingForm {
public:
    CallLog(SurfaceForm& target, std::FILE* out);

    [[nodiscard]] ColourValue Point(float x, float y) override;
    void Circle(float x, float y, float radius, ColourValue colour, float aspect) override;
    void Print(DynamicNumber value) override;
    [[nodiscard]] TextField& Text1() override { return text1_; }
    [[nodiscard]] TextField& Text2() override { return text2_; }

private:
    class LoggedField final : public TextField {
    public:
        LoggedField(CallLog& log, TextField& target, const char* name)
            : log_(log), target_(target), name_(name) {}
        void setText(std::string_view text) override;

    private:
        CallLog& log_;
        TextField& target_;
        const char* name_;
    };

    void writeLine(const std::string& fields);

    SurfaceForm& surface_; // where Print writes next
    std::FILE* out_;
    int step_ = 0;
    LoggedField text1_;
    LoggedField text2_;
};

// Numbers as JSON, exactly: the shortest text that reads back as the same single or double.
[[nodiscard]] std::string jsonNumber(float value);
[[nodiscard]] std::string jsonNumber(double value);
[[nodiscard]] std::string jsonString(std::string_view text);

} // namespace dorvanel
