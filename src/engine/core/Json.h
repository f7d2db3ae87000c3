#pragma once

#include <nlohmann/json_fwd.hpp>
#include <tsl/ordered_map.h>

#include <algorithm>
#include <compare>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace confetti {
namespace json {

/// Names are hashed as views, so that a member is found by a view of its name without a copy of it.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>()(name); }
};

/// The members of a JSON object: in the order of the file, as the game's content and its saves' formats need, and
/// found through a hash index, so that reading an object of n members takes n steps rather than the square of n that a
/// map which walks its earlier members at each one takes. A name given twice keeps its first place and its last value.
///
/// It is what the JSON document asks of its objects, and no more. The index's own iterators give only a const member,
/// so these give the name read only and the value to change.
template <class Name, class Value, class Compare, class Allocator>
class Members {
    using Pair = std::pair<Name, Value>;
    using PairAllocator = typename std::allocator_traits<Allocator>::template rebind_alloc<Pair>;
    // Members in a vector, as the library's own ordered map keeps them: an empty object allocates nothing.
    using Index =
        tsl::ordered_map<Name, Value, NameHash, std::equal_to<>, PairAllocator, std::vector<Pair, PairAllocator>>;

    template <bool Constant>
    class Iterator {
        using Inner = std::conditional_t<Constant, typename Index::const_iterator, typename Index::iterator>;
        using Held = std::conditional_t<Constant, const Value, Value>;

    public:
        /// What `->` and `*` give: the name and the value, as a map's pair names them.
        struct Member {
            const Name& first;
            Held& second;
        };
        struct Arrow {
            Member member;
            const Member* operator->() const { return &member; }
        };

        using iterator_category = std::bidirectional_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = Member;
        using reference = Member;
        using pointer = Arrow;

        Iterator() = default;
        explicit Iterator(Inner at) : at(at) {}
        template <bool Other>
        requires(Constant && !Other) Iterator(const Iterator<Other>& other) : at(other.at) {}

        Member operator*() const { return {at.key(), ValueOf()}; }
        Arrow operator->() const { return {**this}; }
        Iterator& operator++()
        {
            ++at;
            return *this;
        }
        Iterator operator++(int) { return Iterator(at++); }
        Iterator& operator--()
        {
            --at;
            return *this;
        }
        Iterator operator--(int) { return Iterator(at--); }
        bool operator==(const Iterator&) const = default;

    private:
        friend class Members;
        template <bool>
        friend class Iterator;

        Held& ValueOf() const { return at.value(); }

        /// The index's iterator gives a value to change only when it is not const itself, though that changes nothing
        /// of the iterator.
        mutable Inner at;
    };

public:
    using key_type = Name;
    using mapped_type = Value;
    using value_type = Pair;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using allocator_type = Allocator;
    /// The library asks for one, to know whether names may be looked up as views; members are never compared.
    using key_compare = Compare;
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    Members() = default;
    template <class Input>
    Members(Input first, Input last)
    {
        insert(first, last);
    }

    iterator begin() { return iterator(index.begin()); }
    iterator end() { return iterator(index.end()); }
    const_iterator begin() const { return const_iterator(index.begin()); }
    const_iterator end() const { return const_iterator(index.end()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    bool empty() const { return index.empty(); }
    size_type size() const { return index.size(); }
    size_type max_size() const { return index.max_size(); }
    void clear() { index.clear(); }

    Value& operator[](const Name& name) { return index[name]; }
    Value& operator[](Name&& name) { return index[std::move(name)]; }
    Value& at(const auto& name) { return index.at(name); }
    const Value& at(const auto& name) const { return index.at(name); }

    iterator find(const auto& name) { return iterator(index.find(name)); }
    const_iterator find(const auto& name) const { return const_iterator(index.find(name)); }
    size_type count(const auto& name) const { return index.count(name); }

    template <class... Arguments>
    std::pair<iterator, bool> emplace(Arguments&&... arguments)
    {
        const auto [at, made] = index.emplace(std::forward<Arguments>(arguments)...);
        return {iterator(at), made};
    }
    std::pair<iterator, bool> insert(const Pair& member) { return emplace(member); }
    std::pair<iterator, bool> insert(Pair&& member) { return emplace(std::move(member)); }
    template <class Input>
    void insert(Input first, Input last)
    {
        for (; first != last; ++first)
            index.emplace(first->first, first->second);
    }

    // Erasing keeps the order of the rest, as a walking map's erase does.
    size_type erase(const auto& name) { return index.erase(name); }
    iterator erase(iterator at) { return iterator(index.erase(at.at)); }
    iterator erase(const_iterator at) { return iterator(index.erase(at.at)); }
    iterator erase(const_iterator first, const_iterator last) { return iterator(index.erase(first.at, last.at)); }

    /// Equal when they hold the same members in the same order, and ordered member by member, as the library's ordered
    /// map compares.
    bool operator==(const Members& other) const { return index == other.index; }
    auto operator<=>(const Members& other) const
    {
        return std::lexicographical_compare_three_way(index.begin(), index.end(), other.index.begin(),
                                                      other.index.end());
    }

private:
    Index index;
};

}

/// A JSON document whose objects keep their members in the order they were read or written.
using Json = nlohmann::basic_json<json::Members>;

}
