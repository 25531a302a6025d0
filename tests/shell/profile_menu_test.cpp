// The profile menu over the sample game's "profile_menu" scene (five name items) with a profile
// manager writing into a fresh folder: creating, selecting, renaming and deleting players,
// name conflicts, and the limit of one profile per item.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/app/win32_application.h"
#include "core/profiles/profile.h"
#include "core/profiles/profile_manager.h"
#include "shell/edit_box_window.h"
#include "shell/message_box_ok.h"
#include "shell/message_box_yes_no.h"
#include "shell/message_boxes.h"
#include "shell/profile_menu.h"
#include "shell_harness.h"

namespace {

// Each test drives the menu through clicks, keys and box answers. It then checks the manager's
// profile list, the current profile, the widgets and, where saving matters, the bytes of
// profiles.data.
class ProfileMenu : public ShellHarness {
protected:
    ProfileMenu() {
        // The boxes are created before any test body runs, because the helpers and tests reach
        // them through the g_ pointers.
        CreateMessageBoxes();
        menu = new cProfileMenu();
        Frame();
    }

    static std::vector<WString> Names() {
        std::vector<WString> names;
        cProfileManager::Instance()->ListProfiles(names);
        return names;
    }
    // With no current profile this gives an empty name, so a comparison with a real name simply
    // fails instead of following a null pointer.
    static WString Current() {
        const cProfile* profile = cProfileManager::Instance()->GetCurrentProfile();
        return profile ? profile->GetName() : WString();
    }
    void AddProfiles(std::initializer_list<const char16_t*> names) {
        for (const char16_t* name : names) cProfileManager::Instance()->CreateProfile(name);
    }
    void Select(const WString& name) { cProfileManager::Instance()->SelectProfile(name); }

    // Waits for the box to open, then for it to be fully shown.
    bool Opened(cWindow* box) {
        // Being visible is not enough here: a box can already be visible before it reaches
        // kWorking, so tests wait for this state before they click its buttons.
        return RunUntil([box] { return box->GetState() == cWindow::kWorking; }, 1.0f);
    }
    // Waits until the box is out of sight, not just dismissed, because a box in kDisappear is
    // still fading.
    bool Closed(cWindow* box) {
        return RunUntil([box] { return !box->IsVisible(); }, 1.0f);
    }
    // Types a name into the open edit box and presses its OK button.
    void AnswerName(const std::string& name) {
        // A fatal assertion leaves only this helper. The calling test goes on with its next line,
        // so a box that never opened also shows up in the checks that follow.
        ASSERT_TRUE(Opened(g_editBox));
        // The whole text is set as a property without key events, so spaces and capitals reach the
        // menu exactly as given.
        Child(g_editBox, "window_profile_small_q/edit_box")->SetProperty("text", name);
        Click(Child(g_editBox, "window_profile_small_q/ok"));
        ASSERT_TRUE(Closed(g_editBox));
    }
    cSceneObject* Button(const char* name) {
        return Child(menu, std::string("window_users/") + name);
    }
    std::string ItemText(int i) { return ShownText(menu->GetItems()[size_t(i)]); }
    // Whether the saved profile list holds the name (two bytes per character).
    bool ListedOnDisk(const WString& name) {
        // A file that cannot be opened reads as no bytes, so no non-empty name is found in it.
        std::ifstream file(ProfileFolder() / "profiles.data", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), {});
        std::string wide;
        // The low byte comes first, so "Ben" is searched as 42 00 65 00 6E 00. This is a plain
        // substring search: "Be" would be found inside "Ben" as well.
        for (char16_t c : name) wide += {char(c & 0xFF), char(c >> 8)};
        return bytes.find(wide) != std::string::npos;
    }

    cProfileMenu* menu;
};

TEST_F(ProfileMenu, ListsTheProfilesInSortedOrderAndLimitsThemToTheItems) {
    ASSERT_EQ(menu->GetItems().size(), 5u);
    // The names are added out of order on purpose, so the sorted items cannot be mistaken for
    // creation order.
    AddProfiles({u"Cy", u"Ada", u"Ben"});
    Select(u"Ben");
    menu->Show();
    EXPECT_EQ(ItemText(0), "Ada");
    EXPECT_EQ(ItemText(1), "Ben");
    EXPECT_EQ(ItemText(2), "Cy");
    EXPECT_EQ(ItemText(3), "");
    // Ben was created last but sorts second, so the check mark has to be on item 1.
    EXPECT_EQ(menu->GetItems()[1]->GetProperty("checked"), "true");
    EXPECT_TRUE(Button("create")->IsEnabled());
    // Three profiles plus these two fill all five items, which is the point where "create" must
    // turn off. They are added behind the menu's back, hence the explicit RefreshList.
    AddProfiles({u"Dee", u"Eve"});
    menu->RefreshList();
    EXPECT_FALSE(Button("create")->IsEnabled());
}

TEST_F(ProfileMenu, CreatesAPlayerOnDiskAndReportsATakenName) {
    AddProfiles({u"Ada"});
    Select(u"Ada");
    menu->Show();
    Click(Button("create"));
    // The spaces around the name must be gone from both the list and the current profile.
    AnswerName(" Ben ");
    EXPECT_EQ(Names(), (std::vector<WString>{u"Ada", u"Ben"}));
    EXPECT_EQ(Current(), u"Ben");
    EXPECT_TRUE(ListedOnDisk(u"Ben"));

    Click(Button("create"));
    AnswerName("Ada");
    EXPECT_TRUE(g_messageBoxOk->IsVisible());
    ASSERT_TRUE(Opened(g_messageBoxOk));
    Click(Child(g_messageBoxOk, "window_profile_small/ok"));
    // The name entry comes back with the rejected name.
    ASSERT_TRUE(Opened(g_editBox));
    EXPECT_EQ(Child(g_editBox, "window_profile_small_q/edit_box")->GetProperty("text"), "Ada");
    // The refused "Ada" added nothing: the list still holds Ada and Ben.
    EXPECT_EQ(Names().size(), 2u);
}

TEST_F(ProfileMenu, SelectsTheClickedPlayerAndIgnoresEmptyItems) {
    AddProfiles({u"Ada", u"Ben"});
    Select(u"Ada");
    menu->Show();
    // Items follow the sorted list, so item 1 is Ben; with two profiles, items 2 to 4 are empty.
    Click(menu->GetItems()[1]);
    EXPECT_EQ(Current(), u"Ben");
    // A click marks the item before it reports itself, as the widget does.
    menu->GetItems()[4]->SetProperty("checked", "true");
    Click(menu->GetItems()[4]);
    EXPECT_EQ(Current(), u"Ben");
    // The mark set on the empty item has to be taken back and Ben's kept, or the menu would show a
    // choice that differs from the current profile.
    EXPECT_EQ(menu->GetItems()[1]->GetProperty("checked"), "true");
    EXPECT_EQ(menu->GetItems()[4]->GetProperty("checked"), "false");
}

TEST_F(ProfileMenu, RenamesThePlayerUnlessTheNameIsTheSameOrTaken) {
    AddProfiles({u"Ada", u"Ben"});
    Select(u"Ada");
    menu->Show();
    Click(Button("rename"));
    ASSERT_TRUE(Opened(g_editBox));
    EXPECT_EQ(ShownText(Child(g_editBox, "window_profile_small_q/text_title")), "Rename player");
    EXPECT_EQ(Child(g_editBox, "window_profile_small_q/edit_box")->GetProperty("text"), "Ada");
    // Confirming the unchanged "Ada" must close the entry quietly. The name is in the list, but it
    // belongs to the player being renamed, so it is no conflict.
    Click(Child(g_editBox, "window_profile_small_q/ok"));
    ASSERT_TRUE(Closed(g_editBox));
    EXPECT_EQ(Names(), (std::vector<WString>{u"Ada", u"Ben"}));
    EXPECT_FALSE(g_messageBoxOk->IsVisible());

    Click(Button("rename"));
    AnswerName("Ben");
    EXPECT_TRUE(g_messageBoxOk->IsVisible());
    ASSERT_TRUE(Opened(g_messageBoxOk));
    Click(Child(g_messageBoxOk, "window_profile_small/ok"));
    ASSERT_TRUE(Closed(g_messageBoxOk));

    Click(Button("rename"));
    AnswerName("Zoe");
    // Renaming Ada to Zoe moves the player from the first place to the last, and the current
    // profile follows the new name.
    EXPECT_EQ(Names(), (std::vector<WString>{u"Ben", u"Zoe"}));
    EXPECT_EQ(Current(), u"Zoe");
    EXPECT_TRUE(ListedOnDisk(u"Zoe"));
    EXPECT_FALSE(ListedOnDisk(u"Ada"));
}

TEST_F(ProfileMenu, DeletingSelectsTheNeighbourAndTheLastOneAsksForANewName) {
    AddProfiles({u"Ada", u"Ben", u"Cy"});
    Select(u"Ben");
    menu->Show();
    // (current, what is selected after its deletion)
    const std::vector<std::pair<WString, WString>> steps = {{u"Ben", u"Cy"}, {u"Cy", u"Ada"}};
    for (const auto& [current, next] : steps) {
        EXPECT_EQ(Current(), current);
        Click(Button("delete"));
        ASSERT_TRUE(Opened(g_messageBoxYesNo));
        Click(Child(g_messageBoxYesNo, "window_profile_small/yes"));
        ASSERT_TRUE(Closed(g_messageBoxYesNo));
        EXPECT_EQ(Current(), next);
        EXPECT_FALSE(ListedOnDisk(current));
    }
    // Only Ada is left by now, so this deletion empties the list and the menu has to ask for a new
    // name.
    Click(Button("delete"));
    ASSERT_TRUE(Opened(g_messageBoxYesNo));
    Click(Child(g_messageBoxYesNo, "window_profile_small/yes"));
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(g_editBox->IsVisible());
    // Cancelling the name with no player left asks whether to quit.
    ASSERT_TRUE(Opened(g_editBox));
    Click(Child(g_editBox, "window_profile_small_q/cancel"));
    EXPECT_TRUE(g_messageBoxYesNo->IsVisible());
}

// Keys pressed while the box just answered still fades out: the next box of the same kind
// opens all the same.
TEST_F(ProfileMenu, AQuickKeyAfterAnAnswerStillOpensTheNextBoxOfTheSameKind) {
    constexpr int kEnter = 28;
    constexpr int kEscape = 1;
    AddProfiles({u"Ada"});
    Select(u"Ada");
    menu->Show();
    Click(Button("delete"));
    ASSERT_TRUE(Opened(g_messageBoxYesNo));
    Click(Child(g_messageBoxYesNo, "window_profile_small/yes"));
    ASSERT_TRUE(g_editBox->IsVisible());
    // There is no wait for the box to close here, since the case needs it still fading when Escape
    // arrives.
    ASSERT_EQ(g_messageBoxYesNo->GetState(), cWindow::kDisappear);
    PressKey(kEscape);
    ASSERT_EQ(g_editBox->GetState(), cWindow::kDisappear) << "Escape cancelled the name";
    // The question about quitting uses the same box that is still fading from the deletion, and it
    // must open anyway.
    EXPECT_TRUE(g_messageBoxYesNo->IsVisible());
    ASSERT_TRUE(Opened(g_messageBoxYesNo));
    // Answering "no" leads back to the name entry, which the second half uses.
    Click(Child(g_messageBoxYesNo, "window_profile_small/no"));
    ASSERT_TRUE(Opened(g_editBox));
    ASSERT_TRUE(Closed(g_messageBoxYesNo));

    // A taken name: Enter accepts it, Enter again dismisses the conflict while the entry fades.
    AddProfiles({u"Ben"});
    Child(g_editBox, "window_profile_small_q/edit_box")->SetProperty("text", "Ben");
    PressKey(kEnter);
    ASSERT_TRUE(g_messageBoxOk->IsVisible());
    ASSERT_EQ(g_editBox->GetState(), cWindow::kDisappear);
    PressKey(kEnter);
    ASSERT_EQ(g_messageBoxOk->GetState(), cWindow::kDisappear) << "Enter dismissed the box";
    // The entry was still in kDisappear when the conflict was dismissed, so it has to turn round
    // and open again.
    EXPECT_TRUE(g_editBox->IsVisible());
    ASSERT_TRUE(Opened(g_editBox));
    // The extra time shows that the interrupted fade does not hide the reopened entry later.
    RunFor(1.0f);
    EXPECT_EQ(g_editBox->GetState(), cWindow::kWorking);
}

TEST_F(ProfileMenu, AConfirmedDeletionWithoutAListedCurrentPlayerDeletesNothing) {
    AddProfiles({u"Ada", u"Ben"});
    // The profiles stay in the list but none is current, so a deletion has no target.
    cProfile::ClearCurrent();
    menu->Show();
    // The handler is called directly, which skips the button and the question and tests the
    // deletion step alone.
    menu->OnDelete(nullptr);
    EXPECT_EQ(Names(), (std::vector<WString>{u"Ada", u"Ben"}));
}

TEST(FindWideString, FindsTheFirstExactMatch) {
    const std::vector<WString> names = {u"Ada", u"ada", u"Ada"};
    EXPECT_EQ(FindWideString(names, u"Ada"), 0);
    // Case counts, so "ada" is found at 1 and not at 0. Duplicates give the lowest index, a mere
    // prefix such as "Ad" gives -1, and so does an empty list even when the name is empty too.
    EXPECT_EQ(FindWideString(names, u"ada"), 1);
    EXPECT_EQ(FindWideString(names, u"Ad"), -1);
    EXPECT_EQ(FindWideString({}, u""), -1);
}

}  // namespace
