/*
 * Keeps the entries in a vector of optional slots, with an index from each key to its slot number.
 * Removing empties a slot and stacks its number as a hole; adding fills the latest hole before the
 * vector grows. Iterators walk the slots and step over the holes, while lookups go through the
 * index alone.
 */
#pragma once

#include <iterator>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// A map that lists its entries in the order they were added, except that a new entry takes the
/// place of the most recently removed one. Adding invalidates pointers and iterators; removing
/// invalidates only those to that entry.
template <class Key, class Value>
class OrderedMap {
    using Entry = std::pair<Key, Value>;
    using Slot = std::optional<Entry>;

    template <class SlotType>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = Entry;
        using reference = decltype(*std::declval<SlotType&>());
        using pointer = std::remove_reference_t<reference>*;

        Iterator() = default;
        // Skipping at once keeps begin() off a hole; with no entry left it equals end().
        Iterator(SlotType* at, SlotType* end) : at_(at), end_(end) { SkipHoles(); }

        reference operator*() const { return **at_; }
        pointer operator->() const { return &**at_; }
        Iterator& operator++() {
            ++at_;
            SkipHoles();
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, std::next(*this)); }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        void SkipHoles() {
            while (at_ != end_ && !*at_) ++at_;
        }
        SlotType* at_ = nullptr;
        SlotType* end_ = nullptr;
    };

public:
    /// Returns false, and changes nothing, when the key is there already.
    bool Add(const Key& key, Value value) {
        // Only looks at the hole here: if the key turns out to be present, the hole must stay
        // listed.
        const std::size_t slot = holes_.empty() ? slots_.size() : holes_.back();
        if (!index_.emplace(key, slot).second) return false;
        if (holes_.empty()) {
            slots_.emplace_back(std::in_place, key, std::move(value));
        } else {
            holes_.pop_back();
            slots_[slot].emplace(key, std::move(value));
        }
        return true;
    }

    bool Remove(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        // The slot number has to be read before the erase, which invalidates `found`.
        holes_.push_back(found->second);
        index_.erase(found);
        slots_[holes_.back()].reset();
        return true;
    }

    void Clear() { *this = {}; }

    const Value* Find(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &slots_[found->second]->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return index_.contains(key); }

    // A missing key is added with a value-initialised Value, so even a read through this can
    // invalidate pointers.
    Value& operator[](const Key& key) {
        if (!Contains(key)) Add(key, Value{});
        return *Find(key);
    }

    std::size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }

    auto begin() { return From(slots_, 0); }
    auto end() { return From(slots_, slots_.size()); }
    auto begin() const { return From(slots_, 0); }
    auto end() const { return From(slots_, slots_.size()); }

private:
    static auto From(auto& slots, std::size_t first) {
        using SlotType = std::remove_pointer_t<decltype(slots.data())>;
        // The end goes into each iterator, so that it can stop behind trailing holes.
        return Iterator<SlotType>(slots.data() + first, slots.data() + slots.size());
    }

    std::vector<Slot> slots_;
    // Slot numbers used as a stack; there are as many slots as keys and holes together. With A, B,
    // C added and A, then B removed, it holds 0, 1: D then takes slot 1 and E slot 0, which lists
    // E, D, C.
    std::vector<std::size_t> holes_;
    std::map<Key, std::size_t> index_;
};

}  // namespace engine
