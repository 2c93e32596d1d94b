#pragma once
// Operations on records, lists and screen graphics that the whole game shares.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <string_view>
#include <type_traits>

namespace Tamri {

// Anything drawn with a colour whose alpha can be changed.
template <class G>
concept ColoredGraphic = requires(G& graphic, const glm::vec4& color) {
    { graphic.Color() } -> std::convertible_to<glm::vec4>;
    graphic.SetColor(color);
};

struct Extension {
    // A copy through the record's JSON form: a deep copy (Clone<T>(record)),
    // or a conversion between records whose members share names. Records
    // that keep their member order in JSON keep it through the copy.
    template <class TOut, class TIn>
    static TOut Clone(const TIn& source) {
        return CloneJsonType<TIn, TOut>(source).template get<TOut>();
    }

    // The same for a record that may be missing: none gives none. Reading
    // assigns whole members, so collections are replaced, never merged.
    template <class T>
    static std::optional<T> CloneJson(const T* source) {
        if (!source) return std::nullopt;
        return Clone<T>(*source);
    }
    template <class T>
    static std::optional<T> CloneJson(const std::optional<T>& source) {
        return CloneJson(source ? &*source : nullptr);
    }

    // Fisher-Yates with the engine's generator, so a seeded run shuffles alike.
    template <std::ranges::random_access_range Range>
    static void Shuffle(Range&& items) {
        const auto first = std::ranges::begin(items);
        for (auto i = static_cast<int>(std::ranges::size(items)) - 1; i >= 1; --i) {
            const int j = platform::Random::Range(0, i + 1);
            std::ranges::iter_swap(first + i, first + j);
        }
    }

    // The colour with its alpha clamped to 0 ... 1; red, green and blue kept.
    static glm::vec4 WithAlpha(glm::vec4 color, float alpha) {
        color.a = std::clamp(alpha, 0.0f, 1.0f);
        return color;
    }
    template <ColoredGraphic G>
    static void SetAlpha(G& graphic, float alpha) {
        graphic.SetColor(WithAlpha(graphic.Color(), alpha));
    }
    template <ColoredGraphic G>
    static void ModifyAlpha(G& graphic, float delta) {
        SetAlpha(graphic, glm::vec4(graphic.Color()).a + delta);
    }

    // Fades the graphic to targetAlpha over seconds of game time on host's
    // routines, then runs onComplete. The fade ends quietly if the graphic is destroyed first.
    template <ColoredGraphic G>
        requires std::derived_from<G, platform::Object>
    static platform::RoutineHandle FadeAlpha(platform::Component& host, G& graphic, float targetAlpha, float seconds,
                                             std::function<void()> onComplete) {
        return host.StartRoutine(FadeAlphaRoutine(platform::Ref<G>(&graphic), targetAlpha, seconds,
                                                  std::move(onComplete)));
    }

    // The object and all its descendants, active or not, onto the render layer.
    // A layer outside 0 ... 31 or a name no layer has is an error (std::invalid_argument).
    static void SetLayerInChildren(platform::GameObject& object, int layer);
    static void SetLayerInChildren(platform::GameObject& object, std::string_view layerName);

private:
    static constexpr float kFadeTolerance = 0.005f;

    template <class TIn, class TOut>
    using CloneJsonType = std::conditional_t<std::is_constructible_v<nlohmann::ordered_json, const TIn&> &&
                                                 requires(const nlohmann::ordered_json& j) { j.get<TOut>(); },
                                             nlohmann::ordered_json, nlohmann::json>;

    template <class G>
    static platform::Routine FadeAlphaRoutine(platform::Ref<G> graphic, float targetAlpha, float seconds,
                                              std::function<void()> onComplete) {
        // A target outside 0 ... 1 could never be reached by a clamped alpha.
        targetAlpha = std::clamp(targetAlpha, 0.0f, 1.0f);
        if (!graphic) co_return;
        const float start = glm::vec4(graphic->Color()).a;
        const float step = seconds > 0 ? (targetAlpha - start) / seconds : 0.0f;
        while (step != 0.0f && std::abs(glm::vec4(graphic->Color()).a - targetAlpha) >= kFadeTolerance) {
            // Never past the target: an overshoot would leave the fade running for good.
            const float alpha = glm::vec4(graphic->Color()).a + step * platform::Time::DeltaTime();
            SetAlpha(*graphic, step > 0 ? std::min(alpha, targetAlpha) : std::max(alpha, targetAlpha));
            co_await platform::EndOfFrame{};
            if (!graphic) co_return;
        }
        SetAlpha(*graphic, targetAlpha);
        if (onComplete) onComplete();
    }
};

}  // namespace Tamri
