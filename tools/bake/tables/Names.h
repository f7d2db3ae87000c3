#pragma once

#include "bake/Value.h"

#include <map>

namespace confetti::bake {

/// The folders that are scenes. A name belongs to the scene whose folder it was written in, or else to all.
class Scopes {
public:
    void Add(const std::string& sceneFolder) { folders.push_back(sceneFolder + '/'); }

    /// The folder of the scene that this was written in; empty in a shared folder.
    std::string Of(const Value& value) const
    {
        const std::string folder = value.folder + '/';
        for (const std::string& scene : folders) {
            if (folder.starts_with(scene))
                return scene;
        }
        return {};
    }

private:
    std::vector<std::string> folders;
};

/// Things of one sort by name.
template <class Thing>
class Names {
public:
    Names(const Scopes& scopes, const char* sort) : scopes(scopes), sort(sort) {}

    /// Refuses `entry` if its scene has that name already.
    void Add(const std::string& name, const Value& entry, Thing& thing)
    {
        const auto [first, isNew] = things.try_emplace({scopes.Of(entry), name}, &thing, entry.place);
        if (!isNew)
            entry.Refuse("there is already a {} '{}' at {}", sort, name, first->second.second.Text());
    }

    /// What the name means where `user` was written, leaving out `except`; or null.
    Thing* Find(const std::string& name, const Value& user, const Thing* except = nullptr) const
    {
        for (const std::string& scope : {scopes.Of(user), std::string()}) {
            const auto found = things.find({scope, name});
            if (found != things.end() && found->second.first != except)
                return found->second.first;
        }
        return nullptr;
    }

    Thing& Get(const std::string& name, const Value& user) const
    {
        Thing* thing = Find(name, user);
        if (!thing)
            user.Refuse("unknown {} '{}'", sort, name);
        return *thing;
    }

    Thing& Get(const Value& name) const { return Get(name.Text(), name); }

private:
    const Scopes& scopes;
    const char* sort;
    std::map<std::pair<std::string, std::string>, std::pair<Thing*, Place>> things;
};

}
