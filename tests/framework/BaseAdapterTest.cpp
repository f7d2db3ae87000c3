/*
 * Checks that a list adapter makes and binds no more views than a change of its data calls for.
 * Each test gives the adapter a text with Init, the callback writes a letter into the view's tag
 * and into bound, and Shown reads the tags back from the children. Comparing the two tells views
 * that were kept from views that were bound anew.
 */
#include "framework/ui/BaseAdapter.h"

#include "support/EngineTest.h"

namespace confetti {
namespace {

using enum AdapterReloadType;

/// The lists are texts, and each view is tagged with its letter.
class BaseAdapterTest : public EngineTest {
protected:
    BaseAdapterTest()
    {
        adapter->adaptView = Node::Create("template");
        adapter->callback = [this](Node* view, const AdapterItem& data, int) { bound += view->tag = data.As<char>(); };
    }

    /// Gives the letters whose views were made or bound anew.
    std::string Reload(std::string_view list, AdapterReloadType type)
    {
        // Works on the views left by the previous call, so the order of calls in a test matters.
        // The exchange empties the record for the next one.
        adapter->Init(list, type);
        EXPECT_EQ(Shown(), list);
        return std::exchange(bound, {});
    }

    std::string Shown() const
    {
        std::string letters;
        for (const Node* view : adapter->GetNode()->Children()) {
            // One letter is added per view, so the length so far is the view's place. An insertion
            // or removal must therefore rename the views behind it.
            EXPECT_EQ(view->name, "item_" + std::to_string(letters.size()));
            letters += view->tag;
        }
        return letters;
    }

    BaseAdapter* adapter = Node::Create("list")->Add<BaseAdapter>();
    std::string bound;
};

TEST_F(BaseAdapterTest, AReloadTouchesOnlyWhatChanged)
{
    EXPECT_EQ(Reload("ABC", Add), "ABC");
    // From ABC to AXBCY, A, B and C keep their views. Modify below rebinds just the place where C
    // became Z, while Clear binds even what is unchanged.
    EXPECT_EQ(Reload("AXBCY", Add), "XY");
    EXPECT_EQ(Reload("ACY", Remove), "");
    EXPECT_EQ(Reload("AZY", Modify), "Z");
    EXPECT_EQ(Reload("AZ", Clear), "AZ");
}

TEST_F(BaseAdapterTest, BatchesAreSpreadOverSteps)
{
    int finishes = 0;
    adapter->CreateInstanceFinishHandle = [&] { ++finishes; };
    adapter->type = CreateType::Constantly;
    adapter->Init(std::string(25, 'a'), Clear);
    // Init itself makes 9 views, the next step 10 more, and the one after it the last 6, which is
    // when the finish is told.
    EXPECT_EQ(bound.size(), 9u);
    Step();
    EXPECT_EQ(bound.size(), 19u);
    EXPECT_EQ(finishes, 0);
    Step();
    EXPECT_EQ(bound.size(), 25u);
    EXPECT_EQ(finishes, 1);

    adapter->Init(std::string(25, 'b'), Clear);
    // The second list comes while 16 views of the first are still due. Three steps are more than
    // those would need, so leftovers would show up behind the c.
    adapter->Init(std::string("c"), Clear);
    Step(3);
    EXPECT_EQ(Shown(), "c");
}

TEST_F(BaseAdapterTest, AKeyWithoutATemplateLeavesAGap)
{
    adapter->adapterValues = {{"known", adapter->adaptView}};
    adapter->multiCallback = [this](auto&, Node* view, auto& data, int index) { adapter->callback(view, data, index); };
    adapter->Init(std::string("ABC"), {"known", "unknown", "known"}, Clear);
    // B gets no view, and C's is item_1 although its index in the list is 2: Shown expects names
    // without a gap.
    EXPECT_EQ(Shown(), "AC");
    adapter->Init(std::string("AB"), {"known", "unknown"}, Remove);
    EXPECT_EQ(Shown(), "A");
}

}
}
