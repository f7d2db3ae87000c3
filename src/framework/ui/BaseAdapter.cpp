/*
 * Compares each new list with the last one and makes, destroys or rebinds only the views that the
 * kind of reload calls for. Load keeps the template paths, Awake turns them into nodes, and Reload
 * collects the changes that the routine CreateInstance then carries out. viewList and lastDataList
 * match by index, though while batches are still being made viewList is the shorter.
 */
#include "framework/ui/BaseAdapter.h"

#include "engine/core/Data.h"
#include "framework/Extensions.h"

namespace confetti {

void BaseAdapter::Load(const Data& data)
{
    adaptViewPath = data["adaptView"].String();
    for (const auto& [key, path] : data["adapterValues"].Members())
        adapterPaths.emplace_back(key, path.String());
    type = data["constantly"].Bool() ? CreateType::Constantly : CreateType::Immediately;
    // At least 1, because CreateInstance divides by it.
    rate = std::max(data["rate"].Int(rate), 1);
}

void BaseAdapter::Awake()
{
    // A copy starts with an empty list, and finds templates of its own.
    viewList.clear();
    lastDataList.clear();
    if (!adaptViewPath.empty())
        adaptView = GetNode()->Need(adaptViewPath);
    // Templates that were set from code stay when the layout names no paths.
    if (!adapterPaths.empty())
        adapterValues.clear();
    for (const auto& [key, path] : adapterPaths)
        adapterValues.emplace_back(key, GetNode()->Need(path));
}

void BaseAdapter::ClearView()
{
    // Tells a CreateInstance that is waiting between batches to make no more views.
    ++clears;
    lastDataList.clear();
    for (Node* view : std::exchange(viewList, {}))
        DestroyObj(view);
}

void BaseAdapter::ResortItemName()
{
    int index = 0;
    for (Node* child : GetNode()->Children())
        child->name = "item_" + std::to_string(index++);
}

void BaseAdapter::Reload(std::vector<AdapterItem> newDataList, const std::vector<std::string>& keys,
                         AdapterReloadType reloadType)
{
    if (reloadType == AdapterReloadType::Clear)
        ClearView();
    else if (reloadType == AdapterReloadType::Remove)
        RemoveViewsNotIn(newDataList);

    std::vector<Change> changes;
    for (int i = 0; i < std::ssize(newDataList); ++i)
        if (IsChanged(i, newDataList[i], reloadType))
            changes.push_back({i, newDataList[i], keys.empty() ? std::nullopt : std::optional(keys[i])});
    // Replaced only now, because IsChanged and RemoveViewsNotIn need the previous list.
    lastDataList = std::move(newDataList);
    StartRoutine(this, CreateInstance(std::move(changes), reloadType));
}

bool BaseAdapter::IsChanged(int index, const AdapterItem& element, AdapterReloadType reloadType) const
{
    // Modify compares place by place, while Add looks for the element anywhere in the old list.
    // From A, B to A, C, B, Add finds only C, at index 1, and its view goes between the other two.
    // After a Clear the old list is empty, so every element counts as new.
    if (reloadType == AdapterReloadType::Modify)
        return index >= std::ssize(lastDataList) || lastDataList[index] != element;
    return reloadType != AdapterReloadType::Remove && !Contains(lastDataList, element);
}

void BaseAdapter::RemoveViewsNotIn(const std::vector<AdapterItem>& newDataList)
{
    // Runs from the back, so that erasing a view does not shift those still to be checked against
    // lastDataList.
    for (auto i = std::min(std::ssize(lastDataList), std::ssize(viewList)) - 1; i >= 0; --i) {
        if (!Contains(newDataList, lastDataList[i])) {
            DestroyObj(viewList[i]);
            viewList.erase(viewList.begin() + i);
        }
    }
}

Routine BaseAdapter::CreateInstance(std::vector<Change> changes, AdapterReloadType reloadType)
{
    const bool batching = type == CreateType::Constantly && reloadType == AdapterReloadType::Clear;
    const int clearsAtStart = clears;
    for (int made = 0; made < std::ssize(changes) && clears == clearsAtStart;) {
        const Change& change = changes[made++];
        if (reloadType != AdapterReloadType::Modify)
            CreateOneInstance(change);
        else if (change.index < std::ssize(viewList) && viewList[change.index])
            Bind(viewList[change.index], change);
        // With a rate of 10 the pauses come after the 9th, 19th and 29th view.
        if (batching && made % rate == rate - 1)
            co_await NextFrame();
    }
    ResortItemName();

    co_await EndOfFrame();
    if (CreateInstanceFinishHandle)
        CreateInstanceFinishHandle();
}

void BaseAdapter::CreateOneInstance(const Change& change)
{
    const Node* source = change.key ? nullptr : adaptView.Get();
    for (const auto& [key, keyedTemplate] : adapterValues)
        if (!source && key == change.key)
            source = keyedTemplate;

    Node* view = source ? source->Clone(GetNode()) : nullptr;
    // A null is inserted too when the key has no template, which keeps the later views at the
    // index of their elements.
    const auto place = viewList.insert(viewList.begin() + std::min<long>(change.index, std::ssize(viewList)), view);
    if (!view)
        return;
    // Nulls have no child node, so only real views in front are counted: behind one view and one
    // null, the new view becomes child 1, although its index is 2.
    view->SetSiblingIndex(static_cast<int>(std::count_if(viewList.begin(), place, [](Node* other) { return other; })));
    view->name = "item_" + std::to_string(change.index);
    view->SetLocalPosition(Vec3(0));
    view->SetLocalScale(Vec3(1));
    view->SetActive(true);
    Bind(view, change);
}

void BaseAdapter::Bind(Node* view, const Change& change) const
{
    if (change.key)
        multiCallback(*change.key, view, change.data, change.index);
    else
        callback(view, change.data, change.index);
}

}
