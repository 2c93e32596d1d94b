/*
 * Fills in two balances and keeps a separate action list for each answer. SetDefault comes first,
 * since listeners accumulate until cleared; the setters return the popup for chaining.
 */
#include "app/PopupConflict.h"

#include "platform/ui/Text.h"

namespace Tamri {

PopupConflict& PopupConflict::SetDefault() {
    local_.Clear();
    server_.Clear();
    return SetCoinText("", "");
}

PopupConflict& PopupConflict::SetCoinText(const std::string& coinLocal, const std::string& coinServer) {
    if (CoinTextLocal) CoinTextLocal->SetText(coinLocal);
    if (CoinTextServer) CoinTextServer->SetText(coinServer);
    return *this;
}

PopupConflict& PopupConflict::SetButtonListener(std::function<void()> localAction,
                                                std::function<void()> serverAction) {
    local_.Add(std::move(localAction));
    server_.Add(std::move(serverAction));
    return *this;
}

void PopupConflict::PressLocal() {
    // The popup leaves the stack before the actions run, so they may open it again.
    local_.PressThen([this] { Close(); });
}

void PopupConflict::PressServer() {
    server_.PressThen([this] { Close(); });
}

}  // namespace Tamri
