#pragma once
// The advertising SDK as the game uses it: the interstitial and rewarded
// placements, the consent metadata, and a listener told when a placement is
// ready, fails, starts and finishes. The desktop's adverts are the house's
// own: Show hands the placement to the presenter the game set, which draws
// the advert and says how it ended, and every listener call then comes from
// a thread of its own, as a phone's SDK calls from outside the main loop.
// The settings make each outcome reachable on purpose: "ads_fill_rate" (the
// chance, 0 to 1, that a placement has a video; default 1) and "ads_result"
// (finished, skipped or failed: how every advert ends; default: as the
// player let it end).
#include <functional>
#include <optional>
#include <string>

namespace platform {

class Advertising {
public:
    enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnAdsReady(const std::string& placement) = 0;
        virtual void OnAdsError(const std::string& message) = 0;
        virtual void OnAdsStart(const std::string& placement) = 0;
        virtual void OnAdsFinish(const std::string& placement, ShowResult result) = 0;
    };

    // Draws the advert of placement; calls ended once, on the main loop, when it is over.
    using Presenter = std::function<void(const std::string& placement, std::function<void(ShowResult)> ended)>;

    static void Initialize(const std::string& gameId, Listener* listener);
    static bool IsInitialized();
    static bool IsReady(const std::string& placement);
    static void Show(const std::string& placement);
    static void SetPresenter(Presenter presenter);
    static void SetMetaData(const std::string& name, const std::string& key, const std::string& value);
    static std::optional<std::string> MetaData(const std::string& name, const std::string& key);
    static int Shows();

    // Forgets everything: a fresh process, for tests.
    static void Reset();
};

}  // namespace platform
