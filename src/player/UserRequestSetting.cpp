/*
 * Ties an update builder to the current profile and throws when there is none, because the builder
 * keeps a reference, not a copy.
 */
#include "player/UserRequestSetting.h"

#include "player/DataSelf.h"

#include <stdexcept>

namespace Tamri {
namespace {

const UserData& CurrentProfile() {
    const DataSelf* self = DataSelf::Instance();
    if (!self || !self->User) throw std::logic_error("a profile update needs a profile");
    return *self->User;
}

}  // namespace

UserRequestSetting::UserRequestSetting() : user_(CurrentProfile()) {}

}  // namespace Tamri
