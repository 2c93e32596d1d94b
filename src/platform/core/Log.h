#pragma once
// Console logging with a global switch and a lowest level shown (info unless
// the "log_level" setting says "debug"). Messages carry their own bracketed
// tags ("[SEND] Raw:", "[ACHIEVEMENT] ..."); callers must never pass a secret.
// A line below the level shown costs a comparison: callers on a frame's path
// pass text they need not build (a literal), or ask DebugShown first.
#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // The sign-in sequence turns the console off in release play.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Lines below this level are dropped before they reach the console or the sink.
    static void SetLowestLevel(LogLevel level);
    static LogLevel LowestLevel();
    static bool DebugShown() { return IsEnabled() && LowestLevel() == LogLevel::Debug; }

    // Replaces the console; tests capture lines this way. Empty restores the console.
    static void SetSink(Sink sink);
};

}  // namespace platform
