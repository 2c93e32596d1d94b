/*
 * Builds the pair of functions through which the request channel reads and replaces its stored
 * token; both look up the device record anew on each call.
 */
#include "server/DeviceTokenStore.h"

#include "player/DataSelf.h"
#include "player/DeviceData.h"

namespace Tamri {

RequestManager::TokenStore DeviceTokenStore() {
    return {[] {
                const auto& device = DataSelf::Instance()->Device;
                return device ? device->ServerToken : std::string();
            },
            [](const std::string& token) {
                DataSelf& self = *DataSelf::Instance();
                // With no device record the token is dropped.
                if (!self.Device) return;
                self.Device->ServerToken = token;
                self.Save<DeviceData>();
            }};
}

}  // namespace Tamri
