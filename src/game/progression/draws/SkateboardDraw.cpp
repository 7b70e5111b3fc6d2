/*
 * Draws a board by weight, unlocks it, and only then lets three reels act out the result. Each
 * showing runs Prepare, which reads the odds and calls StartMave; its start signal resets the
 * reels, and the ready signal 2.5 seconds later lets them look for their stopping icon. Each reel
 * reports through SkateboardAward, and the third brings up the award. OnFrame does so instead if
 * the draw takes over six seconds.
 */
#include "game/progression/draws/SkateboardDraw.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/PrefsKey.h"
#include "game/data/store/StoredMoments.h"
#include "game/data/tables/TableManager.h"
#include "game/progression/draws/PositionController.h"
#include "game/progression/draws/WeightedPick.h"
#include "game/progression/shop/RockerAnimationScript.h"

using Kestrow::DataManager;

namespace {

constexpr const char* kNoDraw = "-1";

}  // namespace

void SkateboardDraw::OnCreate() {
    containerList = DataManager::GetBoardSpriteIcons();
    uiGame->SetLocalScale(Vec3(uiScale));
    CloseBtn->onClick.Add(*this, [this] { CloseGame(); });
    AgainBtn->onClick.Add(*this, [this] { OnceMore(); });
}

void SkateboardDraw::OnFrame() {
    constexpr int64_t kLongestDraw = 6000;  // ms, after which the reels are not waited for
    if (currentState != State::Drawing) return;
    // Text that holds no time gives -1, which turns the time limit off.
    const int64_t start = Kestrow::StoredMoments::Read(GetSkateboardDraw()).value_or(-1);
    if (start < 0 || WallClock::Now() - start <= kLongestDraw) return;
    SetSkateboardDraw(kNoDraw);
    SetAward();
}

void SkateboardDraw::Prepare() {
    CloseOnError([this] {
        ReadOdds();
        uiGame->SetActive(true);
        animationGame->SetActive(false);
        StartMave();
    });
}

void SkateboardDraw::ReadOdds() {
    Log::Info(Format(" 当前关卡ID：   {0}", currLevel));
    probabilityArr.clear();
    for (int board = 0; board < std::ssize(containerList); ++board) {
        const int weight = TableManager::Instance().GetBoardProbability(currLevel, board);
        if (weight > 0) Log::Info(Format(" 滑板下标：   {0}   当前概率    {1}", board, weight));
        // Boards of weight 0 are kept too, so that positions match board indices.
        probabilityArr.push_back(weight);
    }
}

void SkateboardDraw::StartMave() {
    static constexpr float kReelSpeeds[]{35, 26, 20};  // units a frame, from the left

    CloseOnError([this] {
        SoundManager& sound = SoundManager::Instance();
        audioSource = sound.PlaySoundInParent(sound.SkateboardAudioSource, Object(), true, "Reel Sound");
        RockerAnimation->PlayAnimation();
        rewardIndex = SkateIndex();
        Log::Info(Format("奖励的滑板的Index:{0}", rewardIndex));
        // Needed before the ready signal, after which the reels copy it. An index without a
        // picture throws here, and the panel closes before anything is unlocked.
        rewardImage = containerList.at(rewardIndex);

        for (int i = 0; PositionController * reel : Reels()) {
            reel->Shuffle(containerList);
            reel->speed = kReelSpeeds[i++];
        }
        Log::Info("开启抽奖");
        currentState = State::Drawing;
        stopMoveNumber = 0;
        SetSkateboardDraw(std::to_string(WallClock::Now()));

        // Done ahead of the show, so closing the panel while the reels turn doesn't lose the
        // board.
        DataManager::UnLockBoard(rewardIndex);
        Log::Info(Format("解锁滑板：{0}", rewardIndex));
        // Ends the wait of an earlier draw, whose ready signal would stop these reels too soon.
        StopRoutines();
        StartRoutine(StopMoveIE());
        starDrawDele();
    });
}

int SkateboardDraw::SkateIndex() const {
    const auto [total, ticket, index] = WeightedPick::Draw(probabilityArr);
    Log::Info(Format("总概率   :{0}    当前随机数   :{1}      skateIndex       {2}", total, ticket, index));
    return index;
}

Routine SkateboardDraw::StopMoveIE() {
    co_await Seconds(2.5f);
    StopMove();
}

void SkateboardDraw::SkateboardAward() {
    // Reels that come to rest after the time limit find the state at Awarded and don't repeat the
    // award.
    if (++stopMoveNumber == std::ssize(Reels()) && currentState == State::Drawing) SetAward();
}

void SkateboardDraw::SetAward() {
    currentState = State::Awarded;
    SoundManager::Instance().StopSound(audioSource);
    PlaySound(&SoundManager::UnlockAudioSource);
    animationGame->SetActive(true);
}

void SkateboardDraw::OnceMore() {
    // Stays hidden until CloseGame, which limits a showing to one further draw.
    AgainBtn->Object().SetActive(false);
    ShowRewardedVideo(*this, [this] { Prepare(); });
}

void SkateboardDraw::CloseGame() {
    Object().SetActive(false);
    AgainBtn->Object().SetActive(true);
}

// The reels run their frames through this too, so an error there also closes the panel. Only
// exceptions derived from std::exception are caught.
void SkateboardDraw::CloseOnError(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        CloseGame();
        Log::Info(error.what());
    }
}

std::string SkateboardDraw::GetSkateboardDraw() {
    return Prefs::GetString(Kestrow::PrefsKey::SKATEBOARD_DRAW_TIME, kNoDraw);
}

void SkateboardDraw::SetSkateboardDraw(std::string text) {
    Prefs::SetString(Kestrow::PrefsKey::SKATEBOARD_DRAW_TIME, std::move(text));
}
