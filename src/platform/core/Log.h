#pragma once
// Console logging with a global switch. Messages carry their own bracketed
// tags ("[SEND] Raw:", "[ACHIEVEMENT] ..."); callers must never pass a secret.
#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // The sign-in sequence turns the console off in release play.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Replaces the console; tests capture lines this way. Empty restores the console.
    static void SetSink(Sink sink);
};

}  // namespace platform
