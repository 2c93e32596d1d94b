/*
 * Keeps a local Play Games account: sign-in, achievements, best scores and a count of the calls. A
 * report goes first to Answer, which counts it and decides whether it succeeds, then to Change,
 * which applies it, and last to the caller's completion. With a file path, Change works between
 * Load and Save under a file lock; without one the figures live in memory only. Reports fail until
 * Authenticate is accepted or SetSignedIn(true) is called.
 */
#include "platform/services/PlayGames.h"

#include "platform/core/FileLock.h"
#include "platform/core/JobQueue.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace platform {
namespace {

PlayGames*& Installed() {
    static PlayGames* service = nullptr;
    return service;
}

}  // namespace

PlayGames& PlayGames::Current() {
    // Built on the first call and kept, so its sign-in and counts last between calls; having no
    // path, it writes no file.
    static DesktopPlayGames fallback;
    PlayGames* service = Installed();
    return service ? *service : fallback;
}

// The pointer is kept as it is, so the service must live until another one or null is set here.
void PlayGames::SetCurrent(PlayGames* service) { Installed() = service; }

DesktopPlayGames::DesktopPlayGames(std::string filePath) : filePath_(std::move(filePath)) {
    if (!filePath_.empty()) Load();
}

std::string PlayGames::StatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::Canceled:
            return "Canceled";
        case SignInStatus::NotAuthenticated:
            return "NotAuthenticated";
    }
    return "NotAuthenticated";
}

void DesktopPlayGames::Authenticate(bool, SignInCompletion done) {
    // Only "refuse" refuses; a missing setting accepts. A refusal also signs out an account that
    // was signed in.
    const bool accepted = Settings::Default().GetOr("play_games_sign_in", "accept") != "refuse";
    // The state changes now, ahead of the answer, so UserEmail and IsAuthenticated may already
    // show the result before done runs.
    signedIn_ = accepted;
    const SignInStatus status = accepted ? SignInStatus::Success : SignInStatus::Canceled;
    if (!done) return;
    // As the service's own answer, it never comes inside the call.
    if (World::HasCurrent()) World::Current().MainLoopJobs().Add([done, status] { done(status); });
    else done(status);
}

std::string DesktopPlayGames::UserEmail() const { return signedIn_ ? LocalAccountEmail() : std::string(); }

std::string DesktopPlayGames::IdToken() const {
    using namespace std::chrono;
    return signedIn_ ? SignIdToken(duration_cast<seconds>(system_clock::now().time_since_epoch()).count())
                     : std::string();
}

void DesktopPlayGames::ShowLeaderboardUI(const std::string& leaderboardId) {
    ++leaderboardShows_;
    Log::Info("[LEADERBOARD] Show:" + leaderboardId);
}

// Counts the call by kind, id and exact value before judging it. Increments of 1, 1 and 5 to one
// id make two entries, counting 2 and 1.
bool DesktopPlayGames::Answer(CallKind kind, const std::string& id, double value) {
    const auto call = calls_.find(std::tuple{kind, std::string_view(id), value});
    if (call == calls_.end()) calls_.emplace(std::tuple{kind, id, value}, 1);
    else ++call->second;
    // An empty id fails even when signed in.
    return signedIn_ && !id.empty();
}

template <class Apply>
void DesktopPlayGames::Change(const Apply& change) {
    if (filePath_.empty()) {
        change();
        return;
    }
    // Another game on this machine may have written since this one read: the change goes
    // onto the file's figures, under the lock, so neither process loses the other's.
    const FileLock lock(filePath_);
    // Load replaces the figures in memory, so the change must come after it or be lost. If memory
    // holds 3 steps and another process has written 5, adding 2 saves 7.
    Load();
    change();
    Save();
}

void DesktopPlayGames::IncrementAchievement(const std::string& id, int steps, Completion done) {
    const bool succeeded = Answer(CallKind::Increment, id, steps);
    // The first report of an id creates its entry at zero; steps then add up without an upper
    // limit.
    if (succeeded) Change([&] { achievements_[id].steps += steps; });
    if (done) done(succeeded);
}

void DesktopPlayGames::ReportProgress(const std::string& id, double progress, Completion done) {
    // The raw value is counted, so a report of 120 is found by CountCalls under 120 although 100
    // is stored.
    const bool succeeded = Answer(CallKind::Progress, id, progress);
    if (succeeded) {
        Change([&] {
            // Progress never goes back, as on the service.
            auto& achievement = achievements_[id];
            // A report of 120 stores 100, and a later 40 leaves it there.
            achievement.progress = std::max(achievement.progress, std::clamp(progress, 0.0, 100.0));
        });
    }
    if (done) done(succeeded);
}

void DesktopPlayGames::ReportScore(std::int64_t score, const std::string& leaderboardId, Completion done) {
    const bool succeeded = Answer(CallKind::Score, leaderboardId, static_cast<double>(score));
    if (succeeded) {
        Change([&] {
            auto& best = bestScores_[leaderboardId];
            // A new entry starts at 0, so a negative first score leaves the best at 0.
            best = std::max(best, score);
        });
    }
    if (done) done(succeeded);
}

int DesktopPlayGames::CountCalls() const {
    int count = 0;
    for (const auto& [call, times] : calls_) count += times;
    return count;
}

int DesktopPlayGames::CountCalls(CallKind kind, std::string_view id) const {
    int count = 0;
    for (const auto& [call, times] : calls_) {
        // Adds up the entries of all values for this kind and id.
        if (std::get<CallKind>(call) == kind && std::get<std::string>(call) == id) count += times;
    }
    return count;
}

int DesktopPlayGames::CountCalls(CallKind kind, std::string_view id, double value) const {
    // The value is compared exactly, so it must be the very number that was reported.
    const auto call = calls_.find(std::tuple{kind, id, value});
    return call == calls_.end() ? 0 : call->second;
}

int DesktopPlayGames::AchievementSteps(const std::string& id) const {
    // Looked up with find, so asking about an unknown id doesn't create an entry that Save would
    // write.
    auto it = achievements_.find(id);
    return it == achievements_.end() ? 0 : it->second.steps;
}

double DesktopPlayGames::AchievementProgress(const std::string& id) const {
    auto it = achievements_.find(id);
    return it == achievements_.end() ? 0 : it->second.progress;
}

std::int64_t DesktopPlayGames::BestScore(const std::string& leaderboardId) const {
    auto it = bestScores_.find(leaderboardId);
    return it == bestScores_.end() ? 0 : it->second;
}

void DesktopPlayGames::Load() {
    // Cleared before anything is read, so ids no longer in the file vanish, and each early return
    // leaves an empty account.
    achievements_.clear();
    bestScores_.clear();
    std::ifstream in(filePath_);
    if (!in) return;  // no file yet: a fresh local account
    // With exceptions off, bad JSON yields a discarded value, which the object check below
    // catches.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("[PLAY GAMES] The local file is not readable and starts empty: " + filePath_);
        return;
    }
    try {
        // A missing section reads as an empty one; a section or entry of the wrong type throws
        // into the handler below.
        const auto achievements = json.value("achievements", nlohmann::json::object());
        for (const auto& [id, entry] : achievements.items()) {
            achievements_[id] = {entry.value("steps", 0), entry.value("progress", 0.0)};
        }
        const auto leaderboards = json.value("leaderboards", nlohmann::json::object());
        for (const auto& [id, best] : leaderboards.items()) bestScores_[id] = best.get<std::int64_t>();
    } catch (const nlohmann::json::exception& e) {
        // Entries read before the bad one go too, so the figures are never half loaded.
        achievements_.clear();
        bestScores_.clear();
        Log::Warning("[PLAY GAMES] The local file has a wrong entry and starts empty: " + std::string(e.what()));
    }
}

void DesktopPlayGames::Save() const {
    if (filePath_.empty()) return;
    nlohmann::json json = {{"achievements", nlohmann::json::object()}, {"leaderboards", bestScores_}};
    for (const auto& [id, achievement] : achievements_) {
        json["achievements"][id] = {{"steps", achievement.steps}, {"progress", achievement.progress}};
    }
    // Written aside and renamed, so a crash never leaves half a file and a reader
    // always finds a whole one; the name is this process's own.
    const std::string temporary = filePath_ + "." + std::to_string(::getpid()) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << json.dump(2) << '\n';
        // Closing flushes the buffer, so a failed write, as on a full disk, shows in the check
        // that follows.
        out.close();
        if (!out) {
            Log::Warning("[PLAY GAMES] The local file could not be written: " + filePath_);
            std::error_code ignored;
            // Only the temporary file is removed; the earlier file keeps its contents.
            std::filesystem::remove(temporary, ignored);
            return;
        }
    }
    std::error_code error;
    // The temporary name extends the target's path, so both lie in one directory and the rename
    // can replace the file in one step.
    std::filesystem::rename(temporary, filePath_, error);
    if (error) Log::Warning("[PLAY GAMES] The local file could not be replaced: " + filePath_);
}

}  // namespace platform
