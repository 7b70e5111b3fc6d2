/*
 * Builds the page of the wheel of fortune: the wheel, the card with the spin button and counters,
 * and the window with the prize. `MultipleCoinLuckDraw` sits on the page's root and receives the
 * objects it is to turn, fill in or show. Its table `kSectors` decides what each sector displays,
 * and its `kSectorDegrees` sets every angle, so the picture follows the rules of the draw.
 */
#include "content/screens/economy/draws/WheelPage.h"

#include "content/screens/economy/Celebration.h"
#include "content/screens/menu/MenuFrame.h"
#include "engine/base/Format.h"
#include "game/data/GameDataManager.h"
#include "game/progression/draws/MultipleCoinLuckDraw.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MainUITransition.h"

using namespace widgets;

namespace {

using Wheel = MultipleCoinLuckDraw;

// Diameter of the part that turns. The well behind it is 10 larger and shows as a border of 5.
constexpr float kFaceSize = 424;

/// Turned clockwise from the top.
SceneObject& AddSpoke(SceneObject& face, std::string name, float degrees) {
    // The spoke covers the whole face and turns about its middle, so whatever is placed straight
    // above the centre ends up at that angle.
    SceneObject& spoke = AddRect(face, std::move(name));
    spoke.SetLocalEuler({0, 0, -degrees});
    return spoke;
}

/// A sector that points up.
Image& AddWedge(SceneObject& parent, Color color) {
    // The fill runs clockwise from the top. Turned back by half a sector, a wedge of 60 degrees
    // reaches from -30 to 30 and so is centred on the top.
    Image& wedge =
        MakePanel(AddSpoke(parent, "Wedge", -Wheel::kSectorDegrees / 2.0f), {.color = color, .radius = kRound});
    wedge.fill = Image::Fill::Radial;
    wedge.fillAmount = Wheel::kSectorDegrees / 360.0f;
    return wedge;
}

void AddSector(SceneObject& face, int index) {
    // Indexed by sector, so a longer `kSectors` needs more colours here.
    static constexpr Color kColors[]{kCoral, Rgb(0xFFF4D6), kTeal, Rgb(0xFFF4D6), kViolet, Rgb(0xFFF4D6)};
    static constexpr const char* kPacks[]{"coin_pack_small", "coin_pack_medium", "coin_pack_large"};
    static constexpr const char* kHourKeys[]{"wheel.hours_1", "wheel.hours_2", "wheel.hours_3"};

    const Wheel::Sector& prize = Wheel::kSectors[index];
    SceneObject& sector = AddSpoke(face, Format("Sector {0}", index), index * Wheel::kSectorDegrees);
    AddWedge(sector, kColors[index]);
    // Zero hours marks a prize that multiplies. Otherwise the hours, from 1 to 3, choose text and
    // picture: 2 gives "wheel.hours_2" and the medium pack. A prize of more hours needs new
    // entries in both tables.
    if (prize.hours == 0) {
        AddHeadline(sector, "Prize", Mid(0, 160, 130, 56),
                    {.text = Format("X{0}", prize.multiple), .size = 46, .outline = 3});
        AddIcon(sector, "Icon", Mid(0, 102, 52, 52), "coin");
    } else {
        AddLabel(sector, "Prize", Mid(0, 178, 120, 32), {.key = kHourKeys[prize.hours - 1], .size = 25});
        AddIcon(sector, "Icon", Mid(0, 118, 80, 80), kPacks[prize.hours - 1]);
    }
}

void AddWheel(SceneObject& body, Wheel& wheel) {
    AddRays(body, Top(0, 280, 760, 760), kWhite.WithAlpha(0.55f));
    SceneObject& rim =
        AddPanel(body, "Rim", Top(0, 280, 488, 488), {.color = Rgb(0x4A35C8), .radius = kRound, .lip = 10}).Object();
    // Eighteen lamps, 20 degrees apart, fill the circle clockwise. Eighteen is a multiple of the
    // three steps in `AddBulb`, so the chase has no seam between the last lamp and the first.
    for (int i = 0; i < 18; ++i) AddBulb(rim, Vec2(Euler(0, 0, -20.0f * i) * kUp) * 230.0f, 14, i);
    AddPanel(rim, "Well", Sized(kFaceSize + 10, kFaceSize + 10), {.color = kSun, .radius = kRound});

    SceneObject& face = AddRect(rim, "Face", Sized(kFaceSize, kFaceSize));
    // Only the face is handed over for turning. Lamps, hub and pointer hang on the rim and stay
    // where they are.
    wheel.node = face;
    for (int index = 0; index < std::ssize(Wheel::kSectors); ++index) AddSector(face, index);
    for (int i = 0; i < 3; ++i) {
        // Each bar spans the full diameter and marks two borders, so three at 30, 90 and 150
        // degrees do for six sectors.
        SceneObject& spoke = AddSpoke(face, "Spoke", (i + 0.5f) * Wheel::kSectorDegrees);
        AddPanel(spoke, "Bar", Sized(5, kFaceSize + 2), {.color = kSun, .radius = 2});
    }
    wheel.selectedAwards = Hidden(AddRect(face, "Highlight"));
    Image& shade = AddWedge(*wheel.selectedAwards, Rgb(0x3A27B0, 0.55f));  // over the five other sectors
    // The wedge becomes its own complement: 1/6 turns into 5/6. The new angle replaces the one
    // from `AddWedge` and starts the fill at 30 degrees, from where it runs round to 330 and
    // leaves the sector at the top clear.
    shade.fillAmount = 1 - shade.fillAmount;
    FadeIn(shade.Object()).SetLocalEuler({0, 0, -Wheel::kSectorDegrees / 2});

    SceneObject& hub = AddPanel(rim, "Hub", Sized(92, 92), {.color = kWhite, .radius = kRound, .lip = 5}).Object();
    AddIcon(hub, "Star", Whole(12), "star");
    AddIcon(rim, "Pointer", Top(0, 6, 62, 76), "economy/pointer");
}

void AddSpinControls(SceneObject& body, Wheel& wheel) {
    SceneObject& card = AddCard(body, "Card", Bottom(0, 138, 470, 216));
    AddLabel(card, "Explanation", Top(0, 38, 430, 52),
             {.key = "wheel.explain", .size = 18, .color = kMuted, .wrap = true});
    Button& spin = AddButton(card, "Spin", Mid(0, -2, 320, 72), {.icon = "video"});
    spin.onClick.Add(wheel, [&wheel] { wheel.OnRandomClick(); });
    // The button is made without a text of its own; its caption goes to the wheel.
    wheel.luckDrawCountDownText = Caption(spin);

    SceneObject& line = AddRect(card, "Counters", Bottom(0, 32, 430, 30));
    AddLabel(line, "Spins Title", Left(50, 0, 100, 30),
             {.key = "wheel.spins", .size = 18, .color = kMuted, .align = Align::Right});
    wheel.turntableNumberText = AddLabel(line, "Spins", Left(140, 0, 64, 30), {.align = Align::Left});
    AddLabel(line, "Refill Title", Right(182, 0, 120, 30),
             {.key = "wheel.refill", .size = 18, .color = kMuted, .align = Align::Right});
    wheel.recoveryCountDownText = AddLabel(line, "Refill", Right(57, 0, 114, 30), {.align = Align::Left});
}

/// Lies over the controls, so that the sector won stays in view.
void AddWheelResult(SceneObject& root, Wheel& wheel) {
    SceneObject& window = Hidden(AddRect(root, "Wheel Result"));
    wheel.rewardWindow = window;
    SceneObject& card = PopIn(AddCard(window, "Card", Bottom(0, 142, 480, 232)));
    AddRays(card, Mid(0, 22, 220, 220), kSun);
    AddRibbon(card, "Ribbon", Top(0, 0, 320, 66), "lottery.won", kCoral);

    // Both kinds of prize take the same place on the card, each under an object of its own, so
    // that one can be shown without the other.
    wheel.rewardOne = AddRect(card, "Multiple Won");
    Pulse(AddIcon(*wheel.rewardOne, "Icon", Mid(0, 20, 92, 92), "coin").Object(), 0.1f, 0.5f);
    wheel.rewardOneText = AddLabel(*wheel.rewardOne, "Text", Bottom(0, 48, 450, 48), {.size = 30});
    wheel.rewardTwo = AddRect(card, "Coins Won");
    Pulse(AddIcon(*wheel.rewardTwo, "Icon", Mid(0, 20, 104, 104), "coin_pack_large").Object(), 0.1f, 0.5f);
    wheel.rewardTwoText = AddLabel(*wheel.rewardTwo, "Amount", Bottom(0, 46, 450, 60), {.size = 50, .icon = "coin"});

    // As children of the hidden window, both bursts start anew whenever it is shown.
    AddConfetti(window, Bottom(0, 380, 100, 100));
    AddStarBurst(window, Top(0, 300, 100, 100));
}

}  // namespace

void AddWheelPage(const MenuFrame& frame) {
    const MenuPage page = AddOverlayPage(frame, "Wheel Page", MainUITransition::LUCK_DRAM,
                                         Kestrow::GameDataManager::kWheelIdleText, Rgb(0xF2567F), Rgb(0xFFDDA6));
    // The page comes with its own way back. Without clearing it, that would run along with the
    // wheel's closing transition.
    page.back.onClick.Clear();
    page.back.onClick.Add(frame.transition,
                          [&transition = frame.transition] { transition.Switch(MainUITransition::LUCK_DRAM_CLOSE); });
    frame.menu.multipleCoinLuckDraw = page.root;

    auto& wheel = page.root.Add<Wheel>();
    AddWheel(page.body, wheel);
    AddSpinControls(page.body, wheel);
    // Goes on the root and after the body, which puts it in front of the controls.
    AddWheelResult(page.root, wheel);
}
