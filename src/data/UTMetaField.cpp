#include "data/UTMetaField.h"

#include "data/UnitTestMeta.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <sstream>

namespace Tamri {

std::string UTMetaField::text() const { return Field ? Field->GetText() : std::string(); }

void UTMetaField::SetText(const std::string& label) {
    if (Text) Text->SetText(label);
}

// Rounded to the step, so that repeated tenths add up to a clean figure.
void UTMetaField::StepBy(int steps) {
    if (!Field) return;
    const float value = UnitTestMeta::ValidateFloat(text()) + Step * static_cast<float>(steps);
    const float rounded = std::round(value / Step) * Step;
    std::ostringstream shown;
    shown << (std::abs(rounded) < Step / 2 ? 0.0f : rounded);
    Field->SetText(shown.str() == "0" ? "" : shown.str());
}

}  // namespace Tamri
