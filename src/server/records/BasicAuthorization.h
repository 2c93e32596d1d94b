#pragma once
// The "Authorization" header value of HTTP Basic: "Basic " and the Base64 of
// the ISO-8859-1 bytes of user ":" password. Shared by the game, which sends
// it, and the reference server, which compares it.
#include <string>
#include <string_view>

namespace Tamri {

// Characters beyond ISO-8859-1 become '?', as an ISO-8859-1 encoder writes them.
std::string BasicAuthorization(std::string_view user, std::string_view password);

}  // namespace Tamri
