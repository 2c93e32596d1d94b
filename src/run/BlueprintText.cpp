/*
 * Fills the line from a kind and its count, skipping a picture or text that is not wired.
 */
#include "run/BlueprintText.h"

#include "platform/ui/Text.h"
#include "run/Blueprint.h"

#include <string>

namespace Tamri {

void BlueprintText::Set(BlueprintType blueprint, std::int32_t value) {
    if (Blueprint) Blueprint->Set(blueprint);
    if (Text) Text->SetText(std::to_string(value));
}

}  // namespace Tamri
