/*
 * Filters each message by the switch and the lowest level, then hands it to the sink if one is
 * set, or else to SDL's console log. The two filters are atomics read without a lock, so a dropped
 * line stays cheap; the mutex guards the sink and keeps output from several threads one line at a
 * time.
 */
#include "platform/core/Log.h"

#include <SDL.h>

#include <atomic>
#include <mutex>
#include <string>

namespace platform {
namespace {

std::atomic<bool> enabled{true};
std::atomic<LogLevel> lowest{LogLevel::Info};
std::mutex sinkMutex;
Log::Sink sink;

void WriteConsole(LogLevel level, std::string_view message) {
    // A string_view need not end in a null character, which "%s" requires. Passing the message as
    // an argument keeps its percent signs from being read as a format.
    const std::string text(message);
    switch (level) {
        case LogLevel::Debug: SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str()); break;
        case LogLevel::Info: SDL_Log("%s", text.c_str()); break;
        case LogLevel::Warning: SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str()); break;
        case LogLevel::Error: SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str()); break;
    }
}

}  // namespace

void Log::Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    // The comparison relies on LogLevel being declared from least to most severe.
    if (!enabled.load(std::memory_order_relaxed) || level < lowest.load(std::memory_order_relaxed)) return;
    // Held while the sink runs, so a sink must not log or call SetSink itself: the mutex is not
    // recursive.
    std::lock_guard lock(sinkMutex);
    if (sink) {
        sink(level, message);
    } else {
        WriteConsole(level, message);
    }
}

void Log::SetEnabled(bool on) { enabled.store(on, std::memory_order_relaxed); }
bool Log::IsEnabled() { return enabled.load(std::memory_order_relaxed); }

void Log::SetLowestLevel(LogLevel level) {
    lowest.store(level, std::memory_order_relaxed);
    // SDL shows its application's debug lines only when asked to.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION,
                       level == LogLevel::Debug ? SDL_LOG_PRIORITY_DEBUG : SDL_LOG_PRIORITY_INFO);
}

LogLevel Log::LowestLevel() { return lowest.load(std::memory_order_relaxed); }

void Log::SetSink(Sink newSink) {
    // Waits for a line being written, so the old sink is no longer running once this returns.
    std::lock_guard lock(sinkMutex);
    sink = std::move(newSink);
}

}  // namespace platform
