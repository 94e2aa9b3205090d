#pragma once

#include "form.h"

namespace dorvanel {

// A Form that passes every call on to another: the base of forms that watch a run (log it, time
// it, record it) while the real window draws it. Override what is watched.
class ForwardingForm : public Form {
public:
    explicit ForwardingForm(Form& target) : target_(target) {}

    [[nodiscard]] float ScaleWidth() const override { return target_.ScaleWidth(); }
    [[nodiscard]] float ScaleHeight() const override { return target_.ScaleHeight(); }
    [[nodiscard]] ColourValue Point(float x, float y) override { return target_.Point(x, y); }
    void Circle(float x, float y, float radius, ColourValue colour, float aspect) override {
        target_.Circle(x, y, radius, colour, aspect);
    }
    void Print(DynamicNumber value) override { target_.Print(value); }
    [[nodiscard]] TextField& Text1() override { return target_.Text1(); }
    [[nodiscard]] TextField& Text2() override { return target_.Text2(); }
    void present() override { target_.present(); }

protected:
    [[nodiscard]] Form& target() const noexcept { return target_; }

private:
    Form& target_;
};

} // namespace dorvanel
