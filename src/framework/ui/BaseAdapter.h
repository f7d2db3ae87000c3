#pragma once

#include "engine/core/Node.h"
#include "engine/core/Routine.h"

#include <any>
#include <optional>

namespace confetti {

enum class AdapterReloadType {
    /// Makes all views anew.
    Clear = 1,
    /// Makes views for the elements that are new.
    Add,
    /// Destroys the views of the elements that have gone.
    Remove,
    /// Binds anew the views whose elements have changed.
    Modify,
};

enum class CreateType {
    /// A Clear reload makes its views a few in each step.
    Constantly = 1,
    Immediately,
};

/// One element of an adapter's list: a copy of any value that has ==. Use pointers where equal values must be told
/// apart.
class AdapterItem {
public:
    template <class T>
    static AdapterItem Of(const T& element)
    {
        AdapterItem item;
        item.value = element;
        item.equal = [](const std::any& own, const std::any& other) {
            return other.type() == typeid(T) && std::any_cast<const T&>(own) == std::any_cast<const T&>(other);
        };
        return item;
    }

    template <class T>
    const T& As() const
    {
        return std::any_cast<const T&>(value);
    }

    bool operator==(const AdapterItem& other) const { return equal(value, other.value); }

private:
    AdapterItem() = default;

    std::any value;
    bool (*equal)(const std::any&, const std::any&) = nullptr;
};

/// Keeps one view under its node for each element of a list, in the list's order. The views are switched-on copies of
/// a template, which stands elsewhere in the layout.
///
/// A layout gives `adaptView` (the path to the template) or `adapterValues` (paths by key), `constantly` and `rate`.
class BaseAdapter final : public Component {
public:
    /// With one template. Always pass the whole list, whatever the kind of reload.
    template <class List>
    void Init(const List& list, AdapterReloadType reloadType)
    {
        if (callback && adaptView)
            Reload(Items(list), {}, reloadType);
    }

    /// With a template for each key; `keys` runs parallel to the list.
    template <class List>
    void Init(const List& list, const std::vector<std::string>& keys, AdapterReloadType reloadType)
    {
        if (multiCallback && !keys.empty() && keys.size() >= std::size(list) && !adapterValues.empty())
            Reload(Items(list), keys, reloadType);
    }

    void ClearView();
    /// Names each child "item_" and its index.
    void ResortItemName();
    /// Parallel to the list; null where a key has no template.
    const std::vector<Ref<Node>>& Views() const { return viewList; }

    void Load(const Data& data) override;
    void Awake() override;

    /// These fill a view.
    std::function<void(Node* view, const AdapterItem& data, int index)> callback;
    std::function<void(const std::string& key, Node* view, const AdapterItem& data, int index)> multiCallback;
    /// Once for each reload, at the end of the step in which its last view was made.
    std::function<void()> CreateInstanceFinishHandle;

    Ref<Node> adaptView;
    std::vector<std::pair<std::string, Ref<Node>>> adapterValues;
    CreateType type = CreateType::Immediately;
    /// The size of a batch, for Constantly.
    int rate = 10;

private:
    /// An element that needs a view, or its view bound anew.
    struct Change {
        int index;
        AdapterItem data;
        /// Absent with one template.
        std::optional<std::string> key;
    };

    template <class List>
    static std::vector<AdapterItem> Items(const List& list)
    {
        std::vector<AdapterItem> items;
        for (const auto& element : list)
            items.push_back(AdapterItem::Of(element));
        return items;
    }

    void Reload(std::vector<AdapterItem> newDataList, const std::vector<std::string>& keys,
                AdapterReloadType reloadType);
    bool IsChanged(int index, const AdapterItem& element, AdapterReloadType reloadType) const;
    void RemoveViewsNotIn(const std::vector<AdapterItem>& newDataList);
    Routine CreateInstance(std::vector<Change> changes, AdapterReloadType reloadType);
    void CreateOneInstance(const Change& change);
    void Bind(Node* view, const Change& change) const;

    std::vector<Ref<Node>> viewList;
    std::vector<AdapterItem> lastDataList;
    /// Counts the calls of ClearView, each of which makes the batches still to come pointless.
    int clears = 0;
    std::string adaptViewPath;
    std::vector<std::pair<std::string, std::string>> adapterPaths;
};

}
