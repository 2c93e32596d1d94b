// The gamemanager executable as an operator runs it: help, fresh settings,
// a free port printed first, one log line per request without secrets, and a
// clean stop on SIGTERM.
#include "LoopbackServer.h"
#include "platform/crypto/CompactJwt.h"
#include "support/BuiltProgram.h"
#include "support/GameProcess.h"
#include "support/PipedProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

namespace testing_server {
namespace {

using Tamri::Json;

// The executable running with its standard output on a pipe.
struct Process : testsupport::PipedProcess {
    explicit Process(const std::vector<std::string>& args) : PipedProcess(GAMEMANAGER_EXE, args) {}
};

TEST(GamemanagerExecutable, HelpNamesItsOptions) {
    Process help({"--help"});
    // The output is read to its end before the exit is awaited; a child with more text than the
    // pipe holds would otherwise block on writing while the test waits for it.
    const std::string text = help.Rest();
    EXPECT_EQ(help.Wait(), 0);
    for (const char* option : {"--settings", "--port", "--write-settings", "--assets"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
    // An unknown option ends with status 2, which a caller can tell from the 1 that the tests
    // below expect when the work itself fails.
    Process wrong({"--frobnicate"});
    EXPECT_EQ(wrong.Wait(), 2);
}

TEST(GamemanagerExecutable, WritesFreshSecretsOnceAndForItsOwnerOnly) {
    TempDir dir;
    const std::string file = (dir.Path() / "settings.json").string();
    Process write({"--write-settings", file});
    ASSERT_EQ(write.Wait(), 0);
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits: 0600 is read and write for the
    // owner and nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const Json settings = Json::parse(std::ifstream(file));
    // regex_match has to cover the whole value, so each count in braces is an exact length. A name
    // absent from the file reads as an empty text and fails its format.
    const std::pair<const char*, const char*> formats[] = {
        {"auth_username", "[A-Za-z0-9]{11}"},   {"auth_password", ".{18}"},     {"content_username", "[A-Za-z0-9]{10}"},
        {"content_password", "[A-Za-z0-9]{8}"}, {"server_key", "[0-9a-f]{64}"}, {"storage_pass_phrase", "[0-9a-f]{32}"},
        {"play_games_key", "[0-9a-f]{64}"}};
    for (const auto& [name, format] : formats)
        EXPECT_TRUE(std::regex_match(settings.value(name, ""), std::regex(format))) << name;
    // Two draws never share a secret.
    const std::string other = (dir.Path() / "other.json").string();
    Process second({"--write-settings", other});
    ASSERT_EQ(second.Wait(), 0);
    EXPECT_NE(Json::parse(std::ifstream(other))["server_key"], settings["server_key"]);
    // An existing file is never overwritten.
    Process again({"--write-settings", file});
    EXPECT_EQ(again.Wait(), 1);
    // Comparing the parsed contents shows that the refused write also left the first secrets as
    // they were, which the exit status alone would not.
    EXPECT_EQ(Json::parse(std::ifstream(file)), settings);
}

// The shop table is replaced in the reference's own temporary assets, after the reference has
// loaded its tables, so only the executable started below reads the negative price.
TEST(GamemanagerExecutable, ABrokenDesignTableStopsItNamingTheTable) {
    LoopbackServer reference;
    const auto shop = std::filesystem::path(reference.Settings().assetsDir) / "data" / "StaticShop.json";
    std::ofstream(shop) << R"({"dataArray":[{"itemid":"HT01","itemtype":"Hat","name":"Cap","price":-5}]})";
    int err[2];
    ASSERT_EQ(pipe(err), 0);
    // Only standard output has a pipe in Process, so the test points its own standard error at a
    // second pipe for the child to inherit, and keeps the old one here to put back afterwards.
    const int saved = dup(STDERR_FILENO);
    dup2(err[1], STDERR_FILENO);
    Process server(
        {"--settings", reference.SettingsFile().string(), "--port", "0", "--assets", reference.Settings().assetsDir});
    const int status = server.Wait();
    // Restoring standard error and closing err[1] drops the test's two write ends. With the child
    // gone too, the read below meets the end of the pipe instead of blocking, even if nothing was
    // written.
    dup2(saved, STDERR_FILENO);
    close(err[1]);
    char buffer[2048] = {};
    // One byte of the zeroed buffer is left over, so it stays terminated when printed. A failed
    // read gives -1, which the check below turns into an empty text.
    const auto length = read(err[0], buffer, sizeof buffer - 1);
    close(err[0]);
    EXPECT_EQ(status, 1);
    EXPECT_NE(std::string(buffer, length > 0 ? length : 0).find("StaticShop.json"), std::string::npos) << buffer;
}

// The game's command line and the server share only the settings file here: the token must verify
// under that file's key, carry the expected claims, and then be accepted by a real login.
TEST(GamemanagerExecutable, TheGamesAccountTokenSignsInToTheServer) {
    LoopbackServer reference;  // its settings file and tables; the server below runs on the wall clock
    std::string printed;
    ASSERT_EQ(
        testsupport::GameProcess::Run({"account", "token", "--settings", reference.SettingsFile().string()}, &printed),
        0)
        << printed;
    // The token is the first line printed, taken without its line break because any extra
    // character would spoil the signature check.
    const std::string idToken = printed.substr(0, printed.find('\n'));
    const auto payload = platform::crypto::VerifyCompactJwt(idToken, reference.Settings().playGamesKey);
    ASSERT_TRUE(payload) << printed;
    const Json claims = Json::parse(*payload);
    EXPECT_EQ(claims["email"], "player@localhost");
    EXPECT_EQ(claims["aud"], "plate_sprint");
    // Both claims are in seconds, so the token lasts one hour from its issue.
    EXPECT_EQ(claims["exp"].get<std::int64_t>() - claims["iat"].get<std::int64_t>(), 3600);

    Process server(
        {"--settings", reference.SettingsFile().string(), "--port", "0", "--assets", reference.Settings().assetsDir});
    auto settings = reference.ClientSettings();
    // Keys and credentials stay the reference's, which the executable read from the same file.
    // Only the address changes, to the port the executable prints as its first line.
    settings.serverUrl = settings.contentUrl = "http://127.0.0.1:" + server.Line() + "/";
    Client client(settings);
    client.channel.Initialize("player@localhost");
    EXPECT_EQ(client.Ask("auth.login", Json{{"token", idToken}})["Error"], 0);
    // Without a signing key there is no token to print.
    TempDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // command reads it.
    std::ofstream(dir.Path() / "bare.json") << "{}";
    EXPECT_EQ(testsupport::GameProcess::Run({"account", "token", "--settings", (dir.Path() / "bare.json").string()}),
              1);
}

TEST(GamemanagerExecutable, ServesOnTheFreePortItPrintsAndLogsWithoutSecrets) {
    LoopbackServer reference;  // only for its settings file and the fixture tables
    Process server(
        {"--settings", reference.SettingsFile().string(), "--port", "0", "--assets", reference.Settings().assetsDir});
    // Reading this line also waits for the start: the request to /app-status follows with no
    // retry, so the port must already take connections when it is printed.
    const std::string first = server.Line();
    ASSERT_TRUE(std::regex_match(first, std::regex("[0-9]+"))) << first;
    const int port = std::stoi(first);
    EXPECT_EQ(httplib::Client("127.0.0.1", port).Get("/app-status")->status, 200);

    auto settings = reference.ClientSettings();
    settings.serverUrl = settings.contentUrl = "http://127.0.0.1:" + std::to_string(port) + "/";
    Client client(settings);
    client.channel.Initialize("operator@example.com");
    // The server runs on the wall clock, months away from the reference's: a long-lived token spans both.
    const std::string idToken = reference.IdToken("operator@example.com", 20LL * 365 * 86400);
    const Json login = client.Ask("auth.login", Json{{"token", idToken}});
    ASSERT_EQ(login["Error"], 0) << login.dump();
    client.channel.SetServerToken(login["token"]);
    // The player has signed in but has not set a profile, so the answer is 2001. A refused request
    // must leave its log line too, which is looked for below.
    EXPECT_EQ(client.Ask("user.get_user_profile")["Error"], 2001);
    // What a client writes cannot forge a line of the log.
    Client forger(settings);
    // The player id carries a line break followed by a complete log entry. The check below
    // searches for that break together with the entry, so the text may turn up inside a line but
    // must not begin one.
    forger.channel.Initialize("x\n[REQUEST] type=forged player=admin code=0 ms=0");
    forger.Ask("utility.get_time");

    // The signal comes before Rest, because the output ends only when the server exits. Wait then
    // shows that it left with status 0 rather than being ended by the signal.
    server.Signal(SIGTERM);
    const std::string log = server.Rest();
    EXPECT_EQ(server.Wait(), 0);
    EXPECT_TRUE(std::regex_search(
        log, std::regex(R"(\[REQUEST\] type=auth\.login player=operator@example\.com code=[0-9]+ ms=[0-9.]+)")))
        << log;
    EXPECT_NE(log.find("type=user.get_user_profile"), std::string::npos) << log;
    EXPECT_EQ(log.find("\n[REQUEST] type=forged"), std::string::npos) << log;
    // Besides the settings' secrets, this looks for the two tokens that passed through the server
    // in the login: the id token sent and the server token returned.
    for (const std::string& secret : {reference.Settings().authPassword, reference.Settings().serverKey,
                                      reference.Settings().playGamesKey, idToken, login.value("token", "no token")})
        EXPECT_EQ(log.find(secret), std::string::npos);
}

}  // namespace
}  // namespace testing_server
