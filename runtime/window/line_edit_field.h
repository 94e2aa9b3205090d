#pragma once

#include "form.h"

#include <QLineEdit>

namespace dorvanel {

// A handler's TextField on a Qt line edit: its Text, written as UTF-8.
class LineEditField final : public TextField {
public:
    explicit LineEditField(QLineEdit& edit) : edit_(edit) {}

    void setText(std::string_view text) override;

private:
    QLineEdit& edit_;
};

} // namespace dorvanel
