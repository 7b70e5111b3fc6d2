/*
 * Brings the player's data up at the start and decides which scene follows. The login check starts
 * a load, which reads balances, tables and records in turn and then runs a callback that goes to
 * the menu or the tutorial, in some cases after the intro animation. Reloaded records are written
 * into the objects already held, and saved selections are then moved along with their records and
 * reset if they fall outside their lists. Logging out marks the preferences, and the next login
 * check reads that mark.
 */
#include "device/Device.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/Names.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/language/Tr.h"
#include "game/data/CallIfSet.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/FindRecord.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/PrefsKey.h"
#include "game/data/store/StoredMoments.h"
#include "game/data/tables/GlobalProperties.h"
#include "game/data/tables/TableManager.h"
#include "game/run/flow/LoadingSceneManager.h"
#include "game/ui/menu/settings/MainSetting.h"
#include "game/ui/tutorial/Tutorial.h"

namespace Kestrow {
namespace {

using Carrowen::Pathwright::LoadingSceneManager;

// Holds 1 from a log-out until the tutorial-or-menu step sets it back to 0.
constexpr const char* kLoggedOutKey = "isReset";
constexpr const char* kStoreLink = "market://details?id=com.tolvane.game";
// Longest wait for the intro animation, after which the start goes on whether or not it has ended.
constexpr float kIntroLimit = 10;  // seconds
/// 1 while the player has yet to tap OK on the alert of a merge that dropped damaged, or retired, records.
constexpr const char* kDamageUntoldKey = "SaveDamageUntold";
constexpr const char* kRetiredUntoldKey = "SaveRetirementUntold";

// A reload writes into the records that are there, since screens go on holding them.

template <class Record>
void Update(std::shared_ptr<Record>& live, std::shared_ptr<Record> fresh) {
    // Assigning through the pointer keeps the object's address, and leaves the fresh record moved
    // from. A fresh record must not be null once a live one exists.
    if (live) {
        *live = std::move(*fresh);
    } else {
        live = std::move(fresh);
    }
}

// Declared ahead so that the template below can see it and prefer it for chapters. Otherwise
// chapters would take the general path, and their gallery images would be replaced instead of
// updated.
void Update(std::shared_ptr<Chapter>& live, std::shared_ptr<Chapter> fresh);

template <class Record>
void UpdateAll(std::vector<std::shared_ptr<Record>>& live, const std::vector<std::shared_ptr<Record>>& fresh) {
    // Records are paired by position, not by ID. Slots gained here are null and are filled by the
    // update, while surplus ones at the end are dropped.
    live.resize(fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) Update(live[i], fresh[i]);
}

void Update(std::shared_ptr<Chapter>& live, std::shared_ptr<Chapter> fresh) {
    if (live) {
        UpdateAll(live->galleryImageList, fresh->galleryImageList);
        // The live images already hold the new values, so the fresh chapter takes over their list.
        // The assignment of the whole chapter then brings back the same image objects.
        fresh->galleryImageList = live->galleryImageList;
    }
    // The explicit argument selects the template. A plain call would pick this overload again and
    // recurse without end.
    Update<Chapter>(live, std::move(fresh));
}

SceneObject* LoginPanel() {
    // Outside the intro scene there is no panel, and showing or hiding it does nothing.
    return Scenes::ActiveName() == SceneNames::kIntro ? Scene::Active().Find("Canvas") : nullptr;
}

void SetLoginPanelShown(bool shown) {
    SceneObject* panel = LoginPanel();
    if (CanvasGroup* group = panel ? panel->GetInChildren<CanvasGroup>() : nullptr) {
        // Visibility and input change together, so that the hidden panel does not go on blocking
        // input.
        group->alpha = shown ? 1 : 0;
        group->blocksInput = shown;
    }
}

}  // namespace

GameDataManager::GameDataManager() : DataManagerCore(PrefsKey::VOSK_COIN, PrefsKey::VOSK_JEWEL) {}

void GameDataManager::OnCreate() {
    Object().KeepAcrossLoads();
    Singleton::OnCreate();
    Application::Current().frameRate = 60;
}

void GameDataManager::OnStart() {
    if (IsRegistered()) StartLoginCheck();
}

void GameDataManager::StartLoginCheck() {
    // After a log-out the start waits for the intro and then goes to the menu without asking about
    // the tutorial. In the intro scene otherwise, the tutorial's progress decides. In another
    // scene there is no intro to wait for.
    if (Prefs::GetInt(kLoggedOutKey) == 1) {
        GetUserDataFromBackend([this] { IntroAnimationCheck([this] { LoadMainScene(); }); });
    } else if (Scenes::ActiveName() == SceneNames::kIntro) {
        Log::Info("로그인 되있고 인트로씬일경우 유저데이터 가져온 다음 애니메이션 종료 기다렸다가 메인씬으로 이동");
        GetUserDataFromBackend([this] { IntroAnimationCheck([this] { LoadTutorialOrMainScene(); }); });
    } else {
        Log::Info("로그인 되있고 메인씬일경우 유저 데이터 불러오고 씬 다시 로딩");
        GetUserDataFromBackend([this] { LoadMainScene(); });
    }
}

void GameDataManager::GetUserDataFromBackend(const Action& callback, bool /*flag*/) {
    // The callback runs inside this call, so it comes before the multiplier and the run are reset.
    SetUserDataFromServer({}, callback);
    multiplier = 1;
    ResetRun();
}

void GameDataManager::SetUserDataFromServer(std::string_view /*response*/, const Action& callback) {
    TableManager& tables = TableManager::Instance();
    tables.ParseCharacter();
    tables.ParseCharacterLevel();
    // Has to come before the records are loaded, since that step picks up the damage flag, stores
    // it for the alert and clears it.
    if (!LoadBalances(GlobalProperties::DefaultCoin, GlobalProperties::DefaultJewel)) {
        DataManager::Instance().foundDamage = true;
    }
    LoadRecords();
    if (UI::MainSetting* settings = UI::MainSetting::Existing()) settings->SetUserData();
    DataManager::SaveGlobalProperties();
    tables.parseTable();
    Log::Info("设置本地化数据完成++++++++___");
    MissionQuestsurfaceArray = DataManager::GetMissionQuestsurface();
    LevelConfigurationTableArray = DataManager::GetLevelConfigurationTable();
    CumulativeAchievementsArray = DataManager::GetCumulativeAchievements();
    // Last, so that the scene it leads to finds records and tables in place.
    CallIfSet(callback);
}

void GameDataManager::LoadRecords() {
    DataManager& store = DataManager::Instance();
    store.SetPlayerData();
    Update(user, store.userData);

    ChapterData chapters{.chapterList = store.SetChapterData()};
    // Sorted before the update, because live and fresh chapters are paired by position.
    chapters.SortBySortingOrder();
    if (!chapterData) chapterData = std::make_shared<ChapterData>();
    UpdateAll(chapterData->chapterList, chapters.chapterList);
    // Copies the list of pointers, so both lists share the same chapter records.
    Chapter::chapterArray = chapterData->chapterList;

    UpdateAll(chapterLevels, store.SetChapterLevelData());
    UpdateAll(boards, store.SetBoardData());
    BoardData::boardArray = boards;
    UpdateAll(characterArray, store.SetCharacterData());
    adBoxDic = store.SetAdBox();
    boxesMoved = StoredMoments::MovedSoFar();
    // The box map has just been replaced, so the current box is chosen anew by its kind.
    if (currentBox) ChangeCurrentAdBox(currentBox->Kind());
    // Needs the lists above to be loaded, as it checks the selections against them.
    FollowSelectionsToTheirRecords(store);

    // On a reload the store still points to records whose contents were moved out. It has to be
    // given the live ones before it writes.
    store.userData = user;
    store.chapterData = chapterData->chapterList;
    store.StoreWhatTheLoadDecided();
    // Stored in the commit of the merge itself, so that a quit or a kill before the alert's OK leaves them to be told.
    if (std::exchange(store.foundDamage, false)) Prefs::SetInt(kDamageUntoldKey, 1);
    // The exchange clears the flag as it reads it, so a later load does not report the same
    // finding again.
    if (std::exchange(store.foundRetired, false)) Prefs::SetInt(kRetiredUntoldKey, 1);
    TellWhatTheMergeDropped();
}

void GameDataManager::TellWhatTheMergeDropped() {
    const bool damaged = Prefs::GetInt(kDamageUntoldKey) == 1;
    const bool retired = Prefs::GetInt(kRetiredUntoldKey) == 1;
    // One alert at a time. The marks stay in the preferences, so a finding made while an alert is
    // open is not lost.
    if (tellingWhatTheMergeDropped || !(damaged || retired)) return;
    std::string told;
    if (damaged) told = Tr("Part of your saved game could not be read and has been started afresh.");
    if (damaged && retired) told += '\n';
    if (retired) told += Tr("Part of your saved game is no longer in the game and has been removed.");
    tellingWhatTheMergeDropped = true;
    // With both findings the title speaks of the damage and the text holds both sentences on
    // separate lines.
    Device::Get().shell.Alert(damaged ? Tr("Saved game damaged") : Tr("Saved game updated"), told, {Tr("OK")},
                              {*this, [this, damaged, retired](int) {
                                   // Removes just the marks that this alert told of. If it told of
                                   // damage and a reload has since retired records, that mark
                                   // survives and brings a second alert.
                                   if (damaged) Prefs::Remove(kDamageUntoldKey);
                                   if (retired) Prefs::Remove(kRetiredUntoldKey);
                                   // Cleared before the call below, which would otherwise return
                                   // at once.
                                   tellingWhatTheMergeDropped = false;
                                   TellWhatTheMergeDropped();  // of what a reload found meanwhile
                               }});
}

void GameDataManager::FollowSelectionsToTheirRecords(const DataManager& store) {
    const DataManager::Loaded& loaded = store.loaded;
    // A merge can give records new positions, so each saved index is translated through the places
    // of its own list. Both level indexes use those of the levels.
    for (auto [selection, places] : {std::pair{&user->selectedBoardIndex, &loaded.boards.merged.places},
                                     std::pair{&user->selectedCharacterIndex, &loaded.characters.merged.places},
                                     std::pair{&user->selectedLevelIndex, &loaded.levels.merged.places},
                                     std::pair{&user->optionalMaxLevel, &loaded.levels.merged.places}}) {
        *selection = DataManager::Follow(*places, *selection);
    }
    // Comes after the translation, which may leave an index outside its list.
    ResetSelectionsOutsideTheirLists();
}

void GameDataManager::ResetSelectionsOutsideTheirLists() {
    ResetEquipmentOutsideItsLists();
    ResetIfOutside(user->startChapterID, Chapter::kCount);
    // A level selection outside the list reads as the furthest level unlocked, as the finishes would have left it, and
    // the chapter selected is then that level's.
    int furthest = static_cast<int>(chapterLevels.size()) - 1;
    while (furthest > 0 && !GetCurrLevelIsUnlock(chapterLevels[furthest]->LevleID)) --furthest;
    // Noted before the loop below repairs the index, or the loss could no longer be seen. With 40
    // levels, a selection of 57 counts as lost and becomes the furthest open index.
    const bool levelLost = !Indexes(user->selectedLevelIndex, chapterLevels);
    for (int* selection : {&user->selectedLevelIndex, &user->optionalMaxLevel}) {
        // For an empty list the furthest index is -1, which the maximum raises to 0.
        if (!Indexes(*selection, chapterLevels)) *selection = std::max(furthest, 0);
    }
    if (levelLost || !chapterData->GetChapterByID(user->selectChapterID)) {
        // With no levels there is no current one to ask for its chapter, so chapter 0 is taken.
        user->selectChapterID = chapterLevels.empty() ? 0 : GetChapterByLevelID(GetCurrLevel())->chapterID;
    }
}

void GameDataManager::IntroAnimationCheck(Action completeCallBack) {
    StartRoutine(CoIntroAnimationCheck(std::move(completeCallBack)));
}

// The callback is taken by value because the routine runs on after its caller has returned.
Routine GameDataManager::CoIntroAnimationCheck(Action completeCallBack) {
    const SceneObject* intro = Scene::Active().Find("intro");
    const Ref<Animator> animator = intro ? intro->Get<Animator>() : nullptr;
    const float start = Time::SinceSceneLoad();
    // Looks again on each frame, and ends when the animation's time passes 1, the limit runs out
    // or no animator is there. Without an intro object the callback runs at once.
    while (animator && animator->NormalizedTime() <= 1 && Time::SinceSceneLoad() - start <= kIntroLimit) {
        co_await NextFrame{};
    }
    CallIfSet(completeCallBack);
}

void GameDataManager::LoadTutorialOrMainScene() {
    // Ends the logged-out state, so the next start takes the usual route.
    Prefs::SetInt(kLoggedOutKey, 0);
    if (Tutorial::IsAllComplete()) {
        LoadMainScene();
    } else {
        LoadTutorialScene();
    }
}

void GameDataManager::LoadMainScene() {
    Log::Info("加载场景+++++++ main_runtime");
    LoadingSceneManager::LoadScene(SceneNames::kMenu, [] {
        // Runs from the loader's callback, and is skipped when there is no sound manager.
        if (SoundManager::IsExist()) SoundManager::Instance().PlayMainBackground();
    });
}

void GameDataManager::LoadTutorialScene() {
    LoadingSceneManager::LoadScene(SceneNames::kOpening);
}

void GameDataManager::LogOut() {
    Device::Get().backend.Reset();
    // Set before the intro scene loads, so that the login check made there finds it.
    Prefs::SetInt(kLoggedOutKey, 1);
    LoadingSceneManager::LoadScene(SceneNames::kIntro);
    // This object is kept across scene loads, so it has to be destroyed explicitly to not live on
    // into the intro.
    Object().Destroy();
}

void GameDataManager::OpenStoreApp() {
    if (Application::Current().platform == Platform::Android) Device::Get().shell.OpenLink(kStoreLink);
}

void GameDataManager::InitLoginCanvas() {
    SetLoginPanelShown(true);
}

void GameDataManager::HideLoginCanvas() {
    SetLoginPanelShown(false);
}

void GameDataManager::ShowLoginBtns() {
    InitLoginCanvas();
    const SceneObject* panel = LoginPanel();
    if (!panel) return;
    for (const char* other : {"IOS Login LOGO", "GameCenter Btn", "Facebook Btn"}) panel->At(other).SetActive(false);
    panel->At("AOS Login LOGO").SetActive(true);
    Signal<>& guest = panel->At("Guest Btn").Require<Button>().onClick;
    // Removing the old handler first leaves a single one however often the buttons are shown.
    // Otherwise one tap would log in several times.
    guest.Remove(*this);
    guest.Add(*this, [this] { CNLogin(); });
}

void GameDataManager::GuestLogin() {
    HideLoginCanvas();
    // Goes on without waiting for the intro animation.
    GetUserDataFromBackend([this] { LoadTutorialOrMainScene(); });
}

}  // namespace Kestrow
