#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterData.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/CharacterData.h"
#include "game/data/records/UserData.h"
#include "game/data/store/DataManager.h"
#include "support/GameDataTest.h"
#include "support/SaveMutations.h"

// A rich save is damaged one stored value at a time, by seeded mutations, and launched on. Whatever the mutation, the
// launch ends without an engine error; the player's part of every record that it did not touch is as it was; what the
// launch stored, the next launch reads the same and tells nothing of; and a purchase after it survives a restart.

using Kestrow::DataManager;
using Kestrow::GameDataManager;
using nlohmann::json;
namespace fs = std::filesystem;

namespace SaveMutations {
namespace {

class SaveAbuseTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        PlayARichSave();
        Quit();
        Relaunch();  // so that the base is what a launch stores of it
        ASSERT_FALSE(Told());
        Quit();
        fs::copy_file(SaveFile(), BaseFile(), fs::copy_options::overwrite_existing);
        cells = Database(BaseFile()).Read();
        Relaunch();
        base = Held();
        ASSERT_THAT(Log::TakeFaults(), testing::IsEmpty());
    }

    /// Boards and riders owned and levelled, levels passed, chapters bought and ridden, paintings part collected and
    /// rewards taken, a box under way and missions in their slots.
    void PlayARichSave() {
        SetCoins(123'456'789);
        data->AddJewel(4321);
        const auto& boards = data->boardArray();
        for (int place : {3, 5, 8, 12}) DataManager::BuyBoard(*boards.at(place), place, {}, {});
        for (int times = 0; times < 6; ++times) DataManager::BoardLevelUp(*boards.at(0), {});
        for (int times = 0; times < 3; ++times) DataManager::BoardLevelUp(*boards.at(5), {});
        data->EquipBoard(5);
        for (int place : {1, 3}) DataManager::BuyCharacter(*data->characterArray.at(place), place, {}, {});
        for (int times = 0; times < 2; ++times) DataManager::CharacterLevelUp(*data->characterArray.at(3), {}, {});
        data->EquipCharacter(3);
        for (int place = 0; place < 5; ++place) {
            ChapterLevel& level = *data->chapterLevels.at(place);
            level.isPass = true;
            level.stars = 1 + place % 3;
            data->SetCurrLevelVUnlock(data->NextLevelID(level.LevleID));
        }
        DataManager::SaveChapterLevel();
        data->SetCurrChapterLevel(3);
        ChapterData& chapters = *data->chapterData;
        for (int id : {1, 6}) DataManager::BuyChapter(*chapters.GetChapterByID(id), {}, {});
        data->SetHighDistance(0, 900, 12'345);
        data->SetHighDistance(6, 450, 2'345);
        for (int id : {0, 6}) {
            Chapter& chapter = *chapters.GetChapterByID(id);
            for (const auto& piece : chapter.galleryImageList.at(0)->pieceList) piece->isCollected = true;
            data->AddImageCollectReward(id, *chapter.galleryImageList.at(0));
            chapter.galleryImageList.at(1)->pieceList.at(2)->isCollected = true;
        }
        DataManager::SaveChapterData();
        data->ObtainAdBox(AdBox::AdBoxType::Min30);
        const json missions = json::parse(*Resources::Text("Achievements/TolvaneAchievementList1"))["achievements"];
        for (int slot = 0; slot < 3; ++slot) data->PutAchievementsEntry(slot, missions.at(slot * 3).dump());
        data->userData()->userName = "Mira";
        data->SaveUserData();
        Step();
    }

    /// Launches on the base save with the mutation, and checks each launch after it.
    void Run(const Mutation& mutation) {
        SCOPED_TRACE(mutation.what);
        // Before the launch, so that a crash names its case.
        std::cout << mutation.what.substr(0, 400) << std::endl;
        Quit();
        fs::copy_file(BaseFile(), SaveFile(), fs::copy_options::overwrite_existing);
        {
            Database database(SaveFile());
            database.Put(mutation.key, mutation.value);
            if (mutation.shadow) database.PutShadow(mutation.key, *mutation.shadow);
        }
        if (!Launch()) return;
        EXPECT_THAT(Differences(Held(), mutation), testing::IsEmpty()) << "the player's part after the launch";
        if (mutation.quiet) {
            EXPECT_FALSE(Told()) << "nothing was lost";
        }
        // As the alert's OK does.
        Prefs::Remove(kDamageUntold);
        Prefs::Remove(kRetiredUntold);
        if (!ReadsTheSameAfterARestart("the launch after it")) return;
        BuyABoard();
        ReadsTheSameAfterARestart("the launch after a purchase");
    }

    bool Launch() {
        try {
            Relaunch();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the launch threw " << error.what();
            return false;
        }
        const std::vector<std::string> faults = Log::TakeFaults();
        EXPECT_THAT(faults, testing::IsEmpty());
        return faults.empty();
    }

    bool ReadsTheSameAfterARestart(const char* what) {
        SCOPED_TRACE(what);
        Step();
        const Progress held = Held();
        const Prefs::Values stored = Prefs::All();
        Quit();
        if (!Launch()) return false;
        const bool told = Told();
        EXPECT_FALSE(told);
        const std::vector<std::string> differences = Differences(Held(), held);
        EXPECT_THAT(differences, testing::IsEmpty());
        std::vector<std::string> restored;
        for (const auto& [key, value] : Prefs::All()) {
            const auto before = stored.find(key);
            if (before == stored.end() || before->second != value) restored.push_back(key);
        }
        for (const auto& [key, value] : stored) {
            if (!Prefs::Has(key)) restored.push_back(key);
        }
        EXPECT_THAT(restored, testing::IsEmpty()) << "stored otherwise by the launch";
        return !told && differences.empty() && restored.empty();
    }

    void BuyABoard() {
        SetCoins(100'000'000);
        const auto& boards = data->boardArray();
        for (int place = 0; place < std::ssize(boards); ++place) {
            BoardData& board = *boards[place];
            if (board.isBuy || board.buyType != BoardData::BuyType::COIN) continue;
            DataManager::BuyBoard(board, place, {}, {});
            ASSERT_TRUE(board.isBuy);
            data->EquipBoard(place);
            return;
        }
    }

    /// The entries that read otherwise than in the base save, of those that the mutation did not touch.
    std::vector<std::string> Differences(const Progress& held, Mutation mutation) const {
        if (mutation.key.starts_with(kUnlockPrefix) && !mutation.touched.empty()) {
            mutation.touched.insert(kUnlockMarks);
        }
        // The latest moment that the clock showed: one later than now is a clock set back, which moves every stored
        // moment back with it.
        if (std::ranges::find(kClock, mutation.key) != std::end(kClock) && !mutation.touched.empty()) {
            mutation.touched.insert(std::begin(kMoments), std::end(kMoments));
            mutation.touched.insert(std::begin(kClock), std::end(kClock));
        }
        Progress expected = base;
        for (auto entry = expected.begin(); entry != expected.end();) {
            entry = Touched(entry->first, mutation.touched) ? expected.erase(entry) : std::next(entry);
        }
        for (const auto& [name, value] : mutation.joined) {
            if (value) {
                expected[name] = *value;
            } else {
                expected.erase(name);
            }
        }
        Progress compared;
        for (const auto& [name, value] : held) {
            if (expected.contains(name) || !Touched(name, mutation.touched)) compared[name] = value;
        }
        for (const auto& [name, value] : mutation.joined) {
            if (!value) compared.erase(name);
        }
        return Differences(compared, expected);
    }

    static std::vector<std::string> Differences(const Progress& held, const Progress& expected) {
        std::vector<std::string> differences;
        for (const auto& [name, value] : expected) {
            const auto found = held.find(name);
            if (found == held.end()) {
                differences.push_back(name + " is gone");
            } else if (found->second != value) {
                differences.push_back(Format("{0} is {1}, not {2}", name, found->second.substr(0, 200), value));
            }
        }
        for (const auto& [name, value] : held) {
            if (!expected.contains(name)) differences.push_back(Format("{0} is new: {1}", name, value.substr(0, 200)));
        }
        if (differences.size() > 12) differences.resize(12);
        return differences;
    }

    /// Whether an entry depends on what the mutation touched: its own scope, or, for a selection, its record's. A
    /// selection is a place in its stored list, so a record dropped or added before it selects another; a level
    /// selection whose record is gone reads as the furthest level unlocked, and the chapter follows the level.
    bool Touched(const std::string& entry, const std::set<std::string>& touched) const {
        std::vector<std::string> scopes{entry.substr(0, entry.find(' '))};
        if (entry.starts_with(kUnlockPrefix)) scopes.emplace_back(kUnlockMarks);
        const GameDataManager& data = GameDataManager::Instance();
        const auto selects = [&](const char* selection, const char* list, const auto& records, auto identity) {
            scopes.push_back(Format("{0}@places", list));
            const auto selected = base.find(Format("{0}#{1}", kPlayer, selection));
            const int place = selected == base.end() ? -1 : std::stoi(selected->second);
            if (place >= 0 && place < std::ssize(records)) {
                scopes.push_back(Format("{0}#{1}", list, (*records[place]).*identity));
            }
        };
        const auto selection = [&](const char* name) { return entry == Format("{0}#{1}", kPlayer, name); };
        if (selection("selectedBoardIndex")) {
            selects("selectedBoardIndex", "vosk_board_data", data.boardArray(), &BoardData::ID);
        }
        if (selection("selectedCharacterIndex")) {
            selects("selectedCharacterIndex", "vosk_character_data", data.characterArray, &CharacterData::ID);
        }
        if (selection("selectedLevelIndex") || selection("optionalMaxLevel") || selection("selectChapterID")) {
            for (const char* level : {"selectedLevelIndex", "optionalMaxLevel"}) {
                selects(level, "vosk_chapter_level_data", data.chapterLevels, &ChapterLevel::id);
            }
            scopes.insert(scopes.end(), {Format("{0}#selectedLevelIndex", kPlayer), kChapters, kUnlockMarks});
        }
        return std::ranges::any_of(scopes, [&](const std::string& one) {
            return touched.contains(one) || touched.contains(one.substr(0, one.find_first_of("#@")));
        });
    }

    static bool Told() { return Prefs::GetInt(kDamageUntold) == 1 || Prefs::GetInt(kRetiredUntold) == 1; }
    static fs::path SaveFile() { return Application::Current().saveFolder / "save.db"; }
    static fs::path BaseFile() { return Application::Current().saveFolder / "base.db"; }

    Cells cells;
    Progress base;
};

/// The seeds of one shard of eight: 40 in `./check`, 1,000 with TOLVANE_SOAK.
class SeededMutations : public SaveAbuseTest, public testing::WithParamInterface<int> {};

constexpr int kShards = 8;

TEST_P(SeededMutations, CostOnlyWhatTheyTouch) {
    // TOLVANE_SEED runs the mutation of that seed alone, as a failure names it.
    if (const char* seed = std::getenv("TOLVANE_SEED")) {
        if (GetParam() == 0) Run(Mutate(cells, std::stoull(seed)));
        return;
    }
    const int count = std::getenv("TOLVANE_SOAK") ? 1000 : 40;
    for (int run = 0; run < count; ++run) {
        const uint64_t seed = static_cast<uint64_t>(run) * kShards + GetParam() + 1;
        Run(Mutate(cells, seed));
    }
}

INSTANTIATE_TEST_SUITE_P(SaveAbuseTest, SeededMutations, testing::Range(0, kShards));

/// A mutation that a seed once found: the base save's text of `key`, with the value at `path` changed. A path goes
/// by member names, and into a list by the identity of a record ("#27").
Mutation Found(const Cells& cells, std::string what, const std::string& key,
               std::initializer_list<std::string_view> path,
               const std::function<void(std::string& text, const Span& value)>& change,
               std::set<std::string> touched = {}) {
    std::string text = cells.at(key).bytes;
    const Span root = ReadSpans(text);
    const Span* at = &root;
    for (std::string_view step : path) {
        const auto found = std::ranges::find_if(at->inner, [&](const Span& inner) {
            if (!step.starts_with('#')) return inner.name == step;
            return std::ranges::any_of(inner.inner, [&](const Span& member) {
                return std::set<std::string>{"ID", "id", "chapterID", "pieceID"}.contains(member.name) &&
                       member.In(text) == step.substr(1);
            });
        });
        if (found == at->inner.end()) throw std::runtime_error(Format("no {0} in the stored {1}", step, key));
        at = &*found;
    }
    change(text, *at);
    return {.what = std::move(what),
            .key = key,
            .value = Cell{SQLITE_TEXT, std::move(text)},
            .touched = std::move(touched)};
}

auto ReplacedBy(std::string with) {
    return [with](std::string& text, const Span& value) { text.replace(value.begin, value.end - value.begin, with); };
}
auto InsertedAt(size_t offset, std::string bytes) {
    return [=](std::string& text, const Span& value) { text.insert(value.begin + offset, bytes); };
}
/// A second copy of the value after it, changed.
auto Again(const std::function<void(json&)>& change) {
    return [change](std::string& text, const Span& value) {
        json copy = json::parse(value.In(text));
        change(copy);
        text.insert(value.end, ", " + copy.dump());
    };
}

/// A mutation that a seed found, as a case of its own.
struct FoundCase {
    const char* name;
    std::function<Mutation(const Cells&)> make;
};

void PrintTo(const FoundCase& found, std::ostream* out) {
    *out << found.name;
}

constexpr const char* kBoards = "vosk_board_data";
constexpr const char* kAchievements = "vosk_player_data#achievements";

std::string NestedText(int depth) {
    return '"' + std::string(depth, '[') + std::string(depth, ']') + '"';
}

void Uncollected(json& painting) {
    painting["isRewardGot"] = false;
    for (json& piece : painting["pieceList"]) piece["isCollected"] = false;
}

Mutation Quiet(Mutation mutation) {
    mutation.quiet = true;
    return mutation;
}

const FoundCase kFound[]{
    // The writer turned a text of the missions back into the JSON that it holds: 100,000 deep, that stopped the launch;
    // 70 deep, the next launch could not read what it stored.
    {"AMission100000Deep",
     [](const Cells& cells) {
         return Found(cells, "a mission 100,000 deep", kPlayer, {"achievements", "selectedMission1_0"},
                      ReplacedBy(NestedText(100'000)), {kAchievements});
     }},
    {"AMission70Deep",
     [](const Cells& cells) {
         return Found(cells, "a mission 70 deep", kPlayer, {"achievements", "selectedMission2_0"},
                      ReplacedBy(NestedText(70)), {kAchievements});
     }},
    // One byte that is no UTF-8, a control character or a stray token cost the whole list or record.
    {"NoUtf8InABoardsName",
     [](const Cells& cells) {
         return Found(cells, "0xc3 in a board's name", kBoards, {"#27", "name"}, ReplacedBy("\"\xC3olorful\""),
                      {"vosk_board_data#27"});
     }},
    {"NoUtf8InThePlayersName",
     [](const Cells& cells) {
         return Found(cells, "0xff in the player's name", kPlayer, {"userName"}, InsertedAt(3, "\xFF"),
                      {"vosk_player_data#userName"});
     }},
    {"ARawNewlineInAnArtist",
     [](const Cells& cells) {
         return Found(cells, "a raw newline in a painting's artist", kChapters,
                      {"#6", "galleryImageList", "#1", "artist"}, InsertedAt(2, "\n"), {"vosk_chapter_data#6"});
     }},
    {"AControlCharacterInAMembersName",
     [](const Cells& cells) {
         return Found(cells, "0x01 in a rider's member name", "vosk_character_data", {"#1", "uiPrefabPath"},
                      [](std::string& text, const Span& value) { text.insert(value.nameBegin + 2, "\x01"); },
                      {"vosk_character_data#1"});
     }},
    {"AStrayTokenInABoard",
     [](const Cells& cells) {
         return Found(cells, "a stray token in a board", kBoards, {"#13", "d"}, ReplacedBy("tru"),
                      {"vosk_board_data#13"});
     }},
    // Of two entries of one painting or piece, or a member given twice, the last won.
    {"APaintingAgainUntaken",
     [](const Cells& cells) {
         return Found(cells, "the Arctic's first painting again, untaken", kChapters, {"#0", "galleryImageList", "#0"},
                      Again(Uncollected));
     }},
    {"APieceAgainNotCollected",
     [](const Cells& cells) {
         return Found(cells, "a piece again, not collected", kChapters,
                      {"#0", "galleryImageList", "#0", "pieceList", "#0"},
                      Again([](json& piece) { piece["isCollected"] = false; }));
     }},
    {"ARewardTakenAndThenNot",
     [](const Cells& cells) {
         return Found(cells, "a reward taken and then not", kChapters, {"#0", "galleryImageList", "#0", "isRewardGot"},
                      [](std::string& text, const Span& value) { text.insert(value.end, ", \"isRewardGot\": false"); });
     }},
    // The level of a record that does not own its board counted in the join.
    {"ABoardAgainNotOwnedAtAHigherLevel",
     [](const Cells& cells) {
         return Quiet(Found(cells, "an owned board again, not owned at a higher level", kBoards, {"#1"},
                            Again([](json& board) {
                                board.update({{"isBuy", false}, {"level", 20}});
                            }),
                            {"vosk_board_data@places"}));
     }},
    // A whole number written as a float was no integer.
    {"ALevelOf7Point0",
     [](const Cells& cells) {
         return Quiet(Found(cells, "a level of 7.0", kBoards, {"#1", "level"}, ReplacedBy("7.0")));
     }},
    {"APieceOfIdentity0Point0",
     [](const Cells& cells) {
         return Quiet(Found(cells, "a piece of identity 0.0", kChapters,
                            {"#0", "galleryImageList", "#1", "pieceList", "#0", "pieceID"}, ReplacedBy("0.0")));
     }},
    // A second row keyed by a BLOB shadowed the game's own, and a REAL balance was read through a float.
    {"ABalanceShadowedByABlobKey",
     [](const Cells& cells) {
         return Mutation{.what = "the balance shadowed",
                         .key = "vosk_coin",
                         .value = cells.at("vosk_coin"),
                         .shadow = Cell{SQLITE_INTEGER, "50000"}};
     }},
    {"TheLevelsShadowedByABlobKey",
     [](const Cells& cells) {
         const char* key = "vosk_chapter_level_data";
         return Mutation{
             .what = "the levels shadowed", .key = key, .value = cells.at(key), .shadow = Cell{SQLITE_TEXT, "[]"}};
     }},
    {"TheBalanceAsAReal",
     [](const Cells& cells) {
         return Mutation{.what = "the balance as a REAL",
                         .key = "vosk_coin",
                         .value = Cell{SQLITE_FLOAT, cells.at("vosk_coin").bytes},
                         .quiet = true};
     }},
};

class FoundMutations : public SaveAbuseTest, public testing::WithParamInterface<FoundCase> {};

TEST_P(FoundMutations, CostOnlyWhatTheyTouch) {
    Run(GetParam().make(cells));
}

INSTANTIATE_TEST_SUITE_P(SaveAbuseTest, FoundMutations, testing::ValuesIn(kFound),
                         [](const testing::TestParamInfo<FoundCase>& info) { return info.param.name; });

}  // namespace
}  // namespace SaveMutations
