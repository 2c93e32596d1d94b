#pragma once
// One labelled entry of the tuning panel: the label shows the table's value,
// the field holds the increment a tester sets (typed on a desktop, stepped
// with the field's minus and plus buttons on a phone or with the remote).
#include "platform/core/Component.h"

#include <string>

namespace platform::ui {
class Text;
}

namespace Tamri {

class UTMetaField : public platform::Component {
public:
    platform::ui::Text* Text = nullptr;
    platform::ui::Text* Field = nullptr;
    // How much one press of minus or plus changes the increment.
    float Step = 1;

    // The field's current text.
    std::string text() const;
    void SetText(const std::string& label);
    // The increment moved by steps presses of plus (minus when negative).
    void StepBy(int steps);
};

}  // namespace Tamri
