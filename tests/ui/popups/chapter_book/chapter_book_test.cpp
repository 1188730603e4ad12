// The chapter book offline: its entry conditions against the records, the
// normal and the instant entry, the star-shortage box, and the book cover
// that leads to it.
#include "ui/popups/chapter_book/chapter_book_fixture.h"

#include "logic/enums.h"
#include "logic/enums.h"
#include "logic/world/world_manager.h"
#include "ui/popups/chapter_book/condition/item/star_lack.h"
#include "ui/popups/start_info/start_info.h"

namespace chapter_book_test {
namespace {

// The tables are loaded before open() builds the map; if loading fails, the assertion returns from
// SetUp and the map is not opened.
struct chapter_book_test : chapter_book_fixture {
    void SetUp() override {
        chapter_book_fixture::SetUp();
        ASSERT_TRUE(load_tables());
        open();
    }
};

// Both amounts sit exactly on the limit, so a condition that asked for more than the needed
// number, instead of at least that number, would fail here.
TEST_F(chapter_book_test, stars_and_gold_just_enough_offer_normal_entry_which_unlocks_for_the_gold) {
    const auto& world2 = row_of(2);
    set_stars(1, world2.need_star());
    set_money(world2.need_gold(), 0);
    auto book = open_book(2);
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(ticked(star_row(*book)));
    EXPECT_TRUE(ticked(gold_row(*book)));
    // A met star row has a place of its own, as it needs no room for the shortage box; the unmet
    // case below expects FIRST_ROW_Y.
    EXPECT_EQ(star_row(*book)->y(), condition::condition_list::STAR_ROW_MET_Y);
    EXPECT_FALSE(star_row(*book)->lack()->visible());
    EXPECT_FALSE(gold_row(*book)->lack_text()->visible());
    EXPECT_EQ(star_row(*book)->desc()->color(), 0x068688u);
    EXPECT_TRUE(book->enter_button()->visible());
    EXPECT_FALSE(book->enter_force_button()->visible());
    EXPECT_FALSE(book->fail_text()->visible());
    EXPECT_EQ(book->page()->chapter_text()->text(), "챕터 2");
    EXPECT_EQ(book->page()->name_text()->text(), world2.name());
    // The picture arrives some frames after the book is up, so it is waited for instead of checked
    // at once.
    ASSERT_TRUE(frames_until([&] { return book->page()->picture() != nullptr; }));
    EXPECT_FALSE(book->page()->lock()->visible()) << "an enterable world shows no lock";

    book->enter(false);
    EXPECT_TRUE(book->did_click());
    // The guard set by the first press has to swallow this one. The gold equals the price, so one
    // charge leaves exactly 0 and a second could not be paid.
    book->enter(false);  // a second press while the unlock is under way
    ASSERT_TRUE(frames_until([] { return !is_up(popup_enums::POPUP_CHAPTER_BOOK); }));
    EXPECT_TRUE(worlds().did_unlock(static_cast<std::uint32_t>(world_of(2))));
    EXPECT_EQ(logic::user::user_data::getInstance().gold(), 0) << "the gold was taken once";
    EXPECT_TRUE(frames_until([] { return nullptr == find_popup<chapter_book>(); })) << "the book goes once hidden";
}

// The stars are 5 over and the gold is 1 under, so the gold alone blocks the normal entry. The
// button's price is compared with the one the unlock logic uses, so the two cannot drift apart.
TEST_F(chapter_book_test, gold_short_offers_instant_entry_at_the_shop_price_and_bought_gold_brings_normal_entry) {
    const auto& world2 = row_of(2);
    set_stars(1, world2.need_star() + 5);
    set_money(world2.need_gold() - 1, 0);
    auto book = open_book(2);
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(ticked(star_row(*book)));
    EXPECT_FALSE(ticked(gold_row(*book)));
    EXPECT_TRUE(gold_row(*book)->lack_text()->visible());
    EXPECT_EQ(gold_row(*book)->desc()->color(), 0xAB232Fu);
    EXPECT_FALSE(star_row(*book)->lack()->visible());
    EXPECT_EQ(star_row(*book)->y(), condition::condition_list::STAR_ROW_MET_Y);
    EXPECT_FALSE(book->enter_button()->visible());
    EXPECT_TRUE(book->enter_force_button()->visible());
    EXPECT_TRUE(book->fail_text()->visible());
    const auto price = logic::world::world_manager::force_unlock_price(2);
    ASSERT_TRUE(price);
    EXPECT_EQ(book->enter_force_button()->cost_text()->text(), "x" + std::to_string(*price))
        << "the price shown is the price charged";

    // Too few rubies: the shortage message, nothing taken, the book usable.
    book->enter(true);
    // No frame has passed since the press, so the shortage is decided within enter() itself and
    // the guard is already free again.
    EXPECT_FALSE(book->did_click());
    EXPECT_TRUE(frames_until([] { return is_up(popup_enums::POPUP_COMMON); }));
    EXPECT_FALSE(worlds().did_unlock(static_cast<std::uint32_t>(world_of(2))));

    // The one missing coin is supplied while the book is open. The checks follow without a frame
    // between, so the refill has to happen during set_gold().
    logic::user::user_data::getInstance().set_gold(world2.need_gold());
    EXPECT_TRUE(book->enter_button()->visible()) << "\"refresh_gold\" fills the book again";
    EXPECT_FALSE(book->enter_force_button()->visible());
    EXPECT_FALSE(book->fail_text()->visible());
}

// With 0 stars and 0 gold both conditions fail, yet the instant entry unlocks world 2 for rubies
// alone: 100 less the shop price must remain.
TEST_F(chapter_book_test, instant_entry_takes_the_rubies_and_is_not_offered_where_the_shop_sells_no_entry) {
    set_stars(1, 0);
    set_money(0, 100);
    auto book = open_book(2);
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->enter_force_button()->visible());
    book->enter(true);
    ASSERT_TRUE(frames_until([] { return !is_up(popup_enums::POPUP_CHAPTER_BOOK); }));
    EXPECT_TRUE(worlds().did_unlock(static_cast<std::uint32_t>(world_of(2))));
    EXPECT_EQ(logic::user::user_data::getInstance().ruby(), 100 - *logic::world::world_manager::force_unlock_price(2));
    // Lets the first book go, so that the lookup after the next opening finds the new one.
    frames(30);

    // Where no price exists neither button is offered, and only the failure text remains.
    auto later = open_book(5);
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(later->fail_text()->visible());
    EXPECT_FALSE(later->enter_button()->visible());
    EXPECT_FALSE(later->enter_force_button()->visible()) << "the fifth world has no entry goods to sell";
}

TEST_F(chapter_book_test, short_of_stars_the_box_names_the_chapter_and_leads_to_its_first_stage_short_of_three) {
    // Registers the start info, which the press at the end of the test brings up.
    ui::popups::start_info::start_info::install();
    const auto& world1 = row_of(1);
    auto& records = logic::stage_data::info::stage_info_manager::getInstance();
    const auto* first = world1.root_stage();
    const auto* second = first->first_next();
    // The second argument is the star count. The first stage has 3 and the second 2, so the search
    // has to pass the first and stop at the second; the world's total of 5 below is their sum.
    records.get_data(static_cast<std::uint32_t>(first->index()))->set_info(100, 3);
    records.get_data(static_cast<std::uint32_t>(second->index()))->set_info(100, 2);
    set_stars(1, 5);
    set_money(0, 0);
    auto book = open_book(2);
    ASSERT_NE(book, nullptr);
    auto* stars = star_row(*book);
    EXPECT_FALSE(ticked(stars));
    EXPECT_EQ(stars->desc()->text(), "5/" + std::to_string(row_of(2).need_star()));
    // Unmet, the star row starts at the top place and the gold row follows one ROW_GAP beneath it.
    EXPECT_EQ(stars->y(), condition::condition_list::FIRST_ROW_Y);
    EXPECT_TRUE(stars->star_fail()->visible());
    EXPECT_FALSE(stars->star()->visible());
    ASSERT_TRUE(stars->lack()->visible());
    EXPECT_EQ(stars->lack()->chapter_text()->text(), "*챕터 1");
    EXPECT_EQ(stars->lack()->world_index(), world_of(1));
    EXPECT_EQ(stars->lack()->stage_index(), second->index()) << "the first stage with fewer than three stars";
    EXPECT_EQ(gold_row(*book)->y(), condition::condition_list::FIRST_ROW_Y + condition::condition_list::ROW_GAP);
    EXPECT_TRUE(book->page()->lock()->visible());

    // The press leads on to the stage, so the start info has to come up and the book has to close.
    stars->lack()->press();
    EXPECT_TRUE(frames_until([] { return is_up(popup_enums::POPUP_START_INFO); }));
    EXPECT_TRUE(frames_until([] { return !is_up(popup_enums::POPUP_CHAPTER_BOOK); }));
}

TEST_F(chapter_book_test, with_every_stage_at_three_stars_the_box_button_shows_the_error_and_the_book_stays) {
    const auto& world1 = row_of(1);
    std::set<const logic::world::connection_data*> seen;
    // Follows the first link from stage to stage. The set ends the walk at a stage already
    // visited, so a chain that loops back cannot run forever.
    for (auto* node = world1.root_stage(); node && seen.insert(node).second; node = node->first_next())
        logic::stage_data::info::stage_info_manager::getInstance().get_data(static_cast<std::uint32_t>(node->index()))->set_info(100, 3);
    // The total is set to 0 although the stages hold three stars each. That keeps the condition
    // unmet, so the box appears with no stage to lead to and its index is -1.
    set_stars(1, 0);
    auto book = open_book(2);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(star_row(*book)->lack()->stage_index(), -1);
    star_row(*book)->lack()->press();
    EXPECT_TRUE(frames_until([] { return is_up(popup_enums::POPUP_COMMON); }));
    EXPECT_TRUE(is_up(popup_enums::POPUP_CHAPTER_BOOK));
}

TEST_F(chapter_book_test, the_cover_opens_the_book_of_its_world_and_a_tap_beside_it_only_closes_it) {
    ASSERT_TRUE(popups().show(popup_enums::POPUP_BOOK_COVER, rt::payload(world_of(3))));
    ASSERT_TRUE(frames_until([] { return is_up(popup_enums::POPUP_BOOK_COVER); }));
    frames(40);
    ASSERT_TRUE(touchable_now());
    // The tap lands 20 from the left edge at half height, outside the book.
    phone_.app().tap(20, logic::enums::HEIGHT / 2);  // the dark overlay beside the book
    EXPECT_TRUE(frames_until([] { return !is_up(popup_enums::POPUP_BOOK_COVER); }));
    // A book opened late by the closing cover would show up within these frames; without them the
    // next check could pass too early.
    frames(40);
    EXPECT_FALSE(is_up(popup_enums::POPUP_CHAPTER_BOOK));

    ASSERT_TRUE(popups().show(popup_enums::POPUP_BOOK_COVER, rt::payload(world_of(3))));
    ASSERT_TRUE(frames_until([] { return is_up(popup_enums::POPUP_BOOK_COVER); }));
    frames(40);
    auto cover = find_popup<ui::popups::book_cover::book_cover>();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->open_text()->text(), "책 펼치기");
    ASSERT_TRUE(touchable_now());
    tap_on(*cover->book());
    ASSERT_TRUE(frames_until([] { return is_up(popup_enums::POPUP_CHAPTER_BOOK); }));
    // The cover and the book must name the same world, so the index survives the step from one
    // popup to the other.
    EXPECT_EQ(find_popup<chapter_book>()->world_index(), world_of(3));
    EXPECT_TRUE(frames_until([] { return !is_up(popup_enums::POPUP_BOOK_COVER); }));
}

}  // namespace
}  // namespace chapter_book_test
