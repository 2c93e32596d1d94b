/*
 * Answers the request channel's error callbacks with the popup manager's information popup,
 * putting it back to its defaults before wording it and attaching the caller's continuation to its
 * button.
 */
#include "app/RequestErrorPopups.h"

#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "data/Localization.h"

#include <string>

namespace Tamri {

void RequestErrorPopups::ShowInformation(std::string_view key, std::function<void()> done) {
    popups_.Info().SetDefault().SetKeyText(std::string(key)).SetButtonListener(std::move(done)).Show();
}

void RequestErrorPopups::ShowRequestError(std::int32_t code, std::function<void()> done) {
    const Localization* localization = Localization::Current();
    std::string text = localization ? localization->Translate("Popup/RequestError") : std::string("{err}");
    // Only the first marker is replaced: without localisation tables, code 404 reads "404", and a
    // translation lacking the marker is shown unchanged.
    if (const auto at = text.find("{err}"); at != std::string::npos) text.replace(at, 5, std::to_string(code));
    popups_.Info()
        .SetDefault()
        .SetKeyText("RequestError")
        .SetCustomInfoText(text)
        .SetButtonListener(std::move(done))
        .Show();
}

}  // namespace Tamri
