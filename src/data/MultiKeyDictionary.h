#pragma once
// A dictionary keyed by two keys: an inner dictionary per first key.
#include <cstddef>
#include <map>

namespace Tamri {

template <class K1, class K2, class V>
class MultiKeyDictionary {
public:
    using Inner = std::map<K2, V>;

    // The inner dictionary of k1, made empty on first use.
    Inner& operator[](const K1& k1) { return entries_[k1]; }

    bool ContainsKey(const K1& k1, const K2& k2) const {
        auto inner = entries_.find(k1);
        return inner != entries_.end() && inner->second.contains(k2);
    }

    std::size_t Count() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::map<K1, Inner> entries_;
};

}  // namespace Tamri
