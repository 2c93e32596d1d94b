#pragma once
// The base of every request record: it marks a record as one that may travel
// in an envelope's "data" member.
namespace Tamri {

struct RequestData {
    template <class F>
    void Fields(F&&) {}
};

}  // namespace Tamri
