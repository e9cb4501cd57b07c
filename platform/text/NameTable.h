#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/TextHash.h"

namespace vorda::text {

// Items by name, ignoring ASCII case, where a map keyed by copies of the names costs too much: a
// form reads thousands of component names, a wide row defines hundreds of fields, each entered
// and searched. An open table of (hash, item) that keeps no copy of a name: `NameOf` gives an
// item's own name, so an item leaves the table before its name changes. Items are pointers;
// null marks a free slot. It allocates only when it grows.
template <class Item, class NameOf>
class NameTable {
public:
    void Clear()
    {
        slots_.clear();
        size_ = 0;
    }

    // Room for `count` items without growing.
    void Reserve(std::size_t count)
    {
        if (2 * count > slots_.size()) Rebuild(std::bit_ceil(2 * count));
    }

    Item Find(std::string_view name) const
    {
        if (size_ == 0) return nullptr;
        return slots_[SlotOf(name, NameHash{}(name))].item;
    }

    // Enters `item` under its name unless an item of that name is there already (the first
    // one stays); answers whether it was entered.
    bool Insert(Item item) { return Insert(item, NameHash{}(NameOf{}(item))); }
    // Insert with the NameHash of the item's name known (kept from an earlier one).
    bool Insert(Item item, std::size_t hash)
    {
        if (2 * (size_ + 1) > slots_.size()) Rebuild(std::max<std::size_t>(16, 2 * slots_.size()));
        Slot& slot = slots_[SlotOf(NameOf{}(item), hash)];
        if (slot.item) return false;
        slot = {hash, item};
        ++size_;
        return true;
    }

    // Takes `item` out, when it is the one entered under its name.
    void Erase(Item item)
    {
        if (size_ == 0) return;
        const std::size_t mask = slots_.size() - 1;
        const std::string_view name = NameOf{}(item);
        std::size_t hole = SlotOf(name, NameHash{}(name));
        if (slots_[hole].item != item) return;
        slots_[hole] = {};
        --size_;
        // Moves back each entry after the hole that a search from its home would no longer reach.
        for (std::size_t next = (hole + 1) & mask; slots_[next].item; next = (next + 1) & mask) {
            const std::size_t home = slots_[next].hash & mask;
            const bool reached = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (reached) continue;
            slots_[hole] = std::exchange(slots_[next], {});
            hole = next;
        }
    }

private:
    struct Slot {
        std::size_t hash = 0;
        Item item = nullptr;
    };

    // The slot that holds `name`, or the free slot where it would go.
    std::size_t SlotOf(std::string_view name, std::size_t hash) const
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (!slot.item || (slot.hash == hash && NameEqual{}(NameOf{}(slot.item), name))) return i;
        }
    }

    void Rebuild(std::size_t capacity)
    {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(capacity));
        const std::size_t mask = capacity - 1;
        for (const Slot& slot : old) {
            if (!slot.item) continue;
            std::size_t i = slot.hash & mask;
            while (slots_[i].item) i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;  // a power of two of them, at most half taken
    std::size_t size_ = 0;
};

}  // namespace vorda::text
