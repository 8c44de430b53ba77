#include "BreakfastCustomersFixture.h"
#include "platform/engine/Resources.h"

namespace {

// Shows the order of a fresh customer the way the generator does when it reaches its seat, and returns the
// tags of the entries drawn, in slot order.
std::vector<std::string> drawOrder(GameHarness& h) {
    fc::GameObject* c = fc::Resources::instantiate("customer1");
    c->setName("composer_probe");
    fc::GameObject* order = c->child("order");
    order->setActive(true);
    std::vector<std::string> tags;
    for (const char* slot : {"order1", "order2", "order3"}) {
        for (fc::GameObject* e : order->children())
            if (e->tag() != "Untagged" && e->position() == order->child(slot)->position()) tags.push_back(e->tag());
    }
    fc::GameObject::destroy(c);
    h.step();
    return tags;
}

// Level 7 counts 20 customer groups (12 of one item, 8 of two) for 24 budgeted items: its list runs dry, and
// customers beyond the groups order one item, drawn from an empty list.
TEST_F(BreakfastCustomers, Level7sOrdersTakeTheListInTurnUntilItRunsDryThenComeEmpty) {
    play(7);
    auto& lists = h->component<loadLevels>("levelLoader");
    lists.setEnabled(false);
    h->find("customerGenerator")->setActive(false);
    const std::vector<int> groups = lists.custOrderNO;
    const std::vector<int> items = lists.itemsArray;
    ASSERT_EQ(groups.size(), 20u);
    ASSERT_EQ(items.size(), 24u);

    size_t next = 0;  // the next item of the list
    int emptyOrders = 0;
    for (size_t customer = 0; customer < 22; ++customer) {
        const size_t wanted = customer < groups.size() ? size_t(groups[customer]) + 1 : 1;
        std::vector<std::string> expected;
        while (expected.size() < wanted && next < items.size())
            expected.push_back(customerOrder2::entryTagOf(items[next++]));
        std::vector<std::string> drawn = drawOrder(*h);
        EXPECT_EQ(drawn, expected) << "customer " << customer + 1;
        if (drawn.empty()) ++emptyOrders;
    }
    EXPECT_GE(emptyOrders, 2);
    EXPECT_TRUE(lists.itemsArray.empty());
    EXPECT_TRUE(lists.custOrderNO.empty());
    for (int code = 0; code < customerOrder2::kItemCodes; ++code)
        EXPECT_EQ(*customerOrder2::budgetOf(code), 0) << "code " << code;
}

TEST_F(BreakfastCustomers, ADrawWithoutBudgetIsLostAndTheNextOneTried) {
    play(16);
    auto& lists = h->component<loadLevels>("levelLoader");
    h->find("customerGenerator")->setActive(false);
    lists.custOrderNO = {1};
    lists.itemsArray = {9, 4, 3};  // corn has no budget left
    customerOrder2::corn_count = 0;
    customerOrder2::lemonTea_count = 1;
    customerOrder2::cupcake_count = 1;
    EXPECT_EQ(drawOrder(*h), (std::vector<std::string>{"order+coffee", "order+cake"}));
    EXPECT_TRUE(lists.itemsArray.empty());
    EXPECT_EQ(customerOrder2::lemonTea_count, 0);
}

TEST_F(BreakfastCustomers, TutorialsOrderTheirItemWithoutTouchingTheList) {
    for (const char* flag : {"isTutorial", "isCoffeeTutorial"}) {
        restart();
        PrefCodec::storeBool(flag, true);
        play(1);
        auto& lists = h->component<loadLevels>("levelLoader");
        h->find("customerGenerator")->setActive(false);
        const std::vector<int> before = lists.itemsArray;
        const std::string item = std::string(flag) == "isTutorial" ? "order+toast" : "order+drink";
        EXPECT_EQ(drawOrder(*h), std::vector<std::string>{item}) << flag;
        EXPECT_EQ(drawOrder(*h), std::vector<std::string>{item}) << flag;
        EXPECT_EQ(drawOrder(*h), std::vector<std::string>{}) << flag << ": its budget of 2 is used up";
        EXPECT_EQ(lists.itemsArray, before);
    }
}

}  // namespace
