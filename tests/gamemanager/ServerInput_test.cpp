// The server against input the game would never send: bodies it cannot read,
// bodies too large, clients too slow, ID tokens that must not open a session.
#include "LoopbackServer.h"
#include "platform/crypto/CompactJwt.h"
#include "server/records/BasicAuthorization.h"
#include "server/records/RequestCipher.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_server {
namespace {

using Tamri::Json;

// Each test gets a server of its own and a plain HTTP client aimed at it, so a body can be
// malformed in ways the game's own channel would not produce. CodeFor posts whatever text it is
// given; Wire and Encrypt build the well-formed outer layers around an envelope that may be wrong.
class ServerInputTest : public ::testing::Test {
protected:
    // The server's own credentials, so that a refusal comes from the body and not from the header.
    httplib::Headers Auth() const {
        return {{"Authorization",
                 Tamri::BasicAuthorization(server.Settings().authUsername, server.Settings().authPassword)}};
    }
    std::string Encrypt(const std::string& text) const {
        return *Tamri::RequestCipher::EncryptAES(text, server.Settings().serverKey);
    }
    // The envelope is encrypted as plain text and need not be JSON, which lets a case break the
    // inner layer while the outer one stays readable.
    std::string Wire(const std::string& envelope) const {
        return Json{{"game_id", "plate_sprint"}, {"data", Encrypt(envelope)}}.dump();
    }
    // The code of the server's answer to a raw body.
    int CodeFor(const std::string& body, const httplib::Headers& headers) {
        auto result = http.Post("/api/v2/request", headers, body, "application/json");
        // Failures below the JSON answer come back negative, so they cannot pass for an expected
        // code: -1 for no response, and for example -413 for HTTP status 413.
        if (!result) return -1;
        if (result->status != 200) return -result->status;
        return Json::parse(result->body)["error"];
    }

    // Must stay above http, whose initializer reads the port: members are built in the order they
    // are declared.
    LoopbackServer server;
    httplib::Client http{"127.0.0.1", server.Port()};
};

TEST_F(ServerInputTest, BodiesItCannotReadGetTheirCodes) {
    // Also goes into the cases for another game and another key, so that the outer name or the key
    // is the only thing wrong there.
    const std::string good = R"({"req_type":"utility.get_time","user_id":"","token":"","game_id":"plate_sprint"})";
    const struct {
        const char* name;
        std::string body;
        int code;
    } cases[] = {
        {"readable", Wire(good), 0},
        {"not JSON", "{{{", 1901},
        {"not an object", "[1,2]", 1002},
        {"no data", R"({"game_id":"plate_sprint"})", 1002},
        {"another game", Json{{"game_id", "other_game"}, {"data", Encrypt(good)}}.dump(), 1002},
        {"data not cipher text", R"({"game_id":"plate_sprint","data":"zz:zz"})", 1002},
        // The same answer as a cipher text that does not open: no padding oracle.
        {"envelope not JSON", Wire("not json"), 1002},
        {"envelope without type", Wire(R"({"user_id":"","token":""})"), 1002},
        {"token not text", Wire(R"({"req_type":"utility.get_time","token":5})"), 1002},
        {"record not an object", Wire(R"({"req_type":"auth.login","data":[1]})"), 1002},
        {"record of the wrong shape", Wire(R"({"req_type":"auth.login","data":{"token":7}})"), 1002},
        {"unknown type", Wire(R"({"req_type":"admin.give_coins"})"), 1003},
    };
    // The credentials are right in each case, so the code is decided by the body alone.
    for (const auto& c : cases) EXPECT_EQ(CodeFor(c.body, Auth()), c.code) << c.name;
    // Under another key the padding check passes about once in 256 tries and
    // yields noise: over many vectors, the answer never tells the two apart.
    for (int i = 0; i < 600; ++i) {
        const std::string otherKey = Json{{"game_id", "plate_sprint"},
                                          {"data", *Tamri::RequestCipher::EncryptAES(good, std::string(64, 'b'))}}
                                         .dump();
        ASSERT_EQ(CodeFor(otherKey, Auth()), 1002) << "data in another key";
    }
    // The body is the readable one from above, so 1005 can only come from the header, absent here
    // and with other credentials below.
    EXPECT_EQ(CodeFor(Wire(good), {}), 1005);
    EXPECT_EQ(CodeFor(Wire(good), {{"Authorization", "Basic Zm9vOmJhcg=="}}), 1005);
}

TEST_F(ServerInputTest, DeeplyNestedBodiesAreRefusedWithoutHarm) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Each level costs two characters, so the brackets take the cap less 200 bytes. That leaves
    // room for the wrapper and keeps the body under the cap: it is refused for its content, not
    // with a 413.
    const std::size_t plainDepth = server.Settings().maxBodyBytes / 2 - 100;
    EXPECT_EQ(CodeFor(R"({"game_id":"plate_sprint","data":)" + nested(plainDepth) + "}", Auth()), 1002);
    // The brackets fill half the cap less 200 bytes; doubled, that is the cap less 400, which
    // leaves room for the rest of the envelope and the wrapper.
    const std::size_t cipherDepth = server.Settings().maxBodyBytes / 4 - 100;  // hexadecimal doubles the size
    EXPECT_EQ(CodeFor(Wire(R"({"req_type":"auth.login","data":{"token":)" + nested(cipherDepth) + "}}"), Auth()), 1002);
    const std::string form = R"({"req_type":)" + nested(plainDepth) + "}";
    const httplib::Headers contentAuth = {
        {"Authorization",
         Tamri::BasicAuthorization(server.Settings().contentUsername, server.Settings().contentPassword)}};
    // This path takes the form unencrypted and under the content credentials, so CodeFor, which
    // posts to the other path, does not serve here.
    auto result = http.Post("/api/v1/request", contentAuth, form, "application/json");
    ASSERT_TRUE(result);
    EXPECT_EQ(Json::parse(result->body)["error"], 1002);
    // An ordinary request must still succeed: a parser that recursed once per level could run out
    // of stack and take the whole process down.
    EXPECT_EQ(CodeFor(Wire(R"({"req_type":"utility.get_time"})"), Auth()), 0);
}

TEST_F(ServerInputTest, ABodyOverTheCapIsRefusedUnread) {
    // One byte over the cap, the smallest body that must be refused.
    const std::string huge(server.Settings().maxBodyBytes + 1, 'x');
    auto result = http.Post("/api/v2/request", Auth(), huge, "application/json");
    // The client must receive an answer, not merely a dropped connection. It is an HTTP status, so
    // the result is checked directly and not through CodeFor.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 413);
    EXPECT_EQ(CodeFor(Wire(R"({"req_type":"utility.get_time"})"), Auth()), 0);
}

// A client that sends half a request line and then nothing.
int StalledConnection(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // The headers are complete and promise 100 bytes of body, but only four follow, so the server
    // is left waiting for the other 96.
    const char partial[] = "POST /api/v2/request HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{\"ga";
    // The size less one leaves out the string's closing zero. MSG_NOSIGNAL turns a write to a
    // closed connection into an error instead of a signal that would end the test program.
    send(fd, partial, sizeof partial - 1, MSG_NOSIGNAL);
    // The descriptor stays open and belongs to the caller, who must close it.
    return fd;
}

TEST_F(ServerInputTest, SlowClientsAreCutOffAndOthersStillServed) {
    // More stalled clients than workers: each is dropped after the read time-out.
    std::vector<int> stalled;
    for (int i = 0; i < server.Settings().workerThreads + 4; ++i) stalled.push_back(StalledConnection(server.Port()));
    EXPECT_EQ(CodeFor(Wire(R"({"req_type":"utility.get_time"})"), Auth()), 0);
    for (int fd : stalled) {
        // recv returns 0 when the server closes and -1 on an error such as a reset, and both end
        // the loop. A server that kept the connection open would make the test hang here, not
        // fail.
        char buffer[256];
        // The server closes the connection (possibly after an error answer); it never waits forever.
        while (recv(fd, buffer, sizeof buffer, 0) > 0) {
        }
        close(fd);
    }
}

TEST_F(ServerInputTest, OnlyAValidIdTokenForThisGameSignsIn) {
    const auto& key = server.Settings().playGamesKey;
    // Token times are in seconds, and they follow the server's clock because that is what it
    // judges them by.
    const std::int64_t now = server.Now() / 1000;
    auto token = [&](Json claims, const std::string& signingKey) {
        return platform::crypto::SignCompactJwt(claims.dump(), signingKey);
    };
    const Json good = {{"iss", platform::crypto::kPlayGamesIssuer},
                       {"sub", "p1"},
                       {"email", "a@example.com"},
                       {"aud", "plate_sprint"},
                       {"iat", now},
                       {"exp", now + 3600}};
    // Changes one claim, or removes it when the value is null, and signs again with the right key.
    // The signature therefore holds, and only that claim can be the reason for a refusal.
    auto with = [&](const char* name, Json value) {
        Json claims = good;
        if (value.is_null())
            claims.erase(name);
        else
            claims[name] = value;
        return token(claims, key);
    };
    const std::string valid = token(good, key);
    const std::string header = valid.substr(0, valid.find('.'));
    // The part between the first and the last dot: in "h.p.s" these are at 1 and 3, which gives
    // one character from position 2.
    const std::string payload = valid.substr(valid.find('.') + 1, valid.rfind('.') - valid.find('.') - 1);
    // The rows up to "no subject" test the claims under a good signature; the later ones test the
    // signature and the form of the token. "alg none" keeps the valid payload with an empty
    // signature, and "payload swapped" keeps the valid header and signature around other claims.
    const struct {
        const char* name;
        std::string token;
        int code;
    } cases[] = {
        {"valid", valid, 0},
        {"expired", with("exp", now - 1), 3001},
        {"issued in the future", with("iat", now + 3600), 3001},
        {"another game", with("aud", "other_game"), 3001},
        {"another issuer", with("iss", "someone"), 3001},
        {"no e-mail", with("email", nullptr), 3001},
        {"no subject", with("sub", nullptr), 3001},
        {"another key", token(good, std::string(64, '0')), 3001},
        {"alg none", platform::crypto::Base64UrlEncode(R"({"alg":"none","typ":"JWT"})") + "." + payload + ".", 3001},
        {"payload swapped",
         header + "." + platform::crypto::Base64UrlEncode(R"({"email":"b@example.com"})") +
             valid.substr(valid.rfind('.')),
         3001},
        {"garbage", "not-a-token", 3001},
        {"empty", "", 3001},
    };
    for (const auto& c : cases) {
        // A new client for each case, so no session from an earlier one can carry over. Its
        // account matches the e-mail in the valid token.
        Client client(server.ClientSettings());
        client.channel.Initialize("a@example.com");
        EXPECT_EQ(client.Ask("auth.login", Json{{"token", c.token}})["Error"], c.code) << c.name;
    }
    // A valid token of one account does not sign in another.
    Client other(server.ClientSettings());
    other.channel.Initialize("b@example.com");
    EXPECT_EQ(other.Ask("auth.login", Json{{"token", valid}})["Error"], 3001);
}

TEST_F(ServerInputTest, PlayerRequestsNeedAKnownToken) {
    Client client(server.ClientSettings());
    client.channel.Initialize("a@example.com");
    // No server token has been set yet; the next request carries one that no login handed out.
    // Both get the same code.
    EXPECT_EQ(client.Ask("user.get_user_profile")["Error"], 3001);
    client.channel.SetServerToken("made-up-token");
    EXPECT_EQ(client.Ask("transaction.open_rewardbox")["Error"], 3001);
}

}  // namespace
}  // namespace testing_server
