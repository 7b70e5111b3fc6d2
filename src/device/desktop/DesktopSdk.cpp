#include "device/desktop/DesktopSdk.h"

#include "device/desktop/SystemLook.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

using namespace SystemLook;

namespace {
constexpr float kVideoLength = 3;  // seconds
}

void DesktopSdk::Start() {
    answers.push_back(&ChannelSdk::onInitSuccess);
}
void DesktopSdk::Login() {
    answers.push_back(&ChannelSdk::onLoginSuccess);
}
void DesktopSdk::Exit() {
    Application::Quit();
}

void DesktopSdk::ShowVideo() {
    if (video) return;
    video.emplace();
    secondsLeft = kVideoLength;
    BuildCard();
    ShowTimeLeft();
}

void DesktopSdk::Update(float realSeconds) {
    for (const auto answer : std::exchange(answers, {})) (this->*answer)();
    if (!video) return;
    secondsLeft -= realSeconds;
    ShowTimeLeft();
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
    ring->fillAmount = 1 - secondsLeft / kVideoLength;
    count->text = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
}

void DesktopSdk::EndVideo(const std::string& result) {
    if (!video) return;
    card->SetActive(false);
    card->Destroy();
    video.reset();
    std::exchange(onVideoResult, {})(result);
}
