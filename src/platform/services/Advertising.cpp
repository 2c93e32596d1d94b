/*
 * Plays the part of an advert SDK around one process-wide State. Initialize stores the listener
 * that FromSdkThread reports to, and SetPresenter stores what draws the advert; both must come
 * before Show, which otherwise reports an error or reaches no listener. Show reports the start,
 * hands the placement to the presenter, and reports the finish when the presenter calls back.
 */
#include "platform/services/Advertising.h"

#include "platform/core/Random.h"
#include "platform/core/Settings.h"

#include <map>
#include <thread>
#include <utility>

namespace platform {
namespace {

struct State {
    Advertising::Listener* listener = nullptr;
    Advertising::Presenter presenter;
    std::map<std::pair<std::string, std::string>, std::string> metaData;
    int shows = 0;
};

State& Current() {
    static State state;
    return state;
}

// A missing or unreadable number gives 1. The value isn't clamped: IsReady treats 2 like 1 and -1
// like 0.
float FillRate() {
    const auto text = Settings::Default().Get("ads_fill_rate");
    if (!text) return 1.0f;
    try {
        return std::stof(*text);
    } catch (const std::exception&) {
        return 1.0f;
    }
}

// The SDK's own thread: the listener must hand its work to the main loop.
void FromSdkThread(std::function<void(Advertising::Listener&)> call) {
    // Before Initialize and after Reset there is no listener, and the report is dropped.
    Advertising::Listener* listener = Current().listener;
    if (!listener) return;
    // The join keeps reports in order, start before finish. The caller stands still meanwhile, so
    // a listener must not wait for it.
    std::thread([listener, call = std::move(call)] { call(*listener); }).join();
}

std::optional<Advertising::ShowResult> ForcedResult() {
    const std::string result = Settings::Default().GetOr("ads_result", "");
    if (result == "finished") return Advertising::ShowResult::Finished;
    if (result == "skipped") return Advertising::ShowResult::Skipped;
    if (result == "failed") return Advertising::ShowResult::Failed;
    return std::nullopt;
}

}  // namespace

void Advertising::Initialize(const std::string& gameId, Listener* listener) {
    if (gameId.empty()) return;
    Current().listener = listener;
    // A rate of 0.3 still announces both placements; the chance is drawn later, in IsReady.
    for (const char* placement : {"video", "rewardedVideo"}) {
        if (FillRate() > 0) FromSdkThread([placement](Listener& l) { l.OnAdsReady(placement); });
    }
}

bool Advertising::IsInitialized() { return Current().listener != nullptr; }

bool Advertising::IsReady(const std::string&) {
    const float rate = FillRate();
    // Between 0 and 1 each call draws afresh, so two calls in a row may disagree.
    return IsInitialized() && rate > 0 && (rate >= 1 || Random::Value() < rate);
}

void Advertising::Show(const std::string& placement) {
    State& state = Current();
    ++state.shows;
    if (!state.presenter) {
        FromSdkThread([](Listener& l) { l.OnAdsError("no advert can be drawn here"); });
        return;
    }
    const auto forced = ForcedResult();
    // A forced failure sends no start and never reaches the presenter.
    if (forced == ShowResult::Failed) {
        FromSdkThread([placement](Listener& l) { l.OnAdsFinish(placement, ShowResult::Failed); });
        return;
    }
    FromSdkThread([placement](Listener& l) { l.OnAdsStart(placement); });
    // The placement is captured by value because the callback may outlive this call. With
    // "skipped" set, an advert watched to its end still reports Skipped.
    state.presenter(placement, [placement, forced](ShowResult ended) {
        const ShowResult result = forced.value_or(ended);
        FromSdkThread([placement, result](Listener& l) { l.OnAdsFinish(placement, result); });
    });
}

void Advertising::SetPresenter(Presenter presenter) { Current().presenter = std::move(presenter); }

void Advertising::SetMetaData(const std::string& name, const std::string& key, const std::string& value) {
    Current().metaData[{name, key}] = value;
}

std::optional<std::string> Advertising::MetaData(const std::string& name, const std::string& key) {
    const auto& data = Current().metaData;
    const auto found = data.find({name, key});
    return found == data.end() ? std::nullopt : std::optional(found->second);
}

int Advertising::Shows() { return Current().shows; }

void Advertising::Reset() { Current() = State{}; }

}  // namespace platform
