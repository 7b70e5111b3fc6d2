/*
 * Plays the store's part on a desktop with cards drawn in the game's own window. Answers to Start
 * and Login are queued, and Update delivers them, so it has to be called every frame. Update also
 * opens the exit card and counts the video down. EndVideo and AnswerExit close the cards and do
 * nothing when theirs isn't open.
 */
#include "device/desktop/DesktopSdk.h"

#include "device/desktop/SystemLook.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

using namespace SystemLook;

namespace {
constexpr float kVideoLength = 3;  // seconds
}

void DesktopSdk::Start() {
    // Queued instead of called, to keep the interface's promise that answers arrive on a later
    // frame.
    answers.push_back(&ChannelSdk::onInitSuccess);
}
void DesktopSdk::Login() {
    answers.push_back(&ChannelSdk::onLoginSuccess);
}
void DesktopSdk::Exit() {
    if (Application::Current().platform != Platform::Android) return Application::Quit();
    // Asked once, however many times the back and home keys ask for it.
    if (!exitCard) exitAsked = true;
}

void DesktopSdk::ShowVideo() {
    // A call during a running video is ignored, so the countdown doesn't start over.
    if (video) return;
    video.emplace();
    secondsLeft = kVideoLength;
    BuildCard();
    ShowTimeLeft();
}

void DesktopSdk::Update(float realSeconds) {
    // The list is emptied before the handlers run, so one that calls Login adds to a fresh list
    // and is answered at the next Update.
    for (const auto answer : std::exchange(answers, {})) (this->*answer)();
    if (exitCard && Input::Pressed(Key::Escape)) {
        AnswerExit(false);
    } else if (std::exchange(exitAsked, false) && !exitCard) {
        BuildExitCard();
    }
    if (!video) return;
    secondsLeft -= realSeconds;
    ShowTimeLeft();
    // Checked before Escape, so a video that ends in the same frame as the key press still counts
    // as watched.
    if (secondsLeft <= 0) {
        EndVideo("1");
    } else if (Input::Pressed(Key::Escape)) {
        EndVideo("0");
    }
}

void DesktopSdk::BuildCard() {
    card = AddCanvas("Video", 0);
    AddCurtain(*card, kAccent).bottomColor = kDark;
    AddPlate(*card, "Rays", {0, 110}, {620, 620}, kLight.WithAlpha(0.2f)).sprite = Sprite::Load("effects/rays");
    AddPlate(*card, "Gift", {0, 110}, {128, 128}, kWhite).sprite = Sprite::Load("icons/gift");
    AddPlate(*card, "Track", {0, 110}, {240, 240}, kDark.WithAlpha(0.4f), 120).ringWidth = 16;
    ring = AddPlate(*card, "Ring", {0, 110}, {240, 240}, kLight, 120);
    ring->ringWidth = 16;
    ring->fill = Image::Fill::Radial;
    count = AddText(*card, "", {0, -90}, {200, 110}, 84, kLight);

    Button& skip = AddButton(*card, "Skip Video", "", {0, -290}, {140, 64}, kAccent);
    AddPlate(skip.Object(), "Icon", {0, 0}, {36, 36}, kLight).sprite = Sprite::Load("icons/skip");
    skip.onClick.Add(*this, [this] { EndVideo("0"); });
}

void DesktopSdk::ShowTimeLeft() {
    // With 1.2 of 3 seconds left the ring is 1 - 0.4 = 0.6 full. The count rounds up to 2, so it
    // reaches 0 only when the time is over.
    ring->fillAmount = 1 - secondsLeft / kVideoLength;
    count->text = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
}

void DesktopSdk::EndVideo(const std::string& result) {
    if (!video) return;
    card->SetActive(false);
    card->Destroy();
    video.reset();
    // The handler is taken out before it is called, so it gets one result at most. As the video is
    // already reset, it may set a new handler or show another video.
    std::exchange(onVideoResult, {})(result);
}

void DesktopSdk::BuildExitCard() {
    exitQuestion.emplace();
    exitCard = AddCanvas("Alert", 1);
    AddCurtain(*exitCard, kDark.WithAlpha(0.6f));
    Image& plate = AddPlate(*exitCard, "Card", {0, 20}, {300, 260}, kLight, 28);
    plate.lip = 8;
    AddPlate(plate.Object(), "Icon", {0, 46}, {96, 96}, kDark).sprite = Sprite::Load("icons/logout");

    const struct {
        const char* name;
        const char* icon;
        float x;
        Color color;
        bool leave;
    } choices[] = {{"Alert Stay", "icons/close", -68, Lerp(kDark, kLight, 0.4f), false},
                   {"Alert Leave", "icons/check", 68, kAccent, true}};
    for (const auto& choice : choices) {
        Button& button = AddButton(plate.Object(), choice.name, "", {choice.x, -70}, {120, 64}, choice.color);
        AddPlate(button.Object(), "Icon", {0, 0}, {36, 36}, kLight).sprite = Sprite::Load(choice.icon);
        // Copies the flag into the handler, since the loop's choice is gone by the time of a
        // click.
        button.onClick.Add(*this, [this, leave = choice.leave] { AnswerExit(leave); });
    }
}

void DesktopSdk::AnswerExit(bool leave) {
    if (!exitCard) return;
    exitCard->SetActive(false);
    exitCard->Destroy();
    exitQuestion.reset();
    if (leave) Application::Quit();
}
