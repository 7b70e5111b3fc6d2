/*
 * Opens the shared popup over the main menu, presses its buttons and the back key, and checks
 * which callbacks ran and whether it closed without leaving a job on the back-button stack.
 */
#include "game/ui/common/UIPopup.h"

#include "game/ui/menu/MainUIInputManager.h"
#include "support/GameTest.h"

namespace {

class UIPopupTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Drive("store IsTutorialComplete0 1\nuntil scene main_runtime\nwait 3");
    }
    static bool NoBackJobs() { return Kestrow::UI::MainUIInputManager::backBtnJobStack.Empty(); }
    static UIPopup& Popup() { return UIPopup::Instance(); }
    static Callback<> Counting(int& count) {
        return {Popup(), [&count] { ++count; }};
    }
    void Show(UIPopup::PopupInfo info) {
        Popup().ShowPopup(std::move(info));
        Wait(0.4f);
    }
};

TEST_F(UIPopupTest, TheFirstActionKeepsItOpenButTheBackButtonAndTheSecondCloseIt) {
    int first = 0, second = 0;
    Show({"Sure?", "Yes", Counting(first), "No", Counting(second)});
    driver->Tap("Popup Bottom Button");
    EXPECT_TRUE(Popup().isOn);
    driver->PressKey("Escape");
    // Two, because the tap ran the first action and left the popup open, and Escape then ran that
    // same action and closed it.
    EXPECT_EQ(first, 2);
    EXPECT_FALSE(Popup().isOn);

    Show({"Sure?", "Yes", Counting(first), "No", Counting(second)});
    driver->Tap("Popup Top Button");
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Popup().isOn);
    EXPECT_TRUE(NoBackJobs());
}

TEST_F(UIPopupTest, ASecondRequestTakesThePlaceOfTheFirst) {
    int bought = 0;
    Show({"Buy?", "Buy", Counting(bought), "No", Counting(bought)});
    Show({"Not enough", "OK"});
    EXPECT_FALSE(Driver::FindVisible("Popup Top Button"));
    driver->Tap("Popup Bottom Button");
    // Both callbacks of the replaced popup share this counter, so zero shows that neither its
    // first nor its second action ran.
    EXPECT_EQ(bought, 0);
    EXPECT_FALSE(Popup().isOn);
    EXPECT_TRUE(NoBackJobs());
}

}  // namespace
