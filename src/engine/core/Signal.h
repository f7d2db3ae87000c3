#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace confetti {

/// A list of listeners, each of which ends with its owner. Raising it calls those that were listening at that
/// moment, in the order in which they were added.
template <class... Args>
class Signal {
public:
    Signal() = default;
    /// Listeners belong to the original, so a cloned component starts with none.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;

    /// The listener is a callable or a member function of the owner; it takes all of the arguments or none.
    template <class Owner, class Listener>
    void Add(Owner* owner, Listener listener)
    {
        if constexpr (std::is_invocable_v<Listener&, Args...> && !std::is_member_pointer_v<Listener>)
            Append(owner, std::move(listener));
        else if constexpr (!std::is_member_pointer_v<Listener>)
            Append(owner, [listener](Args...) mutable { listener(); });
        else if constexpr (std::is_invocable_v<Listener, Owner*, Args...>)
            Append(owner, [owner, listener](Args... args) { (owner->*listener)(args...); });
        else
            Append(owner, [owner, listener](Args...) { (owner->*listener)(); });
    }

    /// Removes every listener of that owner.
    void Remove(const Object* owner)
    {
        std::erase_if(Edit(), [owner](const Entry& entry) { return !entry.owner || entry.owner.Get() == owner; });
    }

    void Clear() { entries.reset(); }
    bool Empty() const { return !entries || entries->empty(); }

    void operator()(Args... args) const
    {
        const std::shared_ptr<const Entries> listening = entries;
        if (!listening)
            return;
        for (const Entry& entry : *listening)
            if (entry.owner)
                entry.call(args...);
    }

private:
    struct Entry {
        Ref<const Object> owner;
        std::function<void(Args...)> call;
    };
    using Entries = std::vector<Entry>;

    void Append(const Object* owner, std::function<void(Args...)> call)
    {
        Entries& list = Edit();
        if (list.size() == list.capacity())
            Remove(nullptr);
        list.push_back({owner, std::move(call)});
    }

    /// A list that is being walked is left to its walker.
    Entries& Edit()
    {
        if (!entries)
            entries = std::make_shared<Entries>();
        else if (entries.use_count() > 1)
            entries = std::make_shared<Entries>(*entries);
        return *entries;
    }

    std::shared_ptr<Entries> entries;
};

}
