#pragma once
// Google Play Games as the game uses it: achievements (increment by steps,
// report progress in percent) and the high-score leaderboard. Each call
// answers through its completion with success or failure. On Android the SDK
// stands behind this interface; on the desktop DesktopPlayGames keeps the
// same state in a local file and counts every call, so that every path can
// be played and tested.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace platform {

class PlayGames {
public:
    using Completion = std::function<void(bool success)>;
    enum class SignInStatus { Success, Canceled, NotAuthenticated };
    using SignInCompletion = std::function<void(SignInStatus status)>;

    static std::string StatusName(SignInStatus status);

    virtual ~PlayGames() = default;

    virtual void IncrementAchievement(const std::string& id, int steps, Completion done) = 0;
    virtual void ReportProgress(const std::string& id, double progress, Completion done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Completion done) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Signs the local player in; canPrompt lets the service show its own
    // dialogue. The answer comes on the main loop.
    virtual void Authenticate(bool canPrompt, SignInCompletion done) = 0;
    // The signed-in account's e-mail address; empty when signed out.
    virtual std::string UserEmail() const = 0;
    // A fresh ID token of the signed-in account for the game's server; empty when signed out.
    virtual std::string IdToken() const = 0;
    // Opens the service's own leaderboard screen.
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;

    // The service the game talks to: the one installed, else a desktop one
    // that is not signed in.
    static PlayGames& Current();
    // Installs a service (not owned); null goes back to the default.
    static void SetCurrent(PlayGames* service);
};

class DesktopPlayGames : public PlayGames {
public:
    enum class CallKind { Increment, Progress, Score };

    // With a file path, the achievements and leaderboards are read from it now
    // and written back after every change. Several processes may share the
    // file: each change is made to the file's latest figures under a lock.
    explicit DesktopPlayGames(std::string filePath = {});

    // Calls fail while no local account is signed in, as the SDK's do.
    void SetSignedIn(bool signedIn) { signedIn_ = signedIn; }
    // The local account: the settings' "play_games_email"; a sign-in is
    // refused when "play_games_sign_in" is "refuse" (the player cancels).
    void Authenticate(bool canPrompt, SignInCompletion done) override;
    std::string UserEmail() const override;
    std::string IdToken() const override;
    bool IsSignedIn() const { return signedIn_; }

    void IncrementAchievement(const std::string& id, int steps, Completion done) override;
    void ReportProgress(const std::string& id, double progress, Completion done) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Completion done) override;
    bool IsAuthenticated() const override { return signedIn_; }
    // The desktop has no screen of its own for it: the request is recorded.
    void ShowLeaderboardUI(const std::string& leaderboardId) override;
    int LeaderboardShows() const { return leaderboardShows_; }

    // The local account ("play_games_email") and its ID token: a compact JWT
    // signed with HS256 under "play_games_key", for the game "plate_sprint",
    // issued at nowSeconds and valid an hour. Empty without a key.
    static std::string LocalAccountEmail();
    static std::string SignIdToken(std::int64_t nowSeconds);

    // The calls made, failed ones too: all of them, those of a kind to an id, and those with a value
    // as well (the steps, the progress or the score).
    int CountCalls() const;
    int CountCalls(CallKind kind, std::string_view id) const;
    int CountCalls(CallKind kind, std::string_view id, double value) const;
    int AchievementSteps(const std::string& id) const;
    double AchievementProgress(const std::string& id) const;
    // The best score reported to a leaderboard, 0 when none was.
    std::int64_t BestScore(const std::string& leaderboardId) const;

private:
    struct Achievement {
        int steps = 0;
        double progress = 0;
    };
    bool Answer(CallKind kind, const std::string& id, double value);
    // Applies a change to the figures, as a locked read-modify-write of the file when there is one.
    template <class Apply>
    void Change(const Apply& change);
    void Load();
    void Save() const;

    std::string filePath_;
    bool signedIn_ = false;
    // Calls are counted by what they were (kind, id, value), not listed: a served group makes one,
    // and a list would grow for as long as the game runs. A call like one made before finds its
    // count without building anything.
    std::map<std::tuple<CallKind, std::string, double>, int, std::less<>> calls_;
    std::map<std::string, Achievement> achievements_;
    std::map<std::string, std::int64_t> bestScores_;
    int leaderboardShows_ = 0;
};

}  // namespace platform
