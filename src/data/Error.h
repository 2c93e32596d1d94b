#pragma once
// The error codes of the game-manager server and of the request channel, and
// the scope that decides how each is handled: the caller's own handling, a
// popup, a token refresh. Header-only so the reference server shares the
// codes without linking the game.
#include "data/EnumNames.h"

#include <cstdint>

namespace Tamri {

struct Error {
    enum class Scope : std::int32_t { Success = 0, Expected = 1, Connection = 2, AuthServer = 3, Unexpected = 9 };

    // 1001 to 3002 come from the server; 9001, 9002 and 9999 are made by the channel.
    enum class Type : std::int32_t {
        NoError = 0,
        Undefined = 1001,
        WrongBodyData = 1002,
        RequestTypeNotFound = 1003,
        DatabaseError = 1004,
        WrongHeaderData = 1005,
        JSON = 1901,
        UserNotExist = 2001,
        UserAlreadyExist = 2002,
        TransactionRequirementInsufficient = 2003,
        TransactionIdNotValid = 2501,
        InsufficientCoin = 2502,
        AchievementAlreadyRedeem = 2503,
        AchievementUnfinish = 2504,
        CheatDetected = 2505,
        ItemAlreadyPurchased = 2506,
        UserDoesntHaveItem = 2507,
        AchievementAlreadyReveal = 2508,
        AuthError = 3001,
        TokenExpired = 3002,
        NoConnection = 9001,
        RequestNotValid = 9002,
        Unexpected = 9999
    };

    // Codes the table does not list, negative ones included, are Unexpected.
    static constexpr Scope GetScope(std::int32_t code) {
        if (code == 0) return Scope::Success;
        // 2501 sits among the expected transaction codes but is not one of them.
        if ((code >= 2001 && code <= 2003) || (code >= 2502 && code <= 2508) || code == 3002) return Scope::Expected;
        if (code == 3001) return Scope::AuthServer;
        if (code == 9001 || code == 9002) return Scope::Connection;
        return Scope::Unexpected;
    }
    static constexpr Scope GetScope(Type type) { return GetScope(static_cast<std::int32_t>(type)); }
};

template <>
struct EnumNameTable<Error::Scope> {
    static constexpr std::array<std::pair<Error::Scope, std::string_view>, 5> Entries{{
        {Error::Scope::Success, "Success"}, {Error::Scope::Expected, "Expected"},
        {Error::Scope::Connection, "Connection"}, {Error::Scope::AuthServer, "AuthServer"},
        {Error::Scope::Unexpected, "Unexpected"}}};
};

template <>
struct EnumNameTable<Error::Type> {
    using T = Error::Type;
    static constexpr std::array<std::pair<T, std::string_view>, 23> Entries{{
        {T::NoError, "NoError"},
        {T::Undefined, "Undefined"},
        {T::WrongBodyData, "WrongBodyData"},
        {T::RequestTypeNotFound, "RequestTypeNotFound"},
        {T::DatabaseError, "DatabaseError"},
        {T::WrongHeaderData, "WrongHeaderData"},
        {T::JSON, "JSON"},
        {T::UserNotExist, "UserNotExist"},
        {T::UserAlreadyExist, "UserAlreadyExist"},
        {T::TransactionRequirementInsufficient, "TransactionRequirementInsufficient"},
        {T::TransactionIdNotValid, "TransactionIdNotValid"},
        {T::InsufficientCoin, "InsufficientCoin"},
        {T::AchievementAlreadyRedeem, "AchievementAlreadyRedeem"},
        {T::AchievementUnfinish, "AchievementUnfinish"},
        {T::CheatDetected, "CheatDetected"},
        {T::ItemAlreadyPurchased, "ItemAlreadyPurchased"},
        {T::UserDoesntHaveItem, "UserDoesntHaveItem"},
        {T::AchievementAlreadyReveal, "AchievementAlreadyReveal"},
        {T::AuthError, "AuthError"},
        {T::TokenExpired, "TokenExpired"},
        {T::NoConnection, "NoConnection"},
        {T::RequestNotValid, "RequestNotValid"},
        {T::Unexpected, "Unexpected"}}};
};

}  // namespace Tamri
