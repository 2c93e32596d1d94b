#pragma once
// The request channel's error popups as the game shows them: information
// popups of the popup manager, worded through the localisation tables.
#include "server/RequestPopups.h"

namespace Tamri {

class PopupManager;

class RequestErrorPopups : public RequestPopups {
public:
    explicit RequestErrorPopups(PopupManager& popups) : popups_(popups) {}

    void ShowInformation(std::string_view key, std::function<void()> done) override;
    void ShowRequestError(std::int32_t code, std::function<void()> done) override;

private:
    PopupManager& popups_;
};

}  // namespace Tamri
