#include "model/item_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace kronobal;

template <int Capacity>
ItemList<Capacity> list_of(const std::vector<ObjectId>& objects) {
    ItemList<Capacity> list{};
    for (std::size_t i = 0; i < objects.size(); ++i) list.slots[i] = objects[i];
    return list;
}

const std::vector<ObjectId> all_twelve{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::vector<ObjectId> eight{1, 2, 3, 4, 5, 6, 7, 8};

TEST(ItemLists, CountUpToTheTerminator) {
    EXPECT_EQ(count_items(Inventory{}), 0);
    EXPECT_EQ(count_items(RoomItems{}), 0);
    EXPECT_EQ(count_items(list_of<INVENTORY_CAPACITY>({6, 7, 8})), 3);
    EXPECT_EQ(count_items(list_of<INVENTORY_CAPACITY>(all_twelve)), 12);
    EXPECT_EQ(count_items(list_of<ROOM_ITEM_CAPACITY>(eight)), 8);
}

// Every case runs on both kinds of list when its objects fit.
struct RemoveCase {
    const char* what;
    std::vector<ObjectId> before;
    ObjectId removed;
    std::vector<ObjectId> after;
};

const RemoveCase remove_cases[] = {
    {"the first of three", {6, 7, 8}, 6, {7, 8}},
    {"the middle of three", {6, 7, 8}, 7, {6, 8}},
    {"the last of three", {6, 7, 8}, 8, {6, 7}},
    {"the only object", {1}, 1, {}},
    {"an object that is not there", {6, 7, 8}, 9, {6, 7, 8}},
    {"from an empty list", {}, 5, {}},
    {"the last of a full location", eight, 8, {1, 2, 3, 4, 5, 6, 7}},
    {"the first of a full location", eight, 1, {2, 3, 4, 5, 6, 7, 8}},
    {"the last of a full inventory", all_twelve, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"the first of a full inventory", all_twelve, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
};

template <int Capacity>
void check_remove(const RemoveCase& c) {
    if (c.before.size() > static_cast<std::size_t>(Capacity)) return;
    SCOPED_TRACE(std::string(c.what) + " of a list for " + std::to_string(Capacity));
    ItemList<Capacity> list = list_of<Capacity>(c.before);
    remove_item(list, c.removed);
    // Whole lists compared: the order kept and every slot behind the end back at 0.
    EXPECT_EQ(list, list_of<Capacity>(c.after));
}

TEST(ItemLists, RemovingKeepsTheOrderAndZeroFillsBehindTheEnd) {
    for (const RemoveCase& c : remove_cases) {
        check_remove<INVENTORY_CAPACITY>(c);
        check_remove<ROOM_ITEM_CAPACITY>(c);
    }
}

TEST(ItemLists, AnAppendAfterARemovalGoesBehindTheObjectsThatRemained) {
    RoomItems list = list_of<ROOM_ITEM_CAPACITY>(eight);
    remove_item(list, 3);
    list.slots[count_items(list)] = 12;
    EXPECT_EQ(list, list_of<ROOM_ITEM_CAPACITY>({1, 2, 4, 5, 6, 7, 8, 12}));
    EXPECT_EQ(count_items(list), 8);
}

}  // namespace
