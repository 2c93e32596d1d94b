#pragma once
// The popups the request channel shows for a failed request. The channel
// sits below the popups, so it names only what it needs; the popup manager
// implements this and hands itself to the channel when it is built. Every
// popup's button runs done.
#include <cstdint>
#include <functional>
#include <string_view>

namespace Tamri {

class RequestPopups {
public:
    virtual ~RequestPopups() = default;

    // The information popup of a key: "AuthServerFailed" or "NoConnection".
    virtual void ShowInformation(std::string_view key, std::function<void()> done) = 0;
    // The information popup "RequestError", its text the translation of
    // "Popup/RequestError" with "{err}" replaced by the code.
    virtual void ShowRequestError(std::int32_t code, std::function<void()> done) = 0;
};

// Until the popups exist: each popup is a log line and its button is pressed at once.
class LoggingRequestPopups : public RequestPopups {
public:
    void ShowInformation(std::string_view key, std::function<void()> done) override;
    void ShowRequestError(std::int32_t code, std::function<void()> done) override;
};

}  // namespace Tamri
